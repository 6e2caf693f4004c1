// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a file of written idiom explanations (the shape of
// data/idioms/explanations.txt) and prints every problem found, and the
// readings that differ from our idiom list's:
//   node data/authoring/check-idioms.mjs FILE…

import fs from 'node:fs';
import { idiomRecords } from './common.mjs';
import { checkWrittenIdioms, parseWrittenIdioms } from '../idioms/written_idioms.mjs';

const listed = new Map(idiomRecords().map((record) => [record.idiom, record.pinyin]));
let total = 0;
for (const file of process.argv.slice(2)) {
  const { entries, problems } = parseWrittenIdioms(fs.readFileSync(file, 'utf8'));
  problems.push(...checkWrittenIdioms(entries, (idiom) => listed.has(idiom)));
  for (const problem of problems) console.log(`${file}: ${problem}`);
  const changed = entries.filter((e) => listed.has(e.idiom) && listed.get(e.idiom).toLowerCase() !== e.pinyin.toLowerCase());
  for (const e of changed) console.log(`${file}: reading changed: ${e.idiom} ${listed.get(e.idiom)} -> ${e.pinyin}`);
  total += problems.length;
  console.log(`${file}: ${entries.length} idioms, ${changed.length} readings changed, ${problems.length} problems`);
}
process.exit(total ? 1 : 0);
