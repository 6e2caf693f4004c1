// SPDX-License-Identifier: GPL-3.0-or-later
// Reads fields of the Unihan database as Debian's unicode-data package
// installs it: /usr/share/unicode/Unihan_<part>.txt.bz2 (Unicode licence),
// lines "U+XXXX<TAB>field<TAB>value".

import { execFileSync } from 'node:child_process';
import { debianFile, fail, refuseInput } from './pipeline.mjs';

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
  // Scans the text line by line without splitting it all: the files hold
  // hundreds of thousands of lines, of which a caller wants a few fields.
  // Every other line is empty or a comment; a line of neither kind is refused.
  const result = new Map(fields.map((field) => [field, new Map()]));
  for (let start = 0, line = 1; start < text.length; ++line) {
    let end = text.indexOf('\n', start);
    if (end < 0) end = text.length;
    if (text.startsWith('U+', start)) {
      const tab = text.indexOf('\t', start);
      const fieldEnd = tab > 0 && tab < end ? text.indexOf('\t', tab + 1) : -1;
      if (fieldEnd < 0 || fieldEnd >= end || !/^[0-9A-F]{4,6}$/.test(text.slice(start + 2, tab)))
        refuseInput(file, line, 'expected "U+code<TAB>field<TAB>value"');
      const values = result.get(text.slice(tab + 1, fieldEnd));
      if (values) values.set(parseInt(text.slice(start + 2, tab), 16), text.slice(fieldEnd + 1, end));
    } else if (end > start && text[start] !== '#' && text.slice(start, end).trim() !== '') {
      refuseInput(file, line, 'expected a "U+" line or a comment');
    }
    start = end + 1;
  }
  return result;
}

// The characters a Unihan value such as "U+8CC8 U+8CC9" names.
export function unihanCharacters(value) {
  return (value ?? '').split(' ').filter((item) => item.startsWith('U+'))
    .map((item) => String.fromCodePoint(parseInt(item.slice(2).split('<')[0], 16)));
}
