// SPDX-License-Identifier: GPL-3.0-or-later
// Text 403, the twenty-four solar terms: for each term its season, the sun's
// ecliptic longitude, the range of its Gregorian date over 1900-2100, its most
// frequent date in 2001-2100 and its place in the Chinese month; then the
// dates of every term in 2021-2040. The dates (Beijing time) are computed
// with lunar-javascript.

import { createRequire } from 'node:module';
import { npmFile } from '../lib/pipeline.mjs';
import { alignTable, titleBlock } from './layout.mjs';

// In calendar order from 小寒; longitude of the sun in degrees.
const TERMS = [
  ['小寒', 285], ['大寒', 300], ['立春', 315], ['雨水', 330], ['惊蛰', 345], ['春分', 0],
  ['清明', 15], ['谷雨', 30], ['立夏', 45], ['小满', 60], ['芒种', 75], ['夏至', 90],
  ['小暑', 105], ['大暑', 120], ['立秋', 135], ['处暑', 150], ['白露', 165], ['秋分', 180],
  ['寒露', 195], ['霜降', 210], ['立冬', 225], ['小雪', 240], ['大雪', 255], ['冬至', 270],
];
const MONTHS = ['正月', '二月', '三月', '四月', '五月', '六月', '七月', '八月', '九月', '十月', '十一月', '十二月'];
const SEASONS = ['春', '夏', '秋', '冬'];

// lunar-javascript keys the terms of the neighbouring years in pinyin.
const PINYIN_NAMES = {
  DONG_ZHI: '冬至', XIAO_HAN: '小寒', DA_HAN: '大寒', LI_CHUN: '立春', YU_SHUI: '雨水',
  JING_ZHE: '惊蛰', DA_XUE: '大雪',
};

// The dates [month, day] of the 24 terms of Gregorian year `year`, by name.
function termDates(Solar, year) {
  const dates = new Map();
  for (const [month, day] of [[1, 1], [3, 1], [7, 1], [12, 31]]) {
    const table = Solar.fromYmd(year, month, day).getLunar().getJieQiTable();
    for (const [key, solar] of Object.entries(table)) {
      if (solar.getYear() === year) dates.set(PINYIN_NAMES[key] ?? key, [solar.getMonth(), solar.getDay()]);
    }
  }
  for (const [name] of TERMS) {
    if (!dates.has(name)) throw new Error(`lunar-javascript gives no date for ${name} ${year}`);
  }
  return dates;
}

// The order of a term from 立春 (0) on: odd ones are the 中气 of a month.
function springIndex(i) {
  return (i - 2 + 24) % 24;
}

export function solarTermsDocument(opts) {
  const require = createRequire(npmFile(opts, 'lunar-javascript', '1.7.7', 'package.json'));
  const { Solar } = require('lunar-javascript');

  const byYear = new Map();
  for (let year = 1900; year <= 2100; year++) byYear.set(year, termDates(Solar, year));

  const rows = [['季节', '节气', '太阳黄经', '公历日期', '常见日期', '农历月份']];
  TERMS.map((term, i) => ({ term, i, k: springIndex(i) }))
    .sort((a, b) => a.k - b.k)
    .forEach(({ term: [name, longitude], k }) => {
      let first = null;
      let last = null;
      const counts = new Map();
      for (const [year, dates] of byYear) {
        const [month, day] = dates.get(name);
        first = first === null ? day : Math.min(first, day);
        last = last === null ? day : Math.max(last, day);
        if (year > 2000) counts.set(day, (counts.get(day) ?? 0) + 1);
        if (month !== byYear.get(2000).get(name)[0]) throw new Error(`${name} changes month in ${year}`);
      }
      const month = byYear.get(2000).get(name)[0];
      const usual = [...counts].sort((a, b) => b[1] - a[1] || a[0] - b[0])[0][0];
      rows.push([
        k % 6 === 0 ? SEASONS[k / 6] : '',
        name,
        `${longitude}°`,
        `${month}月${first}日—${last}日`,
        `${month}月${usual}日`,
        MONTHS[Math.floor(k / 2)] + (k % 2 === 0 ? '节' : '中气'),
      ]);
    });

  const yearTable = (from, to) => {
    const years = [];
    for (let y = from; y <= to; y++) years.push(y);
    return alignTable([
      ['节气', ...years.map(String)],
      ...TERMS.map(([name]) => [name, ...years.map((y) => byYear.get(y).get(name).join('/'))]),
    ], { gap: 0.5 });
  };

  return [
    ...titleBlock('二十四节气表（按公历计算）'),
    '　　太阳在黄道上每运行15°为一个节气，一年共二十四个节气。从立春起，每月的前一个节气叫“节”，后一个叫“中气”，农历以中气定月份。表中日期按北京时间计算：“公历日期”是1900年至2100年间该节气落在的日期范围，“常见日期”是2001年至2100年间出现最多的日期。',
    '',
    ...alignTable(rows),
    '',
    '　　节气歌：',
    '　　　　春雨惊春清谷天，夏满芒夏暑相连，',
    '　　　　秋处露秋寒霜降，冬雪雪冬小大寒。',
    '',
    '　　2021年至2040年各节气的公历日期（月/日）：',
    '',
    ...yearTable(2021, 2030),
    '',
    ...yearTable(2031, 2040),
    '',
    '　　日期由 lunar-javascript 1.7.7 的节气算法得出。',
    '',
  ];
}
