// SPDX-License-Identifier: GPL-3.0-or-later
// Lays the documents out for the viewer: an indented title, and tables whose
// columns are aligned with TABs.
//
// The viewer sets a tab stop every two full-width characters (kTabStopCharacters
// in texts/document_viewer_screen.cpp) and is about 48 full-width characters
// wide. Widths here are in full-width characters (em), as the viewer's serif
// CJK face (Noto Serif CJK SC) draws them: its Latin letters, digits and a few
// signs are proportional.

export const TAB_STOP = 2;
export const LINE_WIDTH = 47;

// Advances of the printable ASCII characters in Noto Serif CJK SC, in em.
const ASCII_WIDTHS = {
  ' ': 0.256, '!': 0.308, '"': 0.376, '#': 0.573, '$': 0.550, '%': 0.923, '&': 0.778, '\'': 0.195,
  '(': 0.363, ')': 0.363, '*': 0.478, '+': 0.579, ',': 0.326, '-': 0.346, '.': 0.326, '/': 0.352,
  '0': 0.557, '1': 0.471, '2': 0.558, '3': 0.557, '4': 0.555, '5': 0.558, '6': 0.558, '7': 0.549,
  '8': 0.558, '9': 0.562, ':': 0.326, ';': 0.326, '<': 0.579, '=': 0.579, '>': 0.579, '?': 0.432,
  '@': 0.911, 'A': 0.718, 'B': 0.670, 'C': 0.690, 'D': 0.770, 'E': 0.651, 'F': 0.629, 'G': 0.740,
  'H': 0.853, 'I': 0.404, 'J': 0.401, 'K': 0.730, 'L': 0.625, 'M': 0.975, 'N': 0.796, 'O': 0.767,
  'P': 0.641, 'Q': 0.767, 'R': 0.715, 'S': 0.566, 'T': 0.658, 'U': 0.797, 'V': 0.714, 'W': 1.053,
  'X': 0.699, 'Y': 0.687, 'Z': 0.604, '[': 0.344, '\\': 0.352, ']': 0.344, '^': 0.579, '_': 0.562,
  '`': 0.435, 'a': 0.557, 'b': 0.638, 'c': 0.537, 'd': 0.629, 'e': 0.546, 'f': 0.388, 'g': 0.565,
  'h': 0.662, 'i': 0.331, 'j': 0.311, 'k': 0.606, 'l': 0.334, 'm': 0.974, 'n': 0.660, 'o': 0.596,
  'p': 0.638, 'q': 0.606, 'r': 0.462, 's': 0.473, 't': 0.366, 'u': 0.652, 'v': 0.548, 'w': 0.838,
  'x': 0.563, 'y': 0.552, 'z': 0.497, '{': 0.373, '|': 0.315, '}': 0.373, '~': 0.579,
};
// Other narrow characters the documents use.
const OTHER_WIDTHS = {
  '°': 0.342, '·': 0.326, 'Ω': 0.77, 'μ': 0.626, '—': 0.89, '′': 0.261, '″': 0.45, '⅓': 0.969,
  '⅔': 0.969, '⅒': 0.969, '⁻': 0.527, 'ŋ': 0.634,
};
const SUPERSCRIPT_DIGITS = '⁰¹²³⁴⁵⁶⁷⁸⁹';

function characterWidth(ch) {
  if (ch in ASCII_WIDTHS) return ASCII_WIDTHS[ch];
  if (ch in OTHER_WIDTHS) return OTHER_WIDTHS[ch];
  if (SUPERSCRIPT_DIGITS.includes(ch)) return 0.385;
  const code = ch.codePointAt(0);
  if (code < 0x20) return 0;
  // Latin letters with tone marks or other diacritics: as wide as the letter.
  if (code < 0x2000) {
    const base = ch.normalize('NFD')[0];
    return ASCII_WIDTHS[base] ?? 0.65;
  }
  return 1;
}

// The width of a text in full-width characters.
export function textWidth(text) {
  let width = 0;
  for (const ch of text) width += characterWidth(ch);
  return width;
}

function fail(message) {
  throw new Error(message);
}

// The title line, indented with TABs to stand about in the middle, with the
// empty line before it and the one after it.
export function titleBlock(title) {
  const free = LINE_WIDTH - textWidth(title);
  const tabs = Math.max(1, Math.floor(free / 2 / TAB_STOP));
  return ['', '\t'.repeat(tabs) + title, ''];
}

// Lays out rows of cells (arrays of texts) in columns: each column starts on
// a tab stop at least `gap` full-width characters after the widest cell of the
// column before it. `indent` TABs open every row. Returns the lines.
export function alignTable(rows, { indent = 1, gap = 1 } = {}) {
  const columns = Math.max(...rows.map((row) => row.length));
  const starts = [indent * TAB_STOP];
  for (let c = 0; c < columns - 1; c++) {
    const widest = Math.max(...rows.map((row) => (c < row.length - 1 ? textWidth(row[c]) : 0)));
    const end = starts[c] + widest + gap;
    starts.push(Math.ceil(end / TAB_STOP) * TAB_STOP);
  }
  return rows.map((row) => {
    let line = '\t'.repeat(indent);
    let position = indent * TAB_STOP;
    row.forEach((cell, c) => {
      if (c > 0) {
        // Each TAB moves to the next stop after the position reached.
        while (position < starts[c]) {
          line += '\t';
          position = (Math.floor(position / TAB_STOP) + 1) * TAB_STOP;
        }
      }
      line += cell;
      position += textWidth(cell);
      // A cell with proportional characters that ends close to a stop may end
      // on the other side of it when drawn: a space takes it safely past, so
      // that its TABs land where planned. Full-width characters end exactly.
      const offset = position % TAB_STOP;
      const near = Math.min(offset, TAB_STOP - offset);
      if (c < row.length - 1 && near > 1e-6 && near < 0.15) {
        line += ' ';
        position += ASCII_WIDTHS[' '];
      }
    });
    if (position > LINE_WIDTH) fail(`table line too wide for the viewer (${position.toFixed(1)}): ${row.join(' | ')}`);
    return line.replace(/\s+$/, '');
  });
}
