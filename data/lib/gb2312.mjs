// SPDX-License-Identifier: GPL-3.0-or-later
// The characters of GB2312's two levels, decoded by iconv (glibc's, Debian
// package libc-bin): level 1 is rows 16-55 (bytes B0A1-D7F9), level 2 rows
// 56-87 (D8A1-F7FE).

import { execFileSync } from 'node:child_process';
import { fail } from './pipeline.mjs';

export function gb2312Level(level) {
  const [first, last] = level === 1 ? [0xB0, 0xD7] : [0xD8, 0xF7];
  const bytes = [];
  for (let lead = first; lead <= last; lead++) {
    for (let trail = 0xA1; trail <= 0xFE; trail++) {
      if (lead === 0xD7 && trail > 0xF9) break;   // row 55 ends at D7F9
      bytes.push(lead, trail);
    }
  }
  try {
    return [...execFileSync('iconv', ['-f', 'GB2312', '-t', 'UTF-8'], { input: Buffer.from(bytes) }).toString('utf8')];
  } catch (error) {
    fail(`iconv cannot decode GB2312: ${error.message}`);
  }
}
