// SPDX-License-Identifier: GPL-3.0-or-later
// The radical each character is filed under, in the modern system of
// dictionaries: cnchar-radical's assignment where it has the character, else
// Unihan's Kangxi radical (kRSUnicode) turned into its modern form.

import fs from 'node:fs';
import { debianFile, fail, inputJson, inputLines, lineAt, refuseInput } from '../lib/pipeline.mjs';

// Kangxi radicals that modern dictionaries file under several forms, by where
// the component stands: the forms besides the radical's own character. The
// form whose strokes begin or end the character's stroke order is taken.
const POSITIONAL_FORMS = {
  9: ['亻'], 18: ['刂'], 61: ['忄'], 64: ['扌'], 66: ['攵'], 85: ['氵'], 86: ['灬'],
  87: ['爫'], 93: ['牜'], 94: ['犭'], 96: ['王'], 113: ['礻'], 122: ['罒'], 125: ['耂'],
  130: ['月'], 145: ['衤'], 146: ['覀', '西'], 163: ['阝'], 170: ['阝'],
};

// Other stroke orders under which a form occurs in the stroke table: the
// 月 of the flesh radical written with two dots or a dot and a rising stroke,
// or with a vertical first stroke.
const OTHER_SHAPES = { 月: ['3544', '3541', '2511'] };

// Kangxi radicals whose modern form replaces the old one wherever it stands.
const MODERN_FORMS = { 140: '艹', 162: '辶' };

// The cnchar-radical table: radical -> "strokes:" then character and
// structure letter pairs, inside the JSON.parse('…') literals of its bundle.
// The literal is read as data; the bundle itself is never run.
export function readCncharRadicals(file) {
  const source = fs.readFileSync(file, 'utf8');
  for (const match of source.matchAll(/JSON\.parse\('(.*?)'\)/g)) {
    const literal = match[1];
    if (!literal.startsWith('{"*":')) continue;
    const line = lineAt(source, match.index);
    const table = inputJson(file, literal, line);
    const radicalOf = new Map();
    for (const [radical, entry] of Object.entries(table)) {
      if (radical === '*') continue;
      if (typeof entry !== 'string' || !/^\d+:/.test(entry))
        refuseInput(file, line, `the entry of radical ${radical} is not "strokes:characters"`);
      const characters = [...entry.slice(entry.indexOf(':') + 1)];
      for (let i = 0; i < characters.length; i += 2) radicalOf.set(characters[i], radical);
    }
    return radicalOf;
  }
  fail(`${file}: no radical table found`);
}

// Kangxi radical number (with ' for the simplified form) -> its character,
// from Unicode's CJKRadicals.txt.
export function readKangxiRadicals() {
  const file = debianFile('unicode-data', '/usr/share/unicode/CJKRadicals.txt');
  const forms = new Map();
  for (const [line, number] of inputLines(file)) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const fields = line.split(';').map((field) => field.trim());
    if (fields.length !== 3 || !/^[0-9A-F]{4,6}$/.test(fields[2]))
      refuseInput(file, number, 'expected "number; radical; unified ideograph"');
    forms.set(fields[0], String.fromCodePoint(parseInt(fields[2], 16)));
  }
  if (forms.size < 214) fail(`${file}: only ${forms.size} radicals`);
  return forms;
}

// The modern radical form of `character` from its kRSUnicode value
// ("154'.6"), choosing among positional forms by stroke order.
export function modernRadical(character, rsUnicode, kangxi, strokeOrderOf) {
  const match = /^(\d+)('*)\./.exec(rsUnicode ?? '');
  if (!match) return null;
  const number = Number(match[1]);
  const base = kangxi.get(match[1] + match[2]) ?? kangxi.get(match[1]);
  const candidates = [base, ...(POSITIONAL_FORMS[number] ?? [])];
  if (candidates.includes(character)) return character;
  if (match[2]) return base;
  const order = strokeOrderOf(character) ?? '';
  const shapes = candidates.flatMap((form) => [strokeOrderOf(form), ...(OTHER_SHAPES[form] ?? [])]
    .filter((shape) => shape && shape.length < order.length).map((shape) => ({ form, shape })));
  const longest = (found) => found.sort((a, b) => b.shape.length - a.shape.length)[0]?.form;
  return longest(shapes.filter(({ shape }) => order.startsWith(shape)))
    ?? longest(shapes.filter(({ shape }) => order.endsWith(shape)))
    ?? MODERN_FORMS[number] ?? base;
}
