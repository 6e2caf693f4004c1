// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of the input-method tables the character records take their codes
// from. Each gives a Map from a character to its codes in table order.

import { execFileSync } from 'node:child_process';
import { debianFile, fail, inputLines, refuseInput } from '../lib/pipeline.mjs';

function addCode(table, character, code) {
  const codes = table.get(character);
  if (!codes) table.set(character, [code]);
  else if (!codes.includes(code)) codes.push(code);
}

// The entries of a Rime dictionary (*.dict.yaml): "text<TAB>code[<TAB>weight…]"
// lines after the "..." that closes its header, as [text, code, line number].
// Comments and empty lines are skipped; any other line is refused.
function rimeEntries(file) {
  const lines = inputLines(file);
  const body = lines.findIndex(([line]) => line === '...');
  if (body < 0) fail(`${file} has no "..." line before its entries`);
  const entries = [];
  for (const [line, number] of lines.slice(body + 1)) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const [text, code] = line.split('\t');
    if (!text || !code) refuseInput(file, number, 'expected "text<TAB>code"');
    entries.push([text, code, number]);
  }
  return entries;
}

// A Rime dictionary's codes of single characters.
export function readRimeDictionary(pkg, file) {
  const table = new Map();
  for (const [text, code] of rimeEntries(debianFile(pkg, file))) {
    if ([...text].length === 1) addCode(table, text, code);
  }
  return table;
}

// The stroke orders of rime-data-stroke, as digits (h s p n z -> 1 2 3 4 5):
// Map character -> every order given for it, its mainland entries first.
// The table first gives the forms of Taiwan's standard, then, after a comment
// saying so, the entries inherited for the mainland's standard forms.
export function readStrokeOrders(file) {
  debianFile('rime-data-stroke', file);
  const mainlandStart = inputLines(file).find(([line]) => line.startsWith('#') && /inherited/.test(line));
  if (!mainlandStart) fail(`${file}: the comment before the inherited entries is missing`);
  const digits = { h: '1', s: '2', p: '3', n: '4', z: '5' };
  const mainland = new Map();
  const others = new Map();
  for (const [text, code, number] of rimeEntries(file)) {
    // One entry of the table has a digit among its letters: such codes are left out.
    if ([...text].length !== 1 || !/^[hspnz]+$/.test(code)) continue;
    const target = number > mainlandStart[1] ? mainland : others;
    if (!target.has(text)) target.set(text, []);
    target.get(text).push([...code].map((c) => digits[c]).join(''));
  }
  for (const [character, orders] of others) mainland.set(character, [...(mainland.get(character) ?? []), ...orders]);
  return mainland;
}

// An OpenVanilla .cin table: "code<SPACE>character" lines between
// "%chardef begin" and "%chardef end".
export function readCin(pkg, file) {
  const lines = inputLines(debianFile(pkg, file));
  const begin = lines.findIndex(([line]) => line === '%chardef begin');
  const end = lines.findIndex(([line]) => line === '%chardef end');
  if (begin < 0 || end < begin) fail(`${file} has no %chardef section`);
  const table = new Map();
  for (const [line, number] of lines.slice(begin + 1, end)) {
    if (line.trim() === '') continue;
    const [code, text] = line.trim().split(/\s+/);
    if (!text) refuseInput(file, number, 'expected "code<SPACE>character"');
    if ([...text].length === 1) addCode(table, text, code);
  }
  return table;
}

// A fcitx 4 table (.mb), dumped to text with mb2txt (fcitx-tools): "code
// text" lines after "[Data]"; a code written "^code" is a construction code.
export function readFcitxTable(pkg, file) {
  debianFile(pkg, file);
  let text;
  try {
    text = execFileSync('mb2txt', [file], { maxBuffer: 64 << 20, encoding: 'utf8' });
  } catch (error) {
    fail(`cannot dump ${file} with mb2txt (Debian package fcitx-tools): ${error.message}`);
  }
  const lines = inputLines(file, text);
  const data = lines.findIndex(([line]) => line === '[Data]');
  if (data < 0) fail(`${file}: the mb2txt dump has no [Data] line`);
  const table = new Map();
  for (const [line, number] of lines.slice(data + 1)) {
    if (line.trim() === '') continue;
    const [code, phrase] = line.trim().split(/\s+/);
    if (!phrase) refuseInput(file, number, 'expected "code<SPACE>text" (line of the mb2txt dump)');
    if ([...phrase].length === 1) addCode(table, phrase, code);
  }
  return table;
}

// Wubi codes of one character as the records give them: every code of three
// or four letters, shorter first; the one- and two-letter short codes only
// when there is no longer code.
export function wubiCodes(codes) {
  const valid = (codes ?? []).filter((code) => /^[a-y]{1,4}$/.test(code));
  const byLength = (a, b) => a.length - b.length;
  const full = valid.filter((code) => code.length >= 3).sort(byLength);
  return full.length ? full : valid.sort(byLength);
}

// Zheng codes of one character: its full code (the longest ordinary code)
// followed by its construction codes.
export function zhengCodes(codes) {
  const ordinary = (codes ?? []).filter((code) => /^[a-z]+$/.test(code));
  const construction = (codes ?? []).filter((code) => /^\^[a-z]+$/.test(code)).map((code) => code.slice(1));
  const longest = Math.max(0, ...ordinary.map((code) => code.length));
  const full = ordinary.filter((code) => code.length === longest);
  return [...new Set([...full, ...construction])];
}
