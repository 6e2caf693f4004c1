// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a file of written character explanations (the shape of
// data/chardata/explanations.txt) and prints every problem found:
//   node data/authoring/check-characters.mjs FILE…
// Readings may be those of the record or of the 2013 general standard;
// examples must be CC-CEDICT headwords or idioms of our list.

import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import { cedictEntries, characterRecords, idiomRecords } from './common.mjs';
import { checkWrittenSenses, parseWrittenSenses } from '../chardata/written_senses.mjs';

const records = characterRecords();
const standard = new Map();
const unihan = execFileSync('bzip2', ['-dc', '/usr/share/unicode/Unihan_Readings.txt.bz2'],
  { maxBuffer: 256 << 20, encoding: 'utf8' });
for (const match of unihan.matchAll(/^U\+([0-9A-F]+)\tkTGHZ2013\t(.*)$/gm)) {
  standard.set(String.fromCodePoint(parseInt(match[1], 16)),
    match[2].split(' ').flatMap((item) => item.slice(item.indexOf(':') + 1).split(',')));
}
const words = new Set(cedictEntries().map((entry) => entry.simplified));
for (const { idiom } of idiomRecords()) words.add(idiom);

let total = 0;
for (const file of process.argv.slice(2)) {
  const { entries, problems } = parseWrittenSenses(fs.readFileSync(file, 'utf8'));
  const readingsOf = (c) => {
    const record = records.get(c);
    if (!record) return undefined;
    return [...record[4].slice(1, -2).split(','), ...(standard.get(c) ?? [])];
  };
  problems.push(...checkWrittenSenses(entries, readingsOf, (word) => words.has(word)));
  for (const problem of problems) console.log(`${file}: ${problem}`);
  total += problems.length;
  console.log(`${file}: ${new Set(entries.map((e) => e.character)).size} characters, ${entries.length} readings, ${problems.length} problems`);
}
process.exit(total ? 1 : 0);
