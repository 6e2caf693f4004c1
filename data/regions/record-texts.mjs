// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a table of record lines over a range of text numbers, shared by the
// region and postal data sets.

import fs from 'node:fs';
import path from 'node:path';
import { fail, writeText } from '../lib/pipeline.mjs';

const MAX_UNITS = 65535;

// The text numbers [first, last] that texts/catalogue.h gives to `prefix`
// (kRegions: kRegionsFirst and kRegionsLast).
export function catalogueRange(opts, prefix) {
  const header = fs.readFileSync(path.join(opts.source, 'texts', 'catalogue.h'), 'utf8');
  const number = (name) => {
    const found = header.match(new RegExp(`\\b${name} = (\\d+);`));
    if (!found) fail(`${name} is missing from texts/catalogue.h`);
    return Number(found[1]);
  };
  return [number(`${prefix}First`), number(`${prefix}Last`)];
}

// Writes `lines` over as few texts as hold them, but at least `minTexts`,
// split evenly and numbered from the start of `prefix`'s range. Lines are
// separated by CR LF; every text but the last ends without a line break, the
// last ends with CR LF. Returns the numbers written.
export function writeRecordTexts(opts, prefix, lines, minTexts) {
  const [first, last] = catalogueRange(opts, prefix);
  for (let count = minTexts; count <= Math.max(minTexts, lines.length); ++count) {
    const size = Math.max(1, Math.ceil(lines.length / count));
    const parts = [];
    for (let i = 0; i < lines.length; i += size) parts.push(lines.slice(i, i + size));
    const texts = parts.map((part, i) => part.join('\r\n') + (i === parts.length - 1 ? '\r\n' : ''));
    if (texts.some((text) => text.length > MAX_UNITS)) continue;
    if (first + texts.length - 1 > last) {
      fail(`${prefix}: the records need ${texts.length} texts; texts/catalogue.h gives ${last - first + 1}`);
    }
    texts.forEach((text, i) => writeText(opts, first + i, text));
    return texts.map((_, i) => first + i);
  }
  return fail(`${prefix}: the records do not fit into texts`);
}
