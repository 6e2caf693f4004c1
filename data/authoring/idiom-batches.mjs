// SPDX-License-Identifier: GPL-3.0-or-later
// Chooses the idioms to explain and writes the inputs for their writers:
//   node data/authoring/idiom-batches.mjs TOTAL SIZE OUTDIR [FROM]
// The idioms: every idiom of our list that has CC-CEDICT's English senses and
// the other forms those senses name ("also written …", "variant of …"), in
// files OUTDIR/eNN.txt; then TOTAL candidates without English, for the
// writers to explain those they know to be familiar, in files OUTDIR/fNN.txt:
// four characters, all of GB2312 level 1, ranked by how often they occur in
// ECDICT's Chinese translations, then by how common their rarest character
// is (Unihan's kHanyuPinlu frequencies). With FROM, the candidates ranked
// FROM + 1 … FROM + TOTAL go to files OUTDIR/gNN.txt instead, taken from a
// wider pool: three to eight characters, all of GB2312, none that a batch
// file of OUTDIR holds already. Idioms that
// data/idioms/explanations.txt explains already are left out. SIZE idioms a
// file, a line each: idiom TAB pinyin TAB English.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chineseWordCounts, gb2312Level, idiomRecords, root } from './common.mjs';

const [total, size, out] = [Number(process.argv[2]), Number(process.argv[3]), process.argv[4]];
const from = process.argv[5] === undefined ? undefined : Number(process.argv[5]);
if (!(total > 0) || !(size > 0) || !out) {
  console.error('usage: idiom-batches.mjs TOTAL SIZE OUTDIR');
  process.exit(2);
}

const records = idiomRecords();
const byIdiom = new Map(records.map((record) => [record.idiom, record]));
const chosen = new Set();
for (const record of records) {
  if (!record.english) continue;
  chosen.add(record.idiom);
  for (const match of record.english.matchAll(/(?:also written|variant of|same as) ([\p{Script=Han}，]+)/gu)) {
    if (byIdiom.has(match[1])) chosen.add(match[1]);
  }
}
const batched = new Set();
if (from !== undefined && fs.existsSync(out)) {
  for (const name of fs.readdirSync(out)) {
    for (const line of fs.readFileSync(path.join(out, name), 'utf8').split('\n')) batched.add(line.split('\t')[0]);
  }
}
const common = new Set(from === undefined ? gb2312Level(1) : [...gb2312Level(1), ...gb2312Level(2)]);
const fits = (idiom) => (from === undefined ? [...idiom].length === 4
  : [...idiom].length >= 3 && [...idiom].length <= 8);
const counts = chineseWordCounts();
const frequency = new Map();
const unihan = execFileSync('bzip2', ['-dc', '/usr/share/unicode/Unihan_Readings.txt.bz2'],
  { maxBuffer: 256 << 20, encoding: 'utf8' });
for (const match of unihan.matchAll(/^U\+([0-9A-F]+)\tkHanyuPinlu\t(.*)$/gm)) {
  const sum = [...match[2].matchAll(/\((\d+)\)/g)].reduce((a, m) => a + Number(m[1]), 0);
  frequency.set(String.fromCodePoint(parseInt(match[1], 16)), sum);
}
const rarest = (idiom) => Math.min(...[...idiom].map((c) => frequency.get(c) ?? 0));
const candidates = records
  .filter((record) => !chosen.has(record.idiom) && !batched.has(record.idiom) && fits(record.idiom.replace(/[，、]/g, ''))
    && [...record.idiom.replace(/[，、]/g, '')].every((c) => common.has(c)))
  .map((record) => ({ idiom: record.idiom, count: counts.get(record.idiom) ?? 0, rarest: rarest(record.idiom) }))
  .sort((a, b) => b.count - a.count || b.rarest - a.rarest)
  .slice(from ?? 0, (from ?? 0) + total)
  .map((candidate) => candidate.idiom);

const explained = new Set();
const file = path.join(root, 'data', 'idioms', 'explanations.txt');
if (fs.existsSync(file)) {
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line && !line.startsWith('#')) explained.add(line.split('\t')[0]);
  }
}
fs.mkdirSync(out, { recursive: true });
function writeBatches(prefix, idioms) {
  const pending = idioms.filter((idiom) => !explained.has(idiom)).map((idiom) => byIdiom.get(idiom));
  for (let i = 0, batch = 1; i < pending.length; i += size, batch++) {
    const lines = pending.slice(i, i + size).map((r) => [r.idiom, r.pinyin, r.english ?? ''].join('\t'));
    fs.writeFileSync(path.join(out, `${prefix}${String(batch).padStart(2, '0')}.txt`), lines.join('\n') + '\n');
  }
  return `${pending.length} in ${Math.ceil(pending.length / size)} batches`;
}
if (from === undefined) {
  console.log(`with English senses or named by them: ${writeBatches('e', records.map((r) => r.idiom).filter((i) => chosen.has(i)))}`);
}
console.log(`familiarity candidates: ${writeBatches(from === undefined ? 'f' : 'g', candidates)}`);
