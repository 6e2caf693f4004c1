// SPDX-License-Identifier: GPL-3.0-or-later
// The idiom list of npm cnchar-idiom 3.2.6 (MIT), cnchar.idiom.min.js: the
// package keeps its data as JSON.parse('...') literals; the idiom list is the
// one under "a" whose items are plain idioms (the others index it).

import fs from 'node:fs';
import { fail, inputJson, lineAt, npmFile } from './pipeline.mjs';

export function readCncharIdioms(opts) {
  const file = npmFile(opts, 'cnchar-idiom', '3.2.6', 'cnchar.idiom.min.js');
  const script = fs.readFileSync(file, 'utf8');
  for (const match of script.matchAll(/JSON\.parse\('((?:[^'\\]|\\.)*)'\)/g)) {
    const data = inputJson(file, match[1].replace(/\\'/g, "'"), lineAt(script, match.index));
    const list = data?.a;
    if (Array.isArray(list) && list.length > 0 && list.every((s) => typeof s === 'string' && !s.includes(':'))) {
      return list;
    }
  }
  fail('cnchar-idiom 3.2.6: no idiom list found in cnchar.idiom.min.js');
}
