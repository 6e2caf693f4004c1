// SPDX-License-Identifier: GPL-3.0-or-later
// Readers of the input-method tables the character records take their codes
// from. Each gives a Map from a character to its codes in table order.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { debianFile, fail } from '../lib/pipeline.mjs';

function addCode(table, character, code) {
  const codes = table.get(character);
  if (!codes) table.set(character, [code]);
  else if (!codes.includes(code)) codes.push(code);
}

// A Rime dictionary (*.dict.yaml): "text<TAB>code[<TAB>weight…]" lines after
// the "..." that closes its header; single characters only.
export function readRimeDictionary(pkg, file) {
  const lines = fs.readFileSync(debianFile(pkg, file), 'utf8').split('\n');
  const body = lines.indexOf('...');
  if (body < 0) fail(`${file} has no "..." line before its entries`);
  const table = new Map();
  for (const line of lines.slice(body + 1)) {
    if (line.startsWith('#')) continue;
    const [text, code] = line.split('\t');
    if (code && [...text].length === 1) addCode(table, text, code);
  }
  return table;
}

// The stroke orders of rime-data-stroke, as digits (h s p n z -> 1 2 3 4 5).
// The table first gives the forms of Taiwan's standard, then, after a comment
// saying so, the entries inherited for the mainland's standard forms; a
// character's mainland entry is taken before its others.
export function readStrokeOrders(file) {
  const lines = fs.readFileSync(debianFile('rime-data-stroke', file), 'utf8').split('\n');
  const mainlandStart = lines.findIndex((line) => line.startsWith('#') && /inherited/.test(line));
  if (mainlandStart < 0) fail(`${file}: the comment before the inherited entries is missing`);
  const digits = { h: '1', s: '2', p: '3', n: '4', z: '5' };
  const mainland = new Map();
  const others = new Map();
  const body = lines.indexOf('...');
  lines.forEach((line, index) => {
    if (index <= body || line.startsWith('#')) return;
    const [text, code] = line.split('\t');
    if (!code || [...text].length !== 1 || !/^[hspnz]+$/.test(code)) return;
    const target = index > mainlandStart ? mainland : others;
    if (!target.has(text)) target.set(text, [...code].map((c) => digits[c]).join(''));
  });
  for (const [character, order] of others) if (!mainland.has(character)) mainland.set(character, order);
  return mainland;
}

// An OpenVanilla .cin table: "code<SPACE>character" lines between
// "%chardef begin" and "%chardef end".
export function readCin(pkg, file) {
  const lines = fs.readFileSync(debianFile(pkg, file), 'utf8').split('\n');
  const begin = lines.indexOf('%chardef begin');
  const end = lines.indexOf('%chardef end');
  if (begin < 0 || end < begin) fail(`${file} has no %chardef section`);
  const table = new Map();
  for (const line of lines.slice(begin + 1, end)) {
    const [code, text] = line.trim().split(/\s+/);
    if (code && text && [...text].length === 1) addCode(table, text, code);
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
  const lines = text.split('\n');
  const table = new Map();
  for (const line of lines.slice(lines.indexOf('[Data]') + 1)) {
    const [code, phrase] = line.trim().split(/\s+/);
    if (code && phrase && [...phrase].length === 1) addCode(table, phrase, code);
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
