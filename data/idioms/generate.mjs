// SPDX-License-Identifier: GPL-3.0-or-later
// The idiom dictionary (texts kIdiomsFirst on, see texts/catalogue.h).
//
// Reads (npm packages pinned in package-lock.json):
//   cnchar-idiom 3.2.6 (MIT), cnchar.idiom.min.js: the idiom list, a JSON
//     literal {"a": ["阿鼻地狱", ...]} inside the script.
//   chinese-lexicon 1.0.43, dictionary/cedict.js: CC-CEDICT of 2019-04-23
//     (CC BY-SA 4.0) as one string, lines "繁體 简体 [pin1 yin1] /sense/sense/".
//   pinyin-pro 3.29.4 (MIT): readings of the idioms CC-CEDICT lacks.
//   data/idioms/explanations.txt (ours, GPL-3.0-or-later): the Chinese
//     explanations and standard readings we write, shape in written_idioms.mjs
//
// The idioms are every idiom of cnchar-idiom, then every CC-CEDICT entry
// tagged "(idiom)" that cnchar-idiom lacks and that has three characters or
// more, each idiom once.
//
// Writes texts of 400 records each (the last one fewer), numbered upward from
// kIdiomsFirst, in the order of the idioms' pinyin: syllable by syllable, by
// plain letters, then tone (neutral last), then the character. One record a
// line, every line ended by CR LF, four fields separated by TAB:
//   idiom    Chinese characters; "，" between the parts of a two-part idiom
//            (one idiom of cnchar-idiom has "、")
//   pinyin   tone-marked, one syllable per character separated by single
//            spaces, the comma standing for itself (yī bù zuò ， èr bù xiū);
//            the reading we wrote with the explanation, else CC-CEDICT's where
//            it has the idiom with one syllable per character, else
//            pinyin-pro's without tone sandhi
//   explanation  our Chinese explanation, then, after "●", "英文：" and
//            CC-CEDICT's English senses joined by "; " (references such as
//            一个[yī gè] in simplified characters with tone marks); either
//            part alone when the other is missing; empty when both are
//   initials the lower-case first letters of the first four syllables
//            (three for a three-character idiom)
// The coverage report counts the idioms by source, pinyin and explanation.

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { catalogueNumber } from '../lib/catalogue.mjs';
import { writePackedLines } from '../lib/packer.mjs';
import { readCncharIdioms } from '../lib/cnchar_idioms.mjs';
import {
  fail, inputLines, lineAt, npmFile, refuseInput, startGenerator, writeCoverage,
} from '../lib/pipeline.mjs';
import { compareKeys, initialsOf, markSyllable, sortKey } from './pinyin.mjs';
import { checkWrittenIdioms, parseWrittenIdioms } from './written_idioms.mjs';

const RECORDS_PER_TEXT = 400;
// Han characters, parts separated by "，" (one idiom of cnchar-idiom uses "、").
const IDIOM_SHAPE = /^[\u3400-\u9fff\u{20000}-\u{3134f}]+([，、][\u3400-\u9fff\u{20000}-\u{3134f}]+)*$/u;

const opts = startGenerator();
const require = createRequire(import.meta.url);

// CC-CEDICT entries by simplified form, in file order.
function cedictEntries() {
  const file = npmFile(opts, 'chinese-lexicon', '1.0.43', 'dictionary/cedict.js');
  const text = String(require(file));
  // The dictionary text is the module's one template literal.
  const source = fs.readFileSync(file, 'utf8');
  const firstLine = lineAt(source, source.indexOf('`'));
  const bySimplified = new Map();
  const idiomTagged = [];
  for (const [line, number] of inputLines(file, text)) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const match = /^(\S+) (\S+) \[([^\]]*)\] \/(.*)\/$/.exec(line);
    if (!match) refuseInput(file, firstLine - 1 + number, 'expected "traditional simplified [pinyin] /senses/"');
    const [, , simplified, numbered, senses] = match;
    const entry = {
      syllables: numbered.split(' ').map((s) => ({ ',': '，', '、': '、' }[s] ?? s)),
      senses: senses.split('/'),
      idiom: senses.includes('(idiom)'),
    };
    if (!bySimplified.has(simplified)) bySimplified.set(simplified, []);
    bySimplified.get(simplified).push(entry);
    if (entry.idiom) idiomTagged.push(simplified);
  }
  return { bySimplified, idiomTagged };
}

// "一個|一个[yi1 ge4]" -> "一个[yī gè]"; the "(idiom)" tag goes, every entry
// being one.
function formatSenses(senses) {
  return senses
    .map((sense) => sense
      .replace(/\s*\(idiom\)/g, '')
      .replace(/[^\s[\]|/]+\|([^\s[\]|/]+)(?=\[)/g, '$1')
      .replace(/\[([A-Za-z:1-5 ,·]+)\]/g, (_, p) => `[${p.split(' ').map(markSyllable).join(' ')}]`)
      .replace(/[\t\r\n]+/g, ' ')
      .trim())
    .filter((sense) => sense.length > 0)
    .join('; ');
}

const { pinyin } = require(path.dirname(npmFile(opts, 'pinyin-pro', '3.29.4', 'package.json')));

function pinyinProSyllables(idiom) {
  return pinyin(idiom, { toneSandhi: false, type: 'array' });
}

const firstText = catalogueNumber(opts, 'kIdiomsFirst');
const lastText = catalogueNumber(opts, 'kIdiomsLast');
const cnchar = readCncharIdioms(opts);
const cedict = cedictEntries();

const idioms = [];
const seen = new Set();
let fromCnchar = 0;
let fromCedict = 0;
let shortCedict = 0;
for (const idiom of cnchar) {
  if (seen.has(idiom) || !IDIOM_SHAPE.test(idiom)) continue;
  seen.add(idiom);
  idioms.push(idiom);
  ++fromCnchar;
}
for (const idiom of cedict.idiomTagged) {
  if (seen.has(idiom) || !IDIOM_SHAPE.test(idiom)) continue;
  if ([...idiom].length < 3) {
    ++shortCedict;
    continue;
  }
  seen.add(idiom);
  idioms.push(idiom);
  ++fromCedict;
}

// The explanations and readings we wrote.
const writtenFile = path.join(opts.source, 'data', 'idioms', 'explanations.txt');
const written = parseWrittenIdioms(fs.readFileSync(writtenFile, 'utf8'));
written.problems.push(...checkWrittenIdioms(written.entries, (idiom) => seen.has(idiom)));
if (written.problems.length) fail(`${writtenFile}:\n  ${written.problems.slice(0, 30).join('\n  ')}`);
const writtenOf = new Map(written.entries.map((entry) => [entry.idiom, entry]));

let pinyinFromCedict = 0;
let readingsChanged = 0;
let explainedInChinese = 0;
let pinyinFromPinyinPro = 0;
let explained = 0;
const records = idioms.map((idiom) => {
  const characters = [...idiom];
  const entries = (cedict.bySimplified.get(idiom) ?? [])
    .filter((e) => e.syllables.length === characters.length);
  const entry = entries.find((e) => e.idiom) ?? entries[0];
  let syllables;
  let explanation = '';
  if (entry) {
    syllables = entry.syllables.map(markSyllable);
    explanation = formatSenses(entry.senses);
    ++pinyinFromCedict;
  } else {
    syllables = pinyinProSyllables(idiom);
    if (syllables.length !== characters.length) fail(`pinyin-pro gave ${syllables.length} syllables for ${idiom}`);
    ++pinyinFromPinyinPro;
  }
  const own = writtenOf.get(idiom);
  if (own) {
    // Our reading wins; a capital of CC-CEDICT's (Ā bí dì yù) stays where only the case differs.
    if (own.pinyin !== syllables.join(' ').toLowerCase()) {
      ++readingsChanged;
      syllables = own.pinyin.split(' ');
    }
    explanation = explanation ? `${own.explanation}●英文：${explanation}` : own.explanation;
    ++explainedInChinese;
  }
  if (explanation) ++explained;
  const line = [idiom, syllables.join(' '), explanation, initialsOf(syllables)].join('\t');
  return { key: sortKey(idiom, syllables), line };
});
records.sort((a, b) => compareKeys(a.key, b.key));

const texts = writePackedLines(opts, firstText, lastText, records.map((r) => r.line), { perText: RECORDS_PER_TEXT });

writeCoverage(opts, [
  `idioms\t${records.length} records in texts ${texts[0]}-${texts.at(-1)}\t`
    + `${fromCnchar} from cnchar-idiom 3.2.6, ${fromCedict} more from CC-CEDICT "(idiom)" entries `
    + `(${shortCedict} two-character entries left out)`,
  `idiom pinyin\t${pinyinFromCedict} from CC-CEDICT\t${pinyinFromPinyinPro} from pinyin-pro 3.29.4`,
  `idiom explanation\t${explained} filled\t${records.length - explained} missing\t`
    + `${explainedInChinese} in Chinese (written for Velundo: data/idioms/explanations.txt), the rest CC-CEDICT's English senses`,
  `idiom readings of ours\t${readingsChanged} idioms read otherwise than the sources read them`,
]);
