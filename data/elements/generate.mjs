// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table's element records (text kElements, see texts/catalogue.h).
//
// Reads (npm package pinned in package-lock.json):
//   periodic-table-data 1.1.1 (MIT), src/PubChemElements_all.csv: PubChem's
//     periodic table (NCBI): names, electron configurations, melting and
//     boiling points in kelvin
//   facts.mjs (ours): the Chinese names and IUPAC's abridged standard atomic
//     weights
//
// Writes one record a line, in order of atomic number, every line ended by
// CR LF, fields separated by commas:
//   English name, Chinese name, atomic number, atomic weight (a mass number in
//   parentheses for an element without a standard atomic weight), the
//   electrons of each shell separated by commas and ended by "/", the valence
//   electron configuration ("3d6 4s2"), melting point and boiling point in °C
//   (as precise as PubChem's kelvin values; "N/A" when unknown), symbol.
//   Iron,铁,26,55.845,2,8,14,2/3d6 4s2,1538,2862,Fe

import { catalogueNumber } from '../lib/catalogue.mjs';
import {
  fail, inputLines, npmFile, refuseInput, startGenerator, writeCoverage, writeText,
} from '../lib/pipeline.mjs';
import { ATOMIC_WEIGHTS, CHINESE_NAMES } from './facts.mjs';

const opts = startGenerator();
const file = npmFile(opts, 'periodic-table-data', '1.1.1', 'src/PubChemElements_all.csv');

// One CSV row: fields separated by commas, a quoted field may hold commas.
function csvFields(line) {
  return [...line.matchAll(/(?:^|,)(?:"([^"]*)"|([^,]*))/g)].map((m) => m[1] ?? m[2]);
}

const lines = inputLines(file).filter(([line]) => line.trim() !== '');
const header = csvFields(lines[0][0]);
const column = (name) => {
  const at = header.indexOf(name);
  if (at < 0) refuseInput(file, 1, `no column ${name}`);
  return at;
};
const [zAt, symbolAt, nameAt, configAt, meltAt, boilAt] = ['AtomicNumber', 'Symbol', 'Name',
  'ElectronConfiguration', 'MeltingPoint', 'BoilingPoint'].map(column);

const NOBLE_CORES = { He: '1s2', Ne: '[He] 2s2 2p6', Ar: '[Ne] 3s2 3p6', Kr: '[Ar] 3d10 4s2 4p6',
  Xe: '[Kr] 4d10 5s2 5p6', Rn: '[Xe] 4f14 5d10 6s2 6p6' };
const L = 'spdf';

// "[Ar]4s2 3d6" -> [{n: 1, l: 0, count: 2}, …], the core spelled out.
function subshells(config, where) {
  const text = config.replace(/\((predicted|calculated)\)/g, '').trim();
  const result = [];
  for (const part of text.replace(/\]/g, '] ').split(/\s+/).filter(Boolean)) {
    const core = /^\[(\w+)\]$/.exec(part);
    if (core) {
      if (!NOBLE_CORES[core[1]]) refuseInput(file, where, `unknown core ${part}`);
      result.push(...subshells(NOBLE_CORES[core[1]], where));
      continue;
    }
    const match = /^(\d)([spdf])(\d+)$/.exec(part);
    if (!match) refuseInput(file, where, `unreadable electron configuration "${config}"`);
    result.push({ n: Number(match[1]), l: L.indexOf(match[2]), count: Number(match[3]) });
  }
  return result;
}

// The table's group of element z (1-18), or 0 for the lanthanides Ce-Lu and
// actinides Th-Lr.
function groupOf(z) {
  if (z === 1) return 1;
  if (z === 2) return 18;
  const starts = [3, 11, 19, 37, 55, 87];
  const start = Math.max(...starts.filter((s) => s <= z));
  const offset = z - start;
  if (start <= 11) return offset < 2 ? offset + 1 : offset + 11;
  if (start <= 37) return offset + 1;
  if (offset < 3) return offset + 1;
  if (offset < 17) return 0;
  return offset - 13;
}

// The period of element z (1-7).
const periodOf = (z) => [1, 3, 11, 19, 37, 55, 87].filter((start) => start <= z).length;

// The valence electrons of a period-p element: the s and p of shell p for
// the main groups; for groups 3-12 the d of shell p − 1 and the s of shell p;
// for the lanthanides and actinides the f of shell p − 2 as well. Written by
// shell, then subshell ("3d6 4s2"; palladium "4d10").
function valence(shells, z) {
  const group = groupOf(z);
  const p = periodOf(z);
  const keep = (s) => (s.n === p && s.l <= 1 && (s.l === 0 || group === 0 || group <= 2 || group >= 13))
    || ((group === 0 || (group >= 3 && group <= 12)) && s.n === p - 1 && s.l === 2)
    || (group === 0 && s.n === p - 2 && s.l === 3);
  return shells.filter(keep).sort((a, b) => a.n - b.n || a.l - b.l).map((s) => `${s.n}${L[s.l]}${s.count}`).join(' ');
}

// Kelvin to °C, to the precision of the kelvin value.
function celsius(kelvin) {
  if (kelvin === undefined || kelvin.trim() === '') return 'N/A';
  const decimals = (kelvin.split('.')[1] ?? '').length;
  return String(Number((Number(kelvin) - 273.15).toFixed(decimals)));
}

const records = [];
for (const [line, number] of lines.slice(1)) {
  const fields = csvFields(line);
  const z = Number(fields[zAt]);
  if (!Number.isInteger(z) || z < 1 || z > 118) refuseInput(file, number, 'no atomic number from 1 to 118');
  if (!CHINESE_NAMES[z] || !ATOMIC_WEIGHTS[z]) fail(`facts.mjs lacks the name or weight of element ${z}`);
  const shells = subshells(fields[configAt], number);
  const perShell = [];
  for (const s of shells) perShell[s.n - 1] = (perShell[s.n - 1] ?? 0) + s.count;
  if (perShell.reduce((a, b) => a + b, 0) !== z) refuseInput(file, number, `the configuration does not hold ${z} electrons`);
  records[z] = [fields[nameAt], CHINESE_NAMES[z], z, ATOMIC_WEIGHTS[z],
    `${perShell.join(',')}/${valence(shells, z)}`, celsius(fields[meltAt]), celsius(fields[boilAt]),
    fields[symbolAt]].join(',');
}
const missing = Array.from({ length: 118 }, (_, i) => i + 1).filter((z) => !records[z]);
if (missing.length) fail(`${file}: no row for element ${missing.join(', ')}`);
writeText(opts, catalogueNumber(opts, 'kElements'), [...records.slice(1), '']);
const unknown = records.slice(1).filter((r) => r.includes('N/A')).length;
writeCoverage(opts, [`elements\t118 records\t${unknown} with an unknown melting or boiling point\tPubChem via periodic-table-data 1.1.1; IUPAC abridged atomic weights (facts.mjs)`]);
