// SPDX-License-Identifier: GPL-3.0-or-later
// Reads fields of the Unihan database as Debian's unicode-data package
// installs it: /usr/share/unicode/Unihan_<part>.txt.bz2 (Unicode licence),
// lines "U+XXXX<TAB>field<TAB>value".

import { execFileSync } from 'node:child_process';
import { debianFile, fail } from './pipeline.mjs';

// Map field -> Map(code point -> value) for the wanted `fields` of Unihan
// file `part` (e.g. 'Readings', 'IRGSources', 'Variants', 'OtherMappings').
export function readUnihan(part, fields) {
  const file = debianFile('unicode-data', `/usr/share/unicode/Unihan_${part}.txt.bz2`);
  let text;
  try {
    text = execFileSync('bzip2', ['-dc', file], { maxBuffer: 256 << 20, encoding: 'utf8' });
  } catch (error) {
    fail(`cannot unpack ${file} with bzip2 (Debian package bzip2): ${error.message}`);
  }
  const result = new Map(fields.map((field) => [field, new Map()]));
  for (const line of text.split('\n')) {
    if (!line.startsWith('U+')) continue;
    const [code, field, value] = line.split('\t');
    const values = result.get(field);
    if (values) values.set(parseInt(code.slice(2), 16), value);
  }
  return result;
}

// The characters a Unihan value such as "U+8CC8 U+8CC9" names.
export function unihanCharacters(value) {
  return (value ?? '').split(' ').filter((item) => item.startsWith('U+'))
    .map((item) => String.fromCodePoint(parseInt(item.slice(2).split('<')[0], 16)));
}
