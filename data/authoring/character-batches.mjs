// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the inputs for the writers of the characters' Chinese explanations:
//   node data/authoring/character-batches.mjs LEVEL SIZE OUTDIR
// LEVEL 1 or 2 of GB2312; one file OUTDIR/c<LEVEL>-NN.txt per SIZE
// characters that data/chardata/explanations.txt does not explain yet. Each
// character is a block:
//   字 贾（賈）
//   读音 gǔ jià jiǎ            the readings of our record
//   规范 jiǎ gǔ                the readings of the 2013 general standard (kTGHZ2013)
//   英文 jiǎ: surname Jia      CC-CEDICT's senses per reading
//   词语 商贾 书贾 …            common CC-CEDICT words holding the character

import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import {
  cedictEntries, characterRecords, chineseWordCounts, gb2312Level, root,
} from './common.mjs';

const [level, size, out] = [Number(process.argv[2]), Number(process.argv[3]), process.argv[4]];
if (![1, 2].includes(level) || !(size > 0) || !out) {
  console.error('usage: character-batches.mjs LEVEL SIZE OUTDIR');
  process.exit(2);
}

const written = new Set();
const explanations = path.join(root, 'data', 'chardata', 'explanations.txt');
if (fs.existsSync(explanations)) {
  for (const line of fs.readFileSync(explanations, 'utf8').split('\n')) {
    if (line && !line.startsWith('#')) written.add([...line][0]);
  }
}

const standard = new Map();
const unihan = execFileSync('bzip2', ['-dc', '/usr/share/unicode/Unihan_Readings.txt.bz2'],
  { maxBuffer: 256 << 20, encoding: 'utf8' });
for (const match of unihan.matchAll(/^U\+([0-9A-F]+)\tkTGHZ2013\t(.*)$/gm)) {
  const readings = match[2].split(' ').flatMap((item) => item.slice(item.indexOf(':') + 1).split(','));
  standard.set(String.fromCodePoint(parseInt(match[1], 16)), [...new Set(readings)]);
}

const records = characterRecords();
const counts = chineseWordCounts();
const senses = new Map();
const words = new Map();
for (const entry of cedictEntries()) {
  const chars = [...entry.simplified];
  if (chars.length === 1) {
    const list = senses.get(entry.simplified) ?? [];
    list.push(`${entry.pinyin}: ${entry.senses.filter((s) => !s.startsWith('CL:')).join('; ')}`);
    senses.set(entry.simplified, list);
  } else if (chars.length <= 4 && /^\p{Script=Han}+$/u.test(entry.simplified)) {
    for (const c of new Set(chars)) {
      const list = words.get(c) ?? new Set();
      list.add(entry.simplified);
      words.set(c, list);
    }
  }
}

const pending = gb2312Level(level).filter((c) => !written.has(c));
fs.mkdirSync(out, { recursive: true });
for (let i = 0, batch = 1; i < pending.length; i += size, batch++) {
  const blocks = pending.slice(i, i + size).map((c) => {
    const record = records.get(c);
    const head = record ? record[17].split('●')[0] : c;
    const common = [...(words.get(c) ?? [])]
      .sort((a, b) => (counts.get(b) ?? 0) - (counts.get(a) ?? 0) || a.length - b.length)
      .slice(0, 16);
    return [
      `字 ${head}`,
      `读音 ${record ? record[4].slice(1, -2).replace(/ɑ/g, 'a').split(',').join(' ') : '（无记录）'}`,
      `规范 ${(standard.get(c) ?? []).join(' ') || '（无）'}`,
      ...(senses.get(c) ?? []).map((s) => `英文 ${s}`),
      `词语 ${common.join(' ') || '（无）'}`,
    ].join('\n');
  });
  fs.writeFileSync(path.join(out, `c${level}-${String(batch).padStart(2, '0')}.txt`), blocks.join('\n\n') + '\n');
}
console.log(`${pending.length} characters of level ${level} in ${Math.ceil(pending.length / size)} batches`);
