// SPDX-License-Identifier: GPL-3.0-or-later
// The code rules of the data generators, as tables of cases:
//   node generator_rules_test.mjs SOURCE_DIR
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';

const source = process.argv[2];
const load = (file) => import(pathToFileURL(path.join(source, 'data', file)).href);
const { wubiCodes, zhengCodes } = await load('chardata/code_tables.mjs');
const { displayReading, fullPinyin, initialOf, toneOf } = await load('chardata/pinyin.mjs');
const { compareKeys, initialsOf, markSyllable, sortKey } = await load('idioms/pinyin.mjs');
const { writePackedLines, writeEvenTexts } = await load('lib/packer.mjs');

test('Wubi codes: the full codes (three or four keys), shortest first; short ones only without them', () => {
  const cases = [
    [['smu', 's', 'sm'], ['smu']],
    [['ggll', 'g', 'ggl'], ['ggl', 'ggll']],
    [['a', 'aa'], ['a', 'aa']],
    [['kbsk', 'z12', 'kbs'], ['kbs', 'kbsk']],
    [undefined, []],
  ];
  for (const [codes, expected] of cases) assert.deepEqual(wubiCodes(codes), expected, String(codes));
});

test('Zheng codes: the longest ordinary codes, then the construction codes', () => {
  const cases = [
    [['fl', 'fjlo'], ['fjlo']],
    [['a', 'av', '^aa'], ['av', 'aa']],
    [['^xy'], ['xy']],
    [['ab', 'cd'], ['ab', 'cd']],
    [undefined, []],
  ];
  for (const [codes, expected] of cases) assert.deepEqual(zhengCodes(codes), expected, String(codes));
});

test('Readings: display form, full pinyin, initial and tone', () => {
  const cases = [
    // reading, shown, typed, initial, tone
    ['jiǎ', 'jiǎ', 'jia', 'j', 3],
    ['de', 'de', 'de', 'd', 5],
    ['a', 'ɑ', 'a', 'a', 5],
    ['lǜ', 'lǜ', 'lv', 'l', 4],
    ['zhuāng', 'zhuāng', 'zhuang', 'zh', 1],
    ['ê', 'ê', 'e', 'e', 5],
  ];
  for (const [reading, shown, typed, initial, tone] of cases) {
    assert.equal(displayReading(reading), shown, reading);
    assert.equal(fullPinyin(reading), typed, reading);
    assert.equal(initialOf(reading), initial, reading);
    assert.equal(toneOf(reading), tone, reading);
  }
});

test('Idiom syllables: tone marks from numbers, initials', () => {
  const marks = [['zhong1', 'zhōng'], ['lu:e4', 'lüè'], ['Bai2', 'Bái'], ['r5', 'r'], ['gou3', 'gǒu'], ['xiong1', 'xiōng']];
  for (const [numbered, marked] of marks) assert.equal(markSyllable(numbered), marked, numbered);
  assert.equal(initialsOf(['bǐ', 'bǐ', 'jiē', 'shì']), 'bbjs');
  assert.equal(initialsOf(['yī', 'bù', 'zuò', '，', 'èr', 'bù', 'xiū']), 'ybze');
});

test('Idiom order: letters, then tone (neutral last), then the character, syllable by syllable', () => {
  const idioms = [
    ['一日千里', ['yī', 'rì', 'qiān', 'lǐ']],
    ['阿鼻地狱', ['ā', 'bí', 'dì', 'yù']],
    ['阿党比周', ['ē', 'dǎng', 'bǐ', 'zhōu']],
    ['一日三秋', ['yī', 'rì', 'sān', 'qiū']],
    ['绿林好汉', ['lù', 'lín', 'hǎo', 'hàn']],
    ['履险如夷', ['lǚ', 'xiǎn', 'rú', 'yí']],
    ['马马虎虎', ['mǎ', 'ma', 'hū', 'hū']],
    ['骂不绝口', ['mà', 'bù', 'jué', 'kǒu']],
  ];
  const sorted = [...idioms].sort((a, b) => compareKeys(sortKey(...a), sortKey(...b))).map(([idiom]) => idiom);
  assert.deepEqual(sorted, ['阿鼻地狱', '阿党比周', '绿林好汉', '履险如夷', '马马虎虎', '骂不绝口', '一日千里', '一日三秋']);
});

test('Packing lines into texts: whole lines, the limits, the final line break', (t) => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'velundo-packer-'));
  t.after(() => fs.rmSync(out, { recursive: true, force: true }));
  const read = (n) => fs.readFileSync(path.join(out, `${n}.txt`), 'utf8');
  const lines = Array.from({ length: 7 }, (_, i) => `line${i}`);
  assert.deepEqual(writePackedLines({ out }, 10, 20, lines, { perText: 3 }), [10, 11, 12]);
  assert.equal(read(10), 'line0\r\nline1\r\nline2\r\n');
  assert.equal(read(12), 'line6\r\n');
  assert.deepEqual(writePackedLines({ out }, 30, 40, lines, { perText: 3, lastBreakOnly: true }), [30, 31, 32]);
  assert.equal(read(30), 'line0\r\nline1\r\nline2');
  assert.equal(read(32), 'line6\r\n');
  // A text holds at most 65,535 code units: two lines of 40,000 take two texts.
  const long = ['x'.repeat(40000), 'y'.repeat(40000)];
  assert.deepEqual(writePackedLines({ out }, 50, 60, long), [50, 51]);
  // Split evenly over at least three texts.
  assert.deepEqual(writeEvenTexts({ out }, 70, 80, lines, 3), [70, 71, 72]);
  assert.equal(read(70), 'line0\r\nline1\r\nline2');
  assert.equal(read(72), 'line6\r\n');
});
