// SPDX-License-Identifier: GPL-3.0-or-later
// Text numbers of the program's catalogue (texts/catalogue.h), read by the
// generators so that the numbers stand in one place.

import fs from 'node:fs';
import path from 'node:path';
import { fail } from './pipeline.mjs';

// The value of `inline constexpr int <name> = N;` in texts/catalogue.h.
export function catalogueNumber(opts, name) {
  const catalogue = fs.readFileSync(path.join(opts.source, 'texts', 'catalogue.h'), 'utf8');
  const match = new RegExp(`\\b${name}\\s*=\\s*(\\d+)\\s*;`).exec(catalogue);
  if (!match) fail(`texts/catalogue.h has no ${name}`);
  return Number(match[1]);
}

// The numbers [first, last] of a range: kWords gives kWordsFirst and kWordsLast.
export function catalogueRange(opts, prefix) {
  return [catalogueNumber(opts, `${prefix}First`), catalogueNumber(opts, `${prefix}Last`)];
}
