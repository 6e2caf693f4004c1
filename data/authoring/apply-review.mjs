// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a reviewer's corrections into the written files:
//   node data/authoring/apply-review.mjs REPORT FILE…
// REPORT lines "key<TAB>ERROR<TAB>why<TAB>corrected lines" (several lines
// separated by " || "); every line of FILE… whose first field is the key is
// replaced by the corrected lines, in place.

import fs from 'node:fs';

const [report, ...files] = process.argv.slice(2);
const corrections = new Map();
for (const line of fs.readFileSync(report, 'utf8').split('\n')) {
  const [key, verdict, , ...rest] = line.split('\t');
  if (verdict !== 'ERROR') continue;
  const corrected = rest.join('\t').split(' || ').map((l) => l.trim()).filter(Boolean);
  if (!corrected.length) {
    console.error(`${key}: an error without a correction`);
    continue;
  }
  corrections.set(key, corrected);
}
const applied = new Set();
for (const file of files) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const out = [];
  for (const line of lines) {
    const key = line.split('\t')[0];
    if (!corrections.has(key) || line.startsWith('#')) {
      out.push(line);
    } else if (!applied.has(key)) {
      out.push(...corrections.get(key));
      applied.add(key);
    }
  }
  fs.writeFileSync(file, out.join('\n'));
}
for (const key of corrections.keys()) if (!applied.has(key)) console.error(`${key}: not found in the files`);
console.log(`${applied.size} of ${corrections.size} corrections applied`);
