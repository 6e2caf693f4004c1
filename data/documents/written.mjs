// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a document we wrote (UTF-8, LF or CR LF line breaks) and lays it out.
// The source is the text as shown, except:
//   "# title"        the title line (indented to stand about in the middle,
//                    with an empty line before and after it);
//   "| a | b | c |"  a table row; consecutive rows form one table whose
//                    columns are aligned with TABs (layout.mjs);
//   "%% note"        a note for the maintainers (sources of the facts), not shown.
// Trailing spaces are dropped; the text ends with a line break.

import fs from 'node:fs';
import { alignTable, titleBlock } from './layout.mjs';

export function writtenDocument(file) {
  const source = fs.readFileSync(file, 'utf8').replace(/\r\n/g, '\n').replace(/\n+$/, '');
  const lines = [];
  let table = [];
  let afterTitle = false;
  const flushTable = () => {
    if (table.length) lines.push(...alignTable(table));
    table = [];
  };
  for (const raw of source.split('\n')) {
    const line = raw.replace(/[ \t]+$/, '');
    if (line.startsWith('%%')) continue;
    if (line.startsWith('|')) {
      table.push(line.replace(/^\|/, '').replace(/\|$/, '').split('|').map((cell) => cell.trim()));
      continue;
    }
    flushTable();
    // The title block already ends with an empty line.
    if (afterTitle && line === '') {
      afterTitle = false;
      continue;
    }
    afterTitle = false;
    if (line.startsWith('# ')) {
      if (lines.length) throw new Error(`${file}: the title must come first`);
      lines.push(...titleBlock(line.slice(2).trim()));
      afterTitle = true;
    } else {
      lines.push(line);
    }
  }
  flushTable();
  if (!lines.length) throw new Error(`${file} has no title`);
  lines.push('');
  return lines;
}
