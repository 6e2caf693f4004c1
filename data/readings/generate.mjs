// SPDX-License-Identifier: GPL-3.0-or-later
// The classical readings (texts kReadingsFirst-kReadingsLast, see
// texts/catalogue.h), one text each, in the order of the readings list.
//
// Reads:
//   chinese-poetry 2.0.1 (MIT), only these files of its dist/ folder (the
//     package is fetched with npm pack and unpacked in part, see
//     npm-extract.mjs):
//     mengxue/sanzijing-traditional.json  三字经        {author, paragraphs[]}
//     mengxue/baijiaxing.json             百家姓        {author, paragraphs[]}
//     mengxue/qianziwen.json              千字文        {author, paragraphs[]}: four characters each
//     mengxue/zengguangxianwen.json       增广贤文      {content[{chapter, paragraphs[]}]}
//     lunyu/lunyu.json                    论语          [{chapter, paragraphs[]}], twenty chapters
//     quantangshi/poet.tang.48000.json    蒙求          the poem titled 蒙求 by 李瀚
//     mengxue/tangshisanbaishou.json      唐诗三百首    {content[{type, content[{chapter, author, paragraphs[]}]}]}
//     mengxue/qianjiashi.json             千家诗        as 唐诗三百首; authors "（宋）王安石",
//                                                       some poems in parts {subchapter, paragraphs[]}
//     quantangshi/authors.tang.json, authors.song.json  [{name}]: poets of the two dynasties
//   opencc-js 1.4.2 (MIT; its dictionaries Apache-2.0): traditional to
//     simplified characters (OpenCC "t" to "cn").
//
// Writes twelve texts, all in simplified characters, CR LF after every line:
// a title line indented by two tabs (an author line below it where the work
// has one author), an empty line, then the text. Lines hold at most 36
// characters: longer paragraphs are broken after a punctuation mark, their
// first line indented by two ideographic spaces.
//   +0 三字经, +1 百家姓, +2 千字文 (four of its four-character phrases a line),
//   +3 增广贤文 (its two parts headed), +4 论语 chapters 1-10, +5 chapters 11-20
//   (each chapter headed "学而篇第一"), +6 孙子兵法: a note that the text is
//   missing (no openly licensed source is installable), +7 蒙求 (two
//   couplets a line), +8/+9/+10 唐诗三百首 古诗/律诗/绝句, +11 宋诗.
// Poems: a heading per form ("【五言律诗】"), then per poem a line
// "title　author", its lines, an empty line. Variant notes in parentheses,
// such as "(明年 一作：年年)", are removed.
// 唐诗三百首 by form: 五言/七言古诗 -> 古诗, 五言/七言律诗 -> 律诗, 五言/七言
// 绝句 -> 绝句; a 乐府 poem of four lines of five or seven characters is a
// 绝句, of eight such lines a 律诗, any other a 古诗.
// 宋诗: the poems of 千家诗 whose author it marks as of the Song dynasty, in
// its order, leaving out authors that quantangshi lists among the Tang poets
// only.

import fs from 'node:fs';
import { createRequire } from 'node:module';
import { catalogueNumber } from '../lib/catalogue.mjs';
import { fail, inputJson, npmFile, startGenerator, writeCoverage, writeText } from '../lib/pipeline.mjs';
import { extractedFile, npmExtract } from './npm-extract.mjs';

const POETRY = 'chinese-poetry';
const POETRY_VERSION = '2.0.1';
const POETRY_INTEGRITY =
  'sha512-KtYARvV7CWNtax0na9+Jn6PlhGgSoid7PWyDzXI4KsCEm2odZcqEQyval5koaLygZnM/EQ3lfJ//25K8p3uHNg==';
const FILES = {
  sanzijing: 'dist/mengxue/sanzijing-traditional.json',
  baijiaxing: 'dist/mengxue/baijiaxing.json',
  qianziwen: 'dist/mengxue/qianziwen.json',
  zengguang: 'dist/mengxue/zengguangxianwen.json',
  lunyu: 'dist/lunyu/lunyu.json',
  mengqiu: 'dist/quantangshi/poet.tang.48000.json',
  tangshi: 'dist/mengxue/tangshisanbaishou.json',
  qianjiashi: 'dist/mengxue/qianjiashi.json',
  tangPoets: 'dist/quantangshi/authors.tang.json',
  songPoets: 'dist/quantangshi/authors.song.json',
};
const READINGS = 12;
const MAX_LINE = 36;
const INDENT = '　　';
const TITLE_INDENT = '\t\t';

const opts = startGenerator();
const require = createRequire(import.meta.url);
const OpenCC = require(npmFile(opts, 'opencc-js', '1.4.2', 'dist/umd/t2cn.js'));
const toSimplified = OpenCC.Converter({ from: 't', to: 'cn' });
const poetryRoot = npmExtract(opts, POETRY, POETRY_VERSION, POETRY_INTEGRITY, Object.values(FILES));
const read = (key) => inputJson(extractedFile(poetryRoot, FILES[key]));

// Clauses end after a punctuation mark and any closing quotes that follow it.
function clauses(paragraph) {
  return paragraph.match(/[^，。？！；：、]*[，。？！；：、]*[”’」』）]*/g).filter((c) => c.length > 0);
}

// A paragraph as lines of at most MAX_LINE characters, broken after
// punctuation; a clause longer than a line stays whole. Prose paragraphs start
// indented.
function wrap(paragraph, indent = '') {
  const lines = [];
  let line = indent;
  for (const clause of clauses(paragraph)) {
    if (line.length > indent.length && line.length + clause.length > MAX_LINE) {
      lines.push(line);
      line = '';
    }
    line += clause;
  }
  if (line.length > 0) lines.push(line);
  return lines;
}

const verse = (paragraph) => wrap(paragraph);
const prose = (paragraph) => wrap(paragraph, INDENT);

// Removes notes in parentheses, also those that run over a line break or are
// never closed, and the empty lines they leave.
function stripNotes(paragraphs) {
  return paragraphs.join('\n')
    .replace(/[（(][^（()）]*[)）]/g, '')
    .replace(/[（(][^（()）]*$/g, '')
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line.length > 0);
}

// Joins every `n` items into one line.
function groups(items, n, join) {
  const lines = [];
  for (let i = 0; i < items.length; i += n) lines.push(join(items.slice(i, i + n)));
  return lines;
}

const NUMERALS = ['', '一', '二', '三', '四', '五', '六', '七', '八', '九', '十'];
// 1 to 99 in Chinese numerals.
function chineseNumber(n) {
  if (n <= 10) return NUMERALS[n];
  return (n >= 20 ? NUMERALS[Math.floor(n / 10)] : '') + '十' + NUMERALS[n % 10];
}

function heading(title, author) {
  return [TITLE_INDENT + title, ...(author ? [TITLE_INDENT + '\t' + author] : []), ''];
}

function poemLines(poem) {
  return [`${poem.title}　${poem.author}`, ...poem.lines.flatMap(verse), ''];
}

// Poems grouped under headings of their form.
function poemSections(sections) {
  return sections.filter((s) => s.poems.length > 0)
    .flatMap((s) => [`\t【${s.form}】`, '', ...s.poems.flatMap(poemLines)]);
}

function simpleText(key, title, shape = (p) => p) {
  const data = read(key);
  return [...heading(title, data.author), ...shape(data.paragraphs).flatMap(verse)];
}

function zengguang() {
  const data = read('zengguang');
  return [...heading('增广贤文', data.author),
    ...data.content.flatMap((part) => [`\t【${part.chapter}】`, '', ...part.paragraphs.flatMap(verse), ''])];
}

// Chapters `first` to `last` (from 1), each headed "学而篇第一".
function lunyu(first, last) {
  const chapters = read('lunyu');
  if (chapters.length !== 20) fail(`lunyu.json has ${chapters.length} chapters, expected 20`);
  const lines = heading(`论语（${chapters[first - 1].chapter}至${chapters[last - 1].chapter}）`);
  for (let i = first; i <= last; ++i) {
    const chapter = chapters[i - 1];
    lines.push(`\t${chapter.chapter}第${chineseNumber(i)}`, '', ...chapter.paragraphs.flatMap(prose), '');
  }
  return lines;
}

function sunzi() {
  return [...heading('孙子兵法'),
    INDENT + '本版暂未收录《孙子兵法》原文：目前尚无可随程序安装、',
    '以开放许可发布的《孙子兵法》文本来源。'];
}

function mengqiu() {
  const poem = read('mengqiu').find((p) => p.title === '蒙求' && p.author === '李瀚');
  if (!poem) fail(`${FILES.mengqiu} holds no poem 蒙求 by 李瀚`);
  return [...heading('蒙求', poem.author), ...groups(poem.paragraphs, 2, (g) => g.join(''))];
}

const VERSE_ENDS = /[，。？！；：、]/;
// A 乐府 poem by its lines: four or eight lines of one length, five or seven.
function yuefuForm(lines) {
  const verses = lines.join('').split(VERSE_ENDS).map((v) => v.replace(/[“”‘’「」『』]/g, '')).filter((v) => v);
  const length = verses[0]?.length;
  const regular = (length === 5 || length === 7) && verses.every((v) => v.length === length);
  if (regular && verses.length === 4) return '绝句';
  if (regular && verses.length === 8) return '律诗';
  return '古诗';
}

function tangshi() {
  const forms = { 古诗: [], 律诗: [], 绝句: [] };
  const formOf = { 五言古詩: '古诗', 七言古詩: '古诗', 五言律詩: '律诗', 七言律詩: '律诗', 五言絕句: '绝句', 七言絕句: '绝句' };
  for (const section of read('tangshi').content) {
    const isYuefu = section.type === '樂府';
    if (!isYuefu && !formOf[section.type]) fail(`tangshisanbaishou.json: unknown form ${section.type}`);
    for (const poem of section.content) {
      const lines = stripNotes(poem.paragraphs);
      const form = isYuefu ? yuefuForm(lines) : formOf[section.type];
      const group = toSimplified(section.type);
      const sections = forms[form];
      if (sections.length === 0 || sections.at(-1).form !== group) sections.push({ form: group, poems: [] });
      sections.at(-1).poems.push({ title: poem.chapter, author: poem.author, lines });
    }
  }
  const texts = {};
  for (const [form, sections] of Object.entries(forms)) {
    texts[form] = [...heading(`唐诗三百首·${form}`), ...poemSections(sections)];
  }
  return texts;
}

function songPoems() {
  const names = (key) => new Set(read(key).map((a) => a.name));
  const tangPoets = names('tangPoets');
  const songPoets = names('songPoets');
  const sections = [];
  let count = 0;
  for (const section of read('qianjiashi').content) {
    const poems = [];
    for (const entry of section.content) {
      const marked = /^（宋）(.+)$/.exec(entry.author);
      if (!marked) continue;
      const author = marked[1];
      if (tangPoets.has(author) && !songPoets.has(author)) continue;
      const parts = typeof entry.paragraphs[0] === 'string'
        ? [{ title: entry.chapter, paragraphs: entry.paragraphs }]
        : entry.paragraphs.map((p) => ({ title: `${entry.chapter}·${p.subchapter}`, paragraphs: p.paragraphs }));
      for (const part of parts) poems.push({ title: part.title, author, lines: stripNotes(part.paragraphs) });
    }
    count += poems.length;
    sections.push({ form: section.type, poems });
  }
  return [...heading('宋诗一百首'), `${INDENT}（《千家诗》所选宋诗${chineseNumber(count)}首）`, '', ...poemSections(sections)];
}

const first = catalogueNumber(opts, 'kReadingsFirst');
const last = catalogueNumber(opts, 'kReadingsLast');
if (last - first + 1 !== READINGS) fail(`the catalogue has ${last - first + 1} reading numbers, expected ${READINGS}`);

const tang = tangshi();
const readings = [
  ['三字经', simpleText('sanzijing', '三字经'), FILES.sanzijing],
  ['百家姓', simpleText('baijiaxing', '百家姓'), FILES.baijiaxing],
  ['千字文', simpleText('qianziwen', '千字文', (p) => groups(p, 4, (g) => `${g[0]}，${g[1]}。${g[2] ? `${g[2]}，` : ''}${g[3] ? `${g[3]}。` : ''}`)), FILES.qianziwen],
  ['增广贤文', zengguang(), FILES.zengguang],
  ['论语一', lunyu(1, 10), FILES.lunyu],
  ['论语二', lunyu(11, 20), FILES.lunyu],
  ['孙子兵法', sunzi(), null],
  ['蒙求', mengqiu(), FILES.mengqiu],
  ['唐诗三百首 古诗', tang['古诗'], FILES.tangshi],
  ['唐诗三百首 律诗', tang['律诗'], FILES.tangshi],
  ['唐诗三百首 绝句', tang['绝句'], FILES.tangshi],
  ['宋诗', songPoems(), FILES.qianjiashi],
];

const coverage = [];
readings.forEach(([name, lines, source], i) => {
  while (lines.at(-1) === '') lines.pop();
  const text = toSimplified([...lines, ''].join('\r\n'));
  writeText(opts, first + i, text);
  const characters = [...text].filter((c) => /\p{Script=Han}/u.test(c)).length;
  coverage.push(source
    ? `reading ${first + i} ${name}\t${characters} characters\t${POETRY} ${POETRY_VERSION} ${source}`
    : `reading ${first + i} ${name}\tmissing: no installable openly licensed source\t`);
});
writeCoverage(opts, coverage);
