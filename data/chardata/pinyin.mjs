// SPDX-License-Identifier: GPL-3.0-or-later
// Pinyin spellings of one reading: as the records show it, toneless for the
// full-pinyin code, its initial, and its double-pinyin keys.

import fs from 'node:fs';
import { debianFile, fail } from '../lib/pipeline.mjs';

const TONE_MARKS = { '\u0304': 1, '\u0301': 2, '\u030C': 3, '\u0300': 4 };

// A reading in lower case with precomposed tone marks ("jiǎ", "lǜ").
export function normalizeReading(reading) {
  return reading.trim().toLowerCase().normalize('NFC');
}

// The tone of a reading: 1 to 4, or 5 when it carries no mark.
export function toneOf(reading) {
  for (const c of reading.normalize('NFD')) if (TONE_MARKS[c]) return TONE_MARKS[c];
  return 5;
}

// The reading without its tone mark ("lü", "ê"), still with ü and ê.
export function toneless(reading) {
  return [...reading.normalize('NFD')].filter((c) => !TONE_MARKS[c]).join('').normalize('NFC');
}

// The reading as records and the syllable list write it: every a that carries
// no tone mark is the letter ɑ (U+0251).
export function displayReading(reading) {
  return reading.normalize('NFC').replace(/a/g, 'ɑ');
}

// The letters typed for the reading in full pinyin: ü as v, ê as e.
export function fullPinyin(reading) {
  return toneless(reading).replace(/ü/g, 'v').replace(/ê/g, 'e');
}

// The initial of a reading: zh, ch, sh, else its first letter (y and w count
// as initials; a syllable without an initial gives its first vowel).
export function initialOf(reading) {
  const letters = fullPinyin(reading);
  const two = letters.slice(0, 2);
  return ['zh', 'ch', 'sh'].includes(two) ? two : letters.slice(0, 1);
}

// Reads the spelling rules of a Rime double-pinyin schema: the xform and xlit
// steps of its speller algebra (derive steps only add alternative spellings,
// which the records do not show). Returns a function full pinyin -> keys.
export function loadDoublePinyin(schemaPath) {
  const file = debianFile('rime-data-double-pinyin', schemaPath);
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  const start = lines.findIndex((line) => /^speller:/.test(line));
  const steps = [];
  for (const line of lines.slice(start + 1)) {
    if (/^\S/.test(line)) break;
    const step = /^\s*-\s*(xform|xlit)\/(.*)\/(.*)\/\s*$/.exec(line);
    if (!step) continue;
    const [, kind, from, to] = step;
    if (kind === 'xform') {
      const pattern = new RegExp(from);
      steps.push((text) => text.replace(pattern, to));
    } else {
      if ([...from].length !== [...to].length) fail(`${schemaPath}: uneven xlit ${from}/${to}`);
      const map = new Map([...from].map((c, i) => [c, [...to][i]]));
      steps.push((text) => [...text].map((c) => map.get(c) ?? c).join(''));
    }
  }
  if (steps.length === 0) fail(`${schemaPath} has no speller rules`);
  // Keys for one syllable, or '' when the scheme has none (hng, hm).
  return (letters) => {
    const keys = steps.reduce((text, step) => step(text), letters);
    return /^[a-z;]{1,2}$/.test(keys) ? keys : '';
  };
}
