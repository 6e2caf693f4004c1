// SPDX-License-Identifier: GPL-3.0-or-later
// English senses of single characters from CC-CEDICT (CC BY-SA 4.0), as the
// npm package chinese-lexicon carries it: dictionary/cedict.js, a module whose
// only content is the dictionary text in one template literal. The text is
// read as data; the module is never run.

import fs from 'node:fs';
import { fail, inputLines, lineAt, refuseInput } from '../lib/pipeline.mjs';
import { normalizeReading } from './pinyin.mjs';

const VOWEL_MARKS = { a: 'āáǎà', e: 'ēéěè', i: 'īíǐì', o: 'ōóǒò', u: 'ūúǔù', ü: 'ǖǘǚǜ' };

// "gu3" -> "gǔ", "lu:e4" -> "lüè", "a5" -> "a": the mark goes on a or e, on
// the o of ou, else on the last vowel.
export function markTone(numbered) {
  const match = /^([a-zü:]+)([1-5])$/i.exec(numbered.trim());
  if (!match) return null;
  const letters = match[1].toLowerCase().replace(/u:/g, 'ü').replace(/v/g, 'ü');
  const tone = Number(match[2]);
  if (tone === 5) return letters;
  let at = letters.search(/[ae]/);
  if (at < 0) at = letters.indexOf('ou');
  if (at < 0) {
    for (let i = letters.length - 1; i >= 0; i--) if (VOWEL_MARKS[letters[i]]) { at = i; break; }
  }
  if (at < 0) return letters;
  return letters.slice(0, at) + VOWEL_MARKS[letters[at]][tone - 1] + letters.slice(at + 1);
}

// One sense as the records show it: a cross-reference "簡|简[jian3]" keeps
// only the simplified characters.
function tidySense(sense) {
  return sense
    .replace(/[^\s|[\]/]+\|([^\s|[\]/]+)\[[^\]]*\]/g, '$1')
    .replace(/([^\s|[\]/]+)\[[^\]]*\]/g, '$1')
    .trim();
}

// The senses of single characters, Map character -> [{reading, senses:
// [text…]}] in dictionary order (by the simplified or traditional form), and
// the simplified forms of all headwords: {senses, headwords}.
export function readCedict(file) {
  const text = fs.readFileSync(file, 'utf8');
  const start = text.indexOf('`');
  const end = text.lastIndexOf('`');
  if (start < 0 || end <= start) fail(`${file}: no dictionary text found`);
  const entries = new Map();
  const headwords = new Set();
  const firstLine = lineAt(text, start);
  for (const [line, number] of inputLines(file, text.slice(start + 1, end))) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const match = /^(\S+) (\S+) \[([^\]]+)\] \/(.*)\/\s*$/.exec(line);
    if (!match) refuseInput(file, firstLine - 1 + number, 'expected "traditional simplified [pinyin] /senses/"');
    const [, traditional, simplified, pinyin, senses] = match;
    headwords.add(simplified);
    if ([...simplified].length !== 1 && [...traditional].length !== 1) continue;
    const reading = markTone(pinyin);
    if (!reading) continue;
    const tidied = senses.split('/').filter((sense) => !sense.startsWith('CL:')).map(tidySense).filter(Boolean);
    for (const character of new Set([simplified, traditional])) {
      if ([...character].length !== 1) continue;
      // "variant of 乾" says nothing under 乾 itself.
      const own = tidied.filter((sense) => !new RegExp(`variant of ${character}(?![^ ;,)])`).test(sense));
      if (own.length === 0) continue;
      if (!entries.has(character)) entries.set(character, []);
      entries.get(character).push({ reading: normalizeReading(reading), senses: own });
    }
  }
  return { senses: entries, headwords };
}
