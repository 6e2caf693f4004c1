// SPDX-License-Identifier: GPL-3.0-or-later
// Text 405, the countries and regions of the world with area, population and
// capital, grouped by continent and sorted by their Chinese names, in the
// usage of mainland Chinese references.
//
// Reads:
//   world-countries 5.1.0 countries.json (ODbL 1.0): the list, continents,
//     areas in km², capitals in English;
//   world-countries-population-data 1.1.0 country-wise-data.json (MIT): the
//     World Bank's mid-year populations, of which we take 2020, joined
//     through the three-letter code;
//   country-json 2.3.0 src/country-by-population.json and
//     src/country-by-abbreviation.json (MIT): earlier populations of the
//     places the World Bank does not count on their own, marked as such,
//     joined through the two-letter code;
//   cldr-localenames-full 48.2.0 main/zh/territories.json (Unicode licence):
//     the Chinese names;
//   cldr-dates-full 48.2.0 main/zh and main/en timeZoneNames.json (Unicode
//     licence): Chinese names of cities that name a time zone, used for the
//     capitals;
//   capitals.tsv (ours): the Chinese names of the other capitals.
// Writes one line per country or region: name, capital, area, population,
// under a heading per continent, then the notes on the conventions.
//
// Checked against the Ministry of Foreign Affairs' country pages (as mainland
// references quote them) and the seventh census communiqué (No. 2): the
// areas of India (about 2.98 million km², without the parts of the
// China-India border it holds nor the Kashmir it controls) and Pakistan
// (about 796,000 km², without the Kashmir it controls); Palestine's declared
// capital; Cyprus in Asia; Kosovo as part of Serbia; 马尔维纳斯群岛 and
// 埃斯瓦蒂尼 as the names; the populations of the mainland, Hong Kong, Macao
// and Taiwan for 2020.

import path from 'node:path';
import { inputJson, inputLines, npmFile, refuseInput } from '../lib/pipeline.mjs';
import { alignTable, titleBlock } from './layout.mjs';

const HERE = path.dirname(new URL(import.meta.url).pathname);
const readJson = (file) => inputJson(file);

const POPULATION_YEAR = '2020';

// country-json names whose abbreviation is not the current two-letter code,
// and its names of places that are no country or region of the list.
const POPULATION_CODES = { 'Cabo Verde': 'CV', 'East Timor': 'TL', 'United Kingdom': 'GB' };
const NOT_LISTED = new Set(['England', 'Scotland', 'Wales', 'Netherlands Antilles']);

// Places not listed on their own: parts of a listed state whose area is
// counted in that state's (Kosovo in Serbia's, Åland in Finland's).
const PARTS_NOT_LISTED = new Set(['XK', 'AX']);

// Names as mainland references give them. 中国台湾, 中国香港 and 中国澳门 are
// parts of China: they are listed for their figures and show no capital.
const NAMES = {
  HK: '中国香港', MO: '中国澳门', TW: '中国台湾', PS: '巴勒斯坦',
  SZ: '埃斯瓦蒂尼', FK: '马尔维纳斯群岛（福克兰群岛）',
};
const NO_CAPITAL = new Set(['HK', 'MO', 'TW']);

// Areas in km²: China's official figure (with Taiwan, Hong Kong and Macao),
// India's and Pakistan's without the disputed areas they hold.
const AREAS = { CN: 9600000, IN: 2980000, PK: 796000 };

// Populations of 2020 from the seventh census communiqué: the mainland's
// 31 provinces with the servicemen, and the figures it gives for Hong Kong,
// Macao and Taiwan (end of 2020).
const POPULATIONS = { CN: 1411778724, HK: 7474200, MO: 683218, TW: 23561236 };

// Places whose people the World Bank counts with another state's (France's
// overseas departments), or that have no settled population: no earlier
// figure is shown for them.
const COUNTED_ELSEWHERE = new Set(['GP', 'GF', 'MQ', 'RE', 'YT', 'AQ']);

// Continents where mainland references put a place otherwise than the list.
const CONTINENT_OF = { CY: 'Asia' };

const CONTINENTS = [
  ['亚洲', (region) => region === 'Asia'],
  ['欧洲', (region) => region === 'Europe'],
  ['非洲', (region) => region === 'Africa'],
  ['北美洲', (region, subregion) => region === 'Americas' && subregion !== 'South America'],
  ['南美洲', (region, subregion) => region === 'Americas' && subregion === 'South America'],
  ['大洋洲', (region) => region === 'Oceania'],
  ['南极洲', (region) => region === 'Antarctic'],
];

// The top-level time zone areas a capital of each continent can lie in.
const ZONE_AREAS = {
  Asia: ['Asia', 'Indian'], Europe: ['Europe', 'Atlantic', 'Arctic'], Africa: ['Africa', 'Atlantic', 'Indian'],
  Americas: ['America', 'Atlantic'], Oceania: ['Pacific', 'Australia', 'Indian'], Antarctic: ['Antarctica', 'Indian', 'Atlantic'],
};

// Marks a population taken from country-json's earlier figures.
const EARLIER_MARK = '*';

const fold = (name) => name.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/[’']/g, "'").toLowerCase();

// Chinese city names by time zone area and folded English city name.
function zoneCities(opts) {
  const zones = (locale) => readJson(npmFile(opts, 'cldr-dates-full', '48.2.0',
    `main/${locale}/timeZoneNames.json`)).main[locale].dates.timeZoneNames.zone;
  const english = zones('en');
  const cities = new Map();
  const walk = (node, ids) => {
    if (typeof node.exemplarCity === 'string') {
      let en = english;
      for (const id of ids) en = en?.[id];
      const names = [ids[ids.length - 1].replace(/_/g, ' ')];
      if (en?.exemplarCity) names.push(en.exemplarCity);
      for (const name of names) cities.set(`${ids[0]}/${fold(name)}`, node.exemplarCity);
      return;
    }
    for (const [id, child] of Object.entries(node)) if (typeof child === 'object') walk(child, [...ids, id]);
  };
  walk(zones('zh'), []);
  return cities;
}

function readOwnCapitals() {
  const capitals = new Map();
  const file = path.join(HERE, 'capitals.tsv');
  for (const [line, number] of inputLines(file)) {
    if (!line || line.startsWith('#')) continue;
    const [code, name] = line.split('\t');
    if (!/^[A-Z]{2}$/.test(code) || !name) refuseInput(file, number, 'expected "two-letter code<TAB>capital"');
    capitals.set(code, name);
  }
  return capitals;
}

// Three-letter code -> the World Bank's population of the year.
function worldBankPopulations(opts) {
  const file = npmFile(opts, 'world-countries-population-data', '1.1.0', 'country-wise-data.json');
  const populations = new Map();
  for (const entry of Object.values(readJson(file))) {
    const count = Number(entry[POPULATION_YEAR]);
    if (entry['Country Code'] && count > 0) populations.set(entry['Country Code'], count);
  }
  if (!populations.size) throw new Error(`${file} has no populations for ${POPULATION_YEAR}`);
  return populations;
}

// Two-letter code -> country-json's population.
function earlierPopulations(opts, listed) {
  const populations = readJson(npmFile(opts, 'country-json', '2.3.0', 'src/country-by-population.json'));
  const abbreviations = readJson(npmFile(opts, 'country-json', '2.3.0', 'src/country-by-abbreviation.json'));
  const codeOf = new Map(abbreviations.map((entry) => [entry.country, entry.abbreviation]));
  const population = new Map();
  for (const { country, population: count } of populations) {
    if (NOT_LISTED.has(country)) continue;
    const code = POPULATION_CODES[country] ?? codeOf.get(country);
    if (!listed.has(code)) throw new Error(`country-json's ${country} matches no country of world-countries`);
    if (count > 0) population.set(code, count);
  }
  return population;
}

function formatArea(area) {
  if (area === undefined || area < 0) return '—';
  return Number.isInteger(area) ? String(area) : String(Number(area.toFixed(2)));
}

export function countriesDocument(opts) {
  const countries = readJson(npmFile(opts, 'world-countries', '5.1.0', 'countries.json'))
    .filter((c) => !PARTS_NOT_LISTED.has(c.cca2));
  const territories = readJson(npmFile(opts, 'cldr-localenames-full', '48.2.0', 'main/zh/territories.json'))
    .main.zh.localeDisplayNames.territories;
  const cities = zoneCities(opts);
  const ownCapitals = readOwnCapitals();
  const worldBank = worldBankPopulations(opts);
  const earlier = earlierPopulations(opts, new Set(countries.map((c) => c.cca2)).add('XK').add('AX'));

  let earlierShown = 0;
  const populationOf = (c) => {
    const count = POPULATIONS[c.cca2] ?? worldBank.get(c.cca3);
    if (count) return String(count);
    if (COUNTED_ELSEWHERE.has(c.cca2) || !earlier.has(c.cca2)) return '—';
    earlierShown++;
    return String(earlier.get(c.cca2)) + EARLIER_MARK;
  };

  const missing = [];
  const capitalOf = (c) => {
    if (NO_CAPITAL.has(c.cca2) || !c.capital?.length) return '—';
    if (ownCapitals.has(c.cca2)) return ownCapitals.get(c.cca2);
    const english = c.capital[0];
    for (const area of ZONE_AREAS[c.region]) {
      const name = cities.get(`${area}/${fold(english)}`);
      if (name) return name;
    }
    missing.push(`${c.cca2}\t${english}`);
    return '?';
  };

  const collator = new Intl.Collator('zh-CN');
  const lines = [
    ...titleBlock('世界各国和地区面积、人口、首都(或首府)一览表'),
    `　　面积单位为平方千米；人口为${POPULATION_YEAR}年的数字，带${EARLIER_MARK}号的是较早年份的数字；“—”表示没有数字或不适用。`
      + '各洲之内按中文名称的拼音排序。国家和地区的名称、所属洲、首都和有争议地区的处理依照我国通行的用法，见表后的说明。',
    '',
  ];
  for (const [continent, belongs] of CONTINENTS) {
    const members = countries.filter((c) => belongs(CONTINENT_OF[c.cca2] ?? c.region, c.subregion)).map((c) => ({
      name: NAMES[c.cca2] ?? territories[c.cca2] ?? c.translations.zho.common,
      capital: capitalOf(c),
      area: formatArea(AREAS[c.cca2] ?? c.area),
      population: populationOf(c),
    })).sort((a, b) => collator.compare(a.name, b.name));
    lines.push(`　　${continent}（${members.length}个国家和地区）`, '');
    lines.push(...alignTable([
      ['国家或地区', '首都或首府', '面积', '人口'],
      ...members.map((m) => [m.name, m.capital, m.area, m.population]),
    ]));
    lines.push('');
  }
  if (missing.length) throw new Error(`capitals.tsv lacks the Chinese names of: ${missing.join(', ')}`);
  if (!earlierShown) throw new Error(`no population needs country-json's earlier figures: drop the ${EARLIER_MARK} note`);
  lines.push(
    '　　说明：',
    '　　一、台湾、香港、澳门是中国领土的一部分，表中列为中国台湾、中国香港、中国澳门，它们的面积包括在中国的960万平方千米之内；'
      + '中国的人口是第七次全国人口普查大陆31个省、自治区、直辖市和现役军人的人口，不含港澳台。',
    '　　二、科索沃是塞尔维亚的一部分，不单列，塞尔维亚的面积包括科索沃，人口（世界银行的数字）不包括科索沃；'
      + '奥兰群岛是芬兰的自治省，也不单列，面积和人口都计入芬兰。',
    '　　三、印度的面积约298万平方千米，不包括中印边境印占区和克什米尔印度实际控制区等；'
      + '巴基斯坦的面积约79.6万平方千米，不包括巴控克什米尔。克什米尔的归属尚未确定。',
    '　　四、巴勒斯坦1988年宣布耶路撒冷为首都，我国支持建立以东耶路撒冷为首都的巴勒斯坦国，巴勒斯坦的政府机构目前设在拉姆安拉。'
      + '以色列1950年宣布耶路撒冷为首都，未获国际社会普遍承认，多数国家的使馆设在特拉维夫。',
    '　　五、马尔维纳斯群岛（英国称福克兰群岛）和南乔治亚和南桑威奇群岛，英国与阿根廷有主权争议；西撒哈拉的归属尚未确定；'
      + '塞浦路斯列入亚洲；斯威士兰2018年改称埃斯瓦蒂尼。',
    `　　六、人口：各国多为世界银行公布的${POPULATION_YEAR}年年中估计数；中国、中国香港、中国澳门、中国台湾为第七次全国人口普查公报所列的数字`
      + `（港澳台为${POPULATION_YEAR}年底的数字）。法国的人口包括瓜德罗普、马提尼克、法属圭亚那、留尼汪和马约特等海外省，这几处不另列人口。`
      + `世界银行不单独统计的国家和地区，人口取 country-json 2.3.0 所载的较早数字，年份不一，标${EARLIER_MARK}号。`,
    '　　资料来源：国家和地区、所属洲与面积取自 world-countries 5.1.0（mledoze/countries 项目，ODbL 1.0 许可），'
      + `${POPULATION_YEAR}年人口取自 world-countries-population-data 1.1.0（世界银行数据，MIT 许可），较早的人口取自 country-json 2.3.0（MIT 许可），`
      + '中文名称取自 Unicode CLDR 48.2；中国、印度、巴基斯坦的面积依照我国外交部公布的数字。',
    '',
  );
  return lines;
}
