// SPDX-License-Identifier: GPL-3.0-or-later
// Text 405, the countries and regions of the world with area, population and
// capital, grouped by continent and sorted by their Chinese names.
//
// Reads:
//   world-countries 5.1.0 countries.json (ODbL 1.0): the list, continents,
//     areas in km², capitals in English;
//   country-json 2.3.0 src/country-by-population.json and
//     src/country-by-abbreviation.json (MIT): population (World Bank figures
//     for 2018), joined through the two-letter code;
//   cldr-localenames-full 48.2.0 main/zh/territories.json (Unicode licence):
//     the Chinese names;
//   cldr-dates-full 48.2.0 main/zh and main/en timeZoneNames.json (Unicode
//     licence): Chinese names of cities that name a time zone, used for the
//     capitals;
//   capitals.tsv (ours): the Chinese names of the other capitals.
// Writes one line per country or region: name, capital, area, population,
// under a heading per continent.

import path from 'node:path';
import { inputJson, inputLines, npmFile, refuseInput } from '../lib/pipeline.mjs';
import { alignTable, titleBlock } from './layout.mjs';

const HERE = path.dirname(new URL(import.meta.url).pathname);
const readJson = (file) => inputJson(file);

// country-json names whose abbreviation is not the current two-letter code,
// and its names of places that are no country or region of the list.
const POPULATION_CODES = { 'Cabo Verde': 'CV', 'East Timor': 'TL', 'United Kingdom': 'GB' };
const NOT_LISTED = new Set(['England', 'Scotland', 'Wales', 'Netherlands Antilles']);

// Names and capitals as this program shows them; the area of China is its
// official figure.
const NAMES = { HK: '中国香港', MO: '中国澳门', TW: '中国台湾', PS: '巴勒斯坦' };
const NO_CAPITAL = new Set(['HK', 'MO', 'TW']);
const AREAS = { CN: 9600000 };

const CONTINENTS = [
  ['亚洲', (c) => c.region === 'Asia'],
  ['欧洲', (c) => c.region === 'Europe'],
  ['非洲', (c) => c.region === 'Africa'],
  ['北美洲', (c) => c.region === 'Americas' && c.subregion !== 'South America'],
  ['南美洲', (c) => c.region === 'Americas' && c.subregion === 'South America'],
  ['大洋洲', (c) => c.region === 'Oceania'],
  ['南极洲', (c) => c.region === 'Antarctic'],
];

// The top-level time zone areas a capital of each continent can lie in.
const ZONE_AREAS = {
  Asia: ['Asia', 'Indian'], Europe: ['Europe', 'Atlantic', 'Arctic'], Africa: ['Africa', 'Atlantic', 'Indian'],
  Americas: ['America', 'Atlantic'], Oceania: ['Pacific', 'Australia', 'Indian'], Antarctic: ['Antarctica', 'Indian', 'Atlantic'],
};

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

function formatArea(area) {
  if (area === undefined || area < 0) return '—';
  return Number.isInteger(area) ? String(area) : String(Number(area.toFixed(2)));
}

export function countriesDocument(opts) {
  const countries = readJson(npmFile(opts, 'world-countries', '5.1.0', 'countries.json'));
  const populations = readJson(npmFile(opts, 'country-json', '2.3.0', 'src/country-by-population.json'));
  const abbreviations = readJson(npmFile(opts, 'country-json', '2.3.0', 'src/country-by-abbreviation.json'));
  const territories = readJson(npmFile(opts, 'cldr-localenames-full', '48.2.0', 'main/zh/territories.json'))
    .main.zh.localeDisplayNames.territories;
  const cities = zoneCities(opts);
  const ownCapitals = readOwnCapitals();

  const codeOf = new Map(abbreviations.map((entry) => [entry.country, entry.abbreviation]));
  const population = new Map();
  const listed = new Set(countries.map((c) => c.cca2));
  for (const { country, population: count } of populations) {
    if (NOT_LISTED.has(country)) continue;
    const code = POPULATION_CODES[country] ?? codeOf.get(country);
    if (!listed.has(code)) throw new Error(`country-json's ${country} matches no country of world-countries`);
    population.set(code, count);
  }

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
    '　　面积单位为平方千米；人口为2018年的数字（多为世界银行的年中估计）；“—”表示没有数字或不适用。各洲之内按中文名称的拼音排序。',
    '',
  ];
  for (const [continent, belongs] of CONTINENTS) {
    const members = countries.filter(belongs).map((c) => ({
      name: NAMES[c.cca2] ?? territories[c.cca2] ?? c.translations.zho.common,
      capital: capitalOf(c),
      area: formatArea(AREAS[c.cca2] ?? c.area),
      population: population.get(c.cca2) ? String(population.get(c.cca2)) : '—',
    })).sort((a, b) => collator.compare(a.name, b.name));
    lines.push(`　　${continent}（${members.length}个国家和地区）`, '');
    lines.push(...alignTable([
      ['国家或地区', '首都或首府', '面积', '人口'],
      ...members.map((m) => [m.name, m.capital, m.area, m.population]),
    ]));
    lines.push('');
  }
  if (missing.length) throw new Error(`capitals.tsv lacks the Chinese names of: ${missing.join(', ')}`);
  lines.push(
    '　　资料来源：国家和地区、所属洲与面积取自 world-countries 5.1.0（mledoze/countries 项目，ODbL 1.0 许可），'
      + '人口取自 country-json 2.3.0，中文名称取自 Unicode CLDR 48.2；中国面积为官方公布的约960万平方千米。',
    '',
  );
  return lines;
}
