// SPDX-License-Identifier: GPL-3.0-or-later
// Draws a review sample of written explanations:
//   node data/authoring/review-sample.mjs FILE PERCENT SEED BATCHDIR OUT
// FILE holds written lines (the shape of data/chardata/explanations.txt or
// data/idioms/explanations.txt); PERCENT of its entries (characters, or
// idioms) are drawn with a seeded generator, and each is written to OUT with
// its input block from the batch files in BATCHDIR (for the English senses).

import fs from 'node:fs';
import path from 'node:path';

const [file, percent, seed, batchDir, out] = process.argv.slice(2);
const entries = new Map();
for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
  if (!line || line.startsWith('#')) continue;
  const key = line.split('\t')[0];
  if (!entries.has(key)) entries.set(key, []);
  entries.get(key).push(line);
}
const blocks = new Map();
// Character batches hold blocks separated by empty lines ("字 贾（賈）" first);
// idiom batches one idiom a line.
for (const name of fs.readdirSync(batchDir).sort()) {
  const text = fs.readFileSync(path.join(batchDir, name), 'utf8');
  const batch = name.replace(/\.txt$/, '');
  if (text.includes('\n\n')) {
    for (const block of text.split('\n\n')) {
      blocks.set(block.split('\n')[0].replace(/^\S+ /, '').split('（')[0], { block, batch });
    }
  } else {
    for (const line of text.split('\n').filter(Boolean)) blocks.set(line.split('\t')[0], { block: `input: ${line}`, batch });
  }
}
let state = Number(seed) >>> 0;
const random = () => ((state = (state * 1664525 + 1013904223) >>> 0) / 2 ** 32);
const keys = [...entries.keys()];
const count = Math.ceil(keys.length * Number(percent) / 100);
for (let i = keys.length - 1; i > 0; i--) {
  const j = Math.floor(random() * (i + 1));
  [keys[i], keys[j]] = [keys[j], keys[i]];
}
const sample = keys.slice(0, count);
fs.writeFileSync(out, sample.map((key) => [
  `== ${key} (batch ${blocks.get(key)?.batch ?? '?'})`,
  (blocks.get(key)?.block ?? '').trim(),
  '-- written:',
  ...entries.get(key),
].join('\n')).join('\n\n') + '\n');
console.log(`${sample.length} of ${keys.length} entries drawn`);
