// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a table of lines into numbered texts: the one place that decides
// how many lines a text takes (writeText owns the store's limit of
// TEXT_UNITS code units a text).

import { TEXT_UNITS, fail, writeText } from './pipeline.mjs';

// Writes `lines` (each without its CR LF) into texts first, first + 1, …,
// as many whole lines a text as fit (and at most `perText`), lines separated
// by CR LF. Every text ends with CR LF, or with `lastBreakOnly` only the
// last. Fails when the lines need texts beyond `last`. Returns the numbers
// written.
export function writePackedLines(opts, first, last, lines, { perText = Infinity, lastBreakOnly = false } = {}) {
  const texts = [];
  for (let i = 0; i < lines.length;) {
    let size = 2;   // the final CR LF
    let taken = 0;
    while (i + taken < lines.length && taken < perText && size + lines[i + taken].length + (taken ? 2 : 0) <= TEXT_UNITS) {
      size += lines[i + taken].length + (taken ? 2 : 0);
      taken++;
    }
    if (taken === 0) fail(`line ${i + 1} of the texts from ${first} is longer than a text holds`);
    texts.push(lines.slice(i, i + taken));
    i += taken;
  }
  return writeTexts(opts, first, last, texts, lastBreakOnly);
}

// Writes `lines` over as few texts as hold them, but at least `minTexts`,
// split into parts of equal size (the last smaller), every text but the last
// without a CR LF after its last line. Returns the numbers written.
export function writeEvenTexts(opts, first, last, lines, minTexts) {
  for (let count = minTexts; count <= Math.max(minTexts, lines.length); ++count) {
    const size = Math.max(1, Math.ceil(lines.length / count));
    const texts = [];
    for (let i = 0; i < lines.length; i += size) texts.push(lines.slice(i, i + size));
    if (texts.every((text) => text.reduce((sum, line) => sum + line.length + 2, 0) <= TEXT_UNITS)) {
      return writeTexts(opts, first, last, texts, true);
    }
  }
  return fail(`the lines of the texts from ${first} do not fit into texts`);
}

function writeTexts(opts, first, last, texts, lastBreakOnly) {
  if (first + texts.length - 1 > last) {
    fail(`${texts.length} texts are needed from ${first}; the catalogue gives ${last - first + 1} (to ${last})`);
  }
  texts.forEach((lines, i) => {
    const isLast = i === texts.length - 1;
    writeText(opts, first + i, [...lines, ...(lastBreakOnly && !isLast ? [] : [''])]);
  });
  return texts.map((_, i) => first + i);
}
