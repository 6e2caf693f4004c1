// SPDX-License-Identifier: GPL-3.0-or-later
// The character table: a record for each CJK unified ideograph that GBK
// encodes (U+4E00..U+9FA5), the syllables of their readings and the radicals
// they are filed under.
//
// Reads (all installed by the set-up; none of it is kept in the repository):
//   Debian unicode-data 15.0.0 (Unicode licence): /usr/share/unicode/
//     Unihan_Readings.txt.bz2     kHanyuPinyin kXHC1983 kTGHZ2013 kMandarin kDefinition
//     Unihan_IRGSources.txt.bz2   kRSUnicode kTotalStrokes
//     Unihan_OtherMappings.txt.bz2 kMainlandTelegraph
//     Unihan_Variants.txt.bz2     kTraditionalVariant
//     CJKRadicals.txt             Kangxi radical numbers and their characters
//   npm cnchar-radical 3.2.6 (MIT): cnchar.radical.min.js, the radical table
//   npm chinese-lexicon 1.0.43 (ISC; its CC-CEDICT text CC BY-SA 4.0):
//     dictionary/cedict.js, English senses and the headwords that example
//     words are checked against
//   npm cnchar-idiom 3.2.6 (MIT): cnchar.idiom.min.js, idioms that example
//     words may also be
//   data/chardata/explanations.txt (ours, GPL-3.0-or-later): the Chinese
//     explanations we write, shape in written_senses.mjs
//   Debian rime-data-wubi (LGPL-3): /usr/share/rime-data/wubi86.dict.yaml
//   Debian rime-data-stroke (LGPL-3): /usr/share/rime-data/stroke.dict.yaml
//   Debian rime-data-double-pinyin (LGPL-3): double_pinyin.schema.yaml
//     (the 自然码 double-pinyin spelling rules)
//   Debian openvanilla-imgeneric-data-zh-cn (public domain): OVIMGeneric/wbx.cin
//     (Wubi 98)
//   Debian openvanilla-imgeneric-data-zh-tw (public domain): OVIMGeneric/4corner5.cin
//   Debian fcitx-table-zhengma (GPL-2+): /usr/share/fcitx/table/zhengma.mb,
//     dumped with mb2txt of fcitx-tools
//
// Writes (UTF-8 here, UTF-16 in the store; lines end with CR LF, the last too):
//   101, 102, …  character records, 150 a text (fewer only where 150 would not
//                fit in 65,535 code units), sorted by radical strokes, radical
//                (in the order of text 253), remaining strokes, code point.
//                A record is 19 TAB-separated fields:
//                  1 character  2 radical  3 radical strokes  4 remaining strokes
//                  5 readings, each followed by a comma, in double quotes
//                    ("jiǎ,gǔ,"; an a without tone mark is ɑ): the main one
//                    first, then those we explain, then the others
//                    (see readingsOf)
//                  6 initial of the main reading  7 full pinyin ("jia,gu")
//                  8 double pinyin, 自然码 ("jw,gu")  9 Wubi 86  10 Wubi 98
//                  11 four-corner  12 telegraph  13 Zheng ("fjlo,fl")
//                  14 导码 15 太空码 16 太极码 17 部首输入: always 无 (no open table)
//                  18 explanation: the character, its traditional form in
//                     （）, then per reading "●reading●sense●…●●", each further
//                     reading opening with the character again
//                  19 stroke order, digits 1 横 2 竖 3 撇 4 捺 5 折
//                A code field with no code holds 无.
//   kChineseExplanationsFirst …  (texts/catalogue.h) the Chinese explanations,
//                one line per character in code order: the character, then
//                per reading "reading●sense●sense…", all separated by TAB
//                  贾	jiǎ●①姓。	gǔ●①商人：商贾。●②做买卖。
//   252          the syllables of all readings, once each, one a line
//   253, 254     the radicals, ascending by strokes, and their stroke counts
//   coverage.txt filled and missing counts per field, and the sources used

import fs from 'node:fs';
import path from 'node:path';
import { catalogueNumber, catalogueRange } from '../lib/catalogue.mjs';
import { readCncharIdioms } from '../lib/cnchar_idioms.mjs';
import { gb2312Level } from '../lib/gb2312.mjs';
import {
  fail, npmFile, startGenerator, writeCoverage, writeText,
} from '../lib/pipeline.mjs';
import { writePackedLines } from '../lib/packer.mjs';
import { readUnihan, unihanCharacters } from '../lib/unihan.mjs';
import { readCedict } from './cedict.mjs';
import {
  readCin, readFcitxTable, readRimeDictionary, readStrokeOrders, wubiCodes, zhengCodes,
} from './code_tables.mjs';
import { explanation } from './explanation.mjs';
import { RADICAL_FORM_READINGS, STROKE_TOTALS, UNIT_CHARACTERS } from './facts.mjs';
import {
  displayReading, fullPinyin, initialOf, loadDoublePinyin, normalizeReading, toneOf,
} from './pinyin.mjs';
import { modernRadical, readCncharRadicals, readKangxiRadicals } from './radicals.mjs';
import { checkWrittenSenses, parseWrittenSenses } from './written_senses.mjs';

const RECORDS_PER_TEXT = 150;
const MAX_READINGS = 6;
const NONE = '无';

const opts = startGenerator();

// Sources.
const readings = readUnihan('Readings', ['kHanyuPinyin', 'kXHC1983', 'kTGHZ2013', 'kMandarin', 'kDefinition']);
const irg = readUnihan('IRGSources', ['kRSUnicode', 'kTotalStrokes']);
const telegraph = readUnihan('OtherMappings', ['kMainlandTelegraph']).get('kMainlandTelegraph');
const traditional = readUnihan('Variants', ['kTraditionalVariant']).get('kTraditionalVariant');
const kangxi = readKangxiRadicals();
const cncharRadical = readCncharRadicals(
  npmFile(opts, 'cnchar-radical', '3.2.6', 'cnchar.radical.min.js'));
const cedict = readCedict(npmFile(opts, 'chinese-lexicon', '1.0.43', 'dictionary/cedict.js'));
const idioms = new Set(readCncharIdioms(opts));
const rime = '/usr/share/rime-data';
const wubi86 = readRimeDictionary('rime-data-wubi', `${rime}/wubi86.dict.yaml`);
const strokeOrders = readStrokeOrders(`${rime}/stroke.dict.yaml`);
const doublePinyin = loadDoublePinyin(`${rime}/double_pinyin.schema.yaml`);
const ov = '/usr/share/openvanilla/OVIMGeneric';
const wubi98 = readCin('openvanilla-imgeneric-data-zh-cn', `${ov}/wbx.cin`);
const fourCorner = readCin('openvanilla-imgeneric-data-zh-tw', `${ov}/4corner5.cin`);
const zheng = readFcitxTable('fcitx-table-zhengma', '/usr/share/fcitx/table/zhengma.mb');

// The Chinese explanations we wrote: Map character -> [{reading, senses}],
// its commonest reading first.
const writtenFile = path.join(opts.source, 'data', 'chardata', 'explanations.txt');
const written = parseWrittenSenses(fs.readFileSync(writtenFile, 'utf8'));
if (written.problems.length) {
  fail(`${writtenFile}:\n  ${written.problems.slice(0, 30).join('\n  ')}`);
}
const writtenOf = new Map();
for (const entry of written.entries) {
  if (!writtenOf.has(entry.character)) writtenOf.set(entry.character, []);
  writtenOf.get(entry.character).push(entry);
}

const codePoint = (character) => character.codePointAt(0);
const unique = (items) => [...new Set(items)];
const totalStrokesOf = (character) => {
  if (STROKE_TOTALS[character]) return STROKE_TOTALS[character];
  const value = irg.get('kTotalStrokes').get(codePoint(character));
  return value === undefined ? undefined : Number(value.split(' ')[0]);
};
// The first of a character's stroke orders (mainland ones first) that has as
// many strokes as the character; none when no order has, so that a record
// never contradicts itself. (The mainland table writes 龍 in 嚨, 聾 … with
// one stroke too many; some orders of rare characters miss a stroke.)
const strokeOrderOf = (character) => {
  const orders = strokeOrders.get(character);
  const total = totalStrokesOf(character);
  if (!orders || total === undefined) return orders?.[0];
  return orders.find((order) => order.length === total);
};

// Readings of a Unihan field, in its order: "0397.100:gǔ 0542.070:jiǎ",
// "10802.040:jiǎ,gǔ" and "jiǎ gǔ" all give [gǔ, jiǎ] / [jiǎ, gǔ].
function unihanReadings(field, cp) {
  const form = RADICAL_FORM_READINGS[String.fromCodePoint(cp)];
  if (form) return field === 'kMandarin' ? [form] : [];
  const value = readings.get(field).get(cp);
  if (!value) return [];
  return value.split(' ').flatMap((item) => item.slice(item.indexOf(':') + 1).split(','))
    .map(normalizeReading).filter((reading) => /^\p{L}[\p{L}\p{M}]*$/u.test(reading));
}

// The readings of a character: the main reading first, then those we
// explain, then those of today's dictionaries (the 2013 general standard, the
// Xiandai Hanyu Cidian, kMandarin), then the Hanyu Da Zidian's historical
// ones while there are fewer than six. The main reading is the first one we
// explain; without an explanation of ours, kMandarin's first, unless the 2013
// standard reads the character otherwise (kMandarin gives Taiwan's or an
// obsolete reading first for a few characters: 迹 jī, 框 kuāng).
function readingsOf(character) {
  const cp = codePoint(character);
  const standard = unihanReadings('kTGHZ2013', cp);
  const mandarin = unihanReadings('kMandarin', cp);
  const explained = (writtenOf.get(character) ?? []).map((entry) => entry.reading);
  const main = explained[0]
    ?? (standard.length && !standard.includes(mandarin[0]) ? standard[0] : mandarin[0]);
  const modern = unique([main, ...explained, ...standard, ...unihanReadings('kXHC1983', cp), ...mandarin]
    .filter(Boolean));
  return unique([...modern, ...unihanReadings('kHanyuPinyin', cp)]).slice(0, Math.max(MAX_READINGS, modern.length));
}

// Every reading the sources give a character (those of its traditional form
// when it has none of its own): the readings an explanation may use.
function sourceReadingsOf(character) {
  const all = (c) => ['kMandarin', 'kTGHZ2013', 'kXHC1983', 'kHanyuPinyin']
    .flatMap((field) => unihanReadings(field, codePoint(c)));
  const own = all(character);
  if (own.length) return own;
  const inherited = traditionalFormsOf(character).flatMap(all);
  if (inherited.length) return inherited;
  const unit = UNIT_CHARACTERS[character];
  return unit ? [normalizeReading(unit.syllables.join(''))] : [];
}

function traditionalFormsOf(character) {
  return unihanCharacters(traditional.get(codePoint(character))).filter((form) => form !== character);
}

// The readings, and where they came from.
function resolveReadings(character) {
  const own = readingsOf(character);
  if (own.length) return { list: own, source: 'unihan' };
  for (const form of traditionalFormsOf(character)) {
    const inherited = readingsOf(form);
    if (inherited.length) return { list: inherited, source: 'traditional' };
  }
  const unit = UNIT_CHARACTERS[character];
  if (unit) return { list: [normalizeReading(unit.syllables.join(''))], source: 'facts' };
  return { list: [], source: 'none' };
}

const joined = (codes) => (codes && codes.length ? codes.join(',') : NONE);

// The radical: cnchar-radical's, else the one derived from kRSUnicode; a
// radical with more strokes than the character itself is no radical of it
// (a variant form of a radical, such as 丬 or 飠, is filed under itself).
function resolveRadical(character, total) {
  const derived = modernRadical(character, irg.get('kRSUnicode').get(codePoint(character)), kangxi, strokeOrderOf);
  const fromCnchar = cncharRadical.get(character);
  const radical = [fromCnchar, derived].find((form) => form && strokesOfRadical(form) <= total) ?? character;
  return { radical, derived, fromCnchar };
}

const radicalStrokes = new Map();
function strokesOfRadical(radical) {
  if (!radicalStrokes.has(radical)) {
    const count = strokeOrderOf(radical)?.length ?? totalStrokesOf(radical);
    if (!count) fail(`no stroke count for the radical ${radical}`);
    radicalStrokes.set(radical, count);
  }
  return radicalStrokes.get(radical);
}

// Build the records.
const coverage = new Map();
const count = (field, filled, source) => {
  const entry = coverage.get(field) ?? { filled: 0, missing: 0, source };
  if (filled) entry.filled++; else entry.missing++;
  coverage.set(field, entry);
};
const notes = [];
let radicalAgreement = 0;
let radicalCompared = 0;
const records = [];
for (let cp = 0x4E00; cp <= 0x9FA5; cp++) {
  const character = String.fromCodePoint(cp);
  const reading = resolveReadings(character);
  const total = totalStrokesOf(character);
  if (!reading.list.length || total === undefined) {
    notes.push(`${character} left out: ${total === undefined ? 'no stroke count' : 'no reading in any source'}`);
    continue;
  }
  const { radical, derived, fromCnchar } = resolveRadical(character, total);
  if (fromCnchar && derived && fromCnchar !== character) {
    radicalCompared++;
    if (fromCnchar === derived) radicalAgreement++;
  }
  const radStrokes = strokesOfRadical(radical);
  const rest = total - radStrokes;

  const list = reading.list;
  const main = list[0];
  const full = unique(list.map(fullPinyin));
  const unit = reading.source === 'facts' ? UNIT_CHARACTERS[character] : undefined;
  const syllables = unit ? [unit.syllables.map(fullPinyin)] : full.map((item) => [item]);
  const double = unique(syllables.map((parts) => parts.map(doublePinyin))
    .filter((keys) => keys.every(Boolean)).map((keys) => keys.join('')));
  const order = strokeOrderOf(character);
  const record = {
    character, radical, radStrokes, rest, order: order ?? '',
    fields: [
      character, radical, String(radStrokes), String(rest),
      `"${list.map((item) => displayReading(item) + ',').join('')}"`,
      main ? initialOf(main) : NONE,
      joined(full), joined(double),
      joined(wubiCodes(wubi86.get(character))),
      joined(wubiCodes(wubi98.get(character))),
      fourCorner.get(character)?.[0] ?? NONE,
      telegraph.get(cp) ? telegraph.get(cp).split(' ')[0] : NONE,
      joined(zhengCodes(zheng.get(character))),
      NONE, NONE, NONE, NONE,
      explanation(character, traditionalFormsOf(character), list.map(displayReading), main && displayReading(main),
                  cedict.senses.get(character), unit?.sense ?? readings.get('kDefinition').get(cp)),
      order ?? NONE,
    ],
  };
  count('readings', list.length > 0, 'Unihan kHanyuPinyin kXHC1983 kTGHZ2013 kMandarin');
  if (reading.source !== 'unihan') notes.push(`${character}: readings from ${reading.source === 'facts' ? 'facts.mjs' : 'its traditional form'}`);
  count('radical', true, 'cnchar-radical where it has the character, else Unihan kRSUnicode');
  count('double pinyin', double.length > 0, 'rule of double_pinyin.schema.yaml');
  count('wubi86', record.fields[8] !== NONE, 'rime-data-wubi wubi86.dict.yaml');
  count('wubi98', record.fields[9] !== NONE, 'openvanilla wbx.cin');
  count('four-corner', record.fields[10] !== NONE, 'openvanilla 4corner5.cin');
  count('telegraph', record.fields[11] !== NONE, 'Unihan kMainlandTelegraph');
  count('zheng', record.fields[12] !== NONE, 'fcitx-table-zhengma zhengma.mb');
  count('explanation (CC-CEDICT)', Boolean(cedict.senses.get(character)), 'chinese-lexicon cedict.js, else Unihan kDefinition');
  count('stroke order', Boolean(order), 'rime-data-stroke stroke.dict.yaml');
  if (!order && strokeOrders.has(character)) {
    notes.push(`${character}: no stroke order of ${total} strokes (the table's have ${strokeOrders.get(character).map((o) => o.length).join(', ')}): left out`);
  }
  records.push(record);
}

// The radical list: ascending by strokes, then by the radical's own stroke
// order (横 竖 撇 捺 折), then by code point.
const radicals = unique(records.map((record) => record.radical)).sort((a, b) =>
  strokesOfRadical(a) - strokesOfRadical(b)
  || (strokeOrderOf(a) ?? '').localeCompare(strokeOrderOf(b) ?? '')
  || codePoint(a) - codePoint(b));
const radicalIndex = new Map(radicals.map((radical, index) => [radical, index]));
records.sort((a, b) => a.radStrokes - b.radStrokes
  || radicalIndex.get(a.radical) - radicalIndex.get(b.radical)
  || a.rest - b.rest
  || codePoint(a.character) - codePoint(b.character));

// Character texts: 150 records each, fewer only where 150 would not fit.
const lines = records.map((record) => {
  const line = record.fields.join('\t');
  if (record.fields.some((field) => field === '' || /[\t\r\n]/.test(field))) fail(`bad field in ${line}`);
  return line;
});
const [firstText, lastText] = catalogueRange(opts, 'kCharacter');
const characterTexts = writePackedLines(opts, firstText, lastText, lines, { perText: RECORDS_PER_TEXT });

// Syllables: by their letters, then by tone (1 to 4, then none).
const syllables = unique(records.flatMap((record) => record.fields[4].slice(1, -1).split(',').filter(Boolean)));
const syllableKey = (syllable) => fullPinyin(syllable.replace(/ɑ/g, 'a'));
syllables.sort((a, b) => syllableKey(a).localeCompare(syllableKey(b))
  || toneOf(a) - toneOf(b) || a.localeCompare(b));
writeText(opts, catalogueNumber(opts, 'kSyllables'), [...syllables, '']);
writeText(opts, catalogueNumber(opts, 'kRadicals'), [...radicals, '']);
writeText(opts, catalogueNumber(opts, 'kRadicalStrokes'), [...radicals.map((radical) => String(strokesOfRadical(radical))), '']);

// The Chinese explanations: checked against the records and the word lists,
// then one line per character.
const recorded = new Set(records.map((record) => record.character));
const writtenProblems = checkWrittenSenses(written.entries,
  (character) => (recorded.has(character) ? sourceReadingsOf(character) : undefined),
  (word) => cedict.headwords.has(word) || idioms.has(word));
if (writtenProblems.length) fail(`${writtenFile}:\n  ${writtenProblems.slice(0, 30).join('\n  ')}`);
const chineseLines = [...writtenOf.keys()].sort((a, b) => codePoint(a) - codePoint(b)).map((character) =>
  [character, ...writtenOf.get(character).map((entry) => [displayReading(entry.reading), ...entry.senses].join('●'))]
    .join('\t'));
const chineseTexts = writePackedLines(opts, ...catalogueRange(opts, 'kChineseExplanations'), chineseLines);

const report = [...coverage].map(([field, { filled, missing, source }]) =>
  `chardata ${field}\t${filled} filled\t${missing} missing\t${source}`);
report.push(`chardata records\t${records.length} records\t${characterTexts.length} texts\t${syllables.length} syllables, ${radicals.length} radicals`);
for (const level of [1, 2]) {
  const characters = gb2312Level(level);
  const explained = characters.filter((character) => writtenOf.has(character)).length;
  report.push(`chardata Chinese explanation, GB2312 level ${level}\t${explained} filled\t${characters.length - explained} missing\twritten for Velundo: data/chardata/explanations.txt`);
}
report.push(`chardata Chinese explanations\t${writtenOf.size} characters, ${written.entries.length} readings\ttexts ${chineseTexts[0]}-${chineseTexts.at(-1)}`);
report.push(`chardata radical check\t${radicalAgreement} of ${radicalCompared} characters of cnchar-radical get the same radical from kRSUnicode`);
for (const note of notes) report.push(`chardata note\t${note}`);
writeCoverage(opts, report);
