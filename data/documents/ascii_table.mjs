// SPDX-License-Identifier: GPL-3.0-or-later
// Text 406, the ASCII code table: the control codes 0-31 and 127 with their
// abbreviation and name as the ASCII standard gives them (from the Unicode
// name aliases carried by unicode-name, two set right below) and their
// meaning in Chinese (ours), then the printable characters 32-126 in three
// column groups.

import { npmFile } from '../lib/pipeline.mjs';
import { alignTable, titleBlock } from './layout.mjs';

const CONTROL_MEANINGS = {
  0: '空字符', 1: '标题开始', 2: '正文开始', 3: '正文结束', 4: '传输结束', 5: '询问',
  6: '确认', 7: '响铃', 8: '退格', 9: '水平制表', 10: '换行', 11: '垂直制表', 12: '换页',
  13: '回车', 14: '移出', 15: '移入', 16: '数据链路转义', 17: '设备控制一', 18: '设备控制二',
  19: '设备控制三', 20: '设备控制四', 21: '否认', 22: '同步空闲', 23: '传输块结束', 24: '取消',
  25: '介质结束', 26: '替换', 27: '转义', 28: '文件分隔符', 29: '组分隔符', 30: '记录分隔符',
  31: '单元分隔符', 127: '删除',
};

const hex = (code) => code.toString(16).toUpperCase().padStart(2, '0');

// Where the ASCII standard (ANSI X3.4-1986, and GB/T 1988-1998 after it)
// names a control code otherwise than Unicode's first alias: Unicode gives 7
// the later name ALERT (its name BELL went to U+1F514) and lists EOM before
// the standard's EM for 25. Checked against both standards' code tables: the
// other 31 abbreviations and names agree with Unicode's aliases.
const ASCII_ABBREVIATIONS = { 25: 'EM' };
const ASCII_NAMES = { 7: 'BELL' };

// The standard's abbreviation: ours where Unicode lists it among others, else
// Unicode's first.
function controlAbbreviation(code, aliases) {
  const ours = ASCII_ABBREVIATIONS[code];
  if (ours && !aliases.abbreviation.includes(ours))
    throw new Error(`unicode-name does not list ${ours} for ${code}`);
  return ours ?? aliases.abbreviation[0];
}

// The standard's name; else the alias whose initials spell the abbreviation
// (HORIZONTAL TABULATION for HT, FILE SEPARATOR for FS), else the first one.
function controlName(code, abbreviation, aliases) {
  if (ASCII_NAMES[code]) return ASCII_NAMES[code];
  const initials = (name) => name.split(/[ -]/).map((word) => word[0]).join('');
  return aliases.control.find((name) => initials(name) === abbreviation) ?? aliases.control[0];
}

export async function asciiDocument(opts) {
  const { unicodeAliases } = await import(npmFile(opts, 'unicode-name', '1.2.0', 'src/index.js'));

  const controls = [['十进制', '十六进制', '缩写', '含义', '英文名称']];
  for (const code of [...Array(32).keys(), 127]) {
    const aliases = unicodeAliases(String.fromCodePoint(code));
    if (!aliases?.abbreviation || !aliases?.control) throw new Error(`unicode-name has no aliases for ${code}`);
    const abbreviation = controlAbbreviation(code, aliases);
    controls.push([String(code), hex(code), abbreviation, CONTROL_MEANINGS[code],
                   controlName(code, abbreviation, aliases)]);
  }

  const printable = [];
  for (let code = 32; code < 127; code++) {
    const shown = code === 32 ? '(空格)' : String.fromCodePoint(code);
    printable.push([String(code), hex(code), shown]);
  }
  const perColumn = Math.ceil(printable.length / 3);
  const grid = [['十进制', '十六进制', '字符', '十进制', '十六进制', '字符', '十进制', '十六进制', '字符']];
  for (let r = 0; r < perColumn; r++) {
    const row = [];
    for (let g = 0; g < 3; g++) row.push(...(printable[g * perColumn + r] ?? ['', '', '']));
    grid.push(row);
  }

  return [
    ...titleBlock('标准ASC编码表'),
    '　　ASCII（美国信息交换标准代码）用7位二进制数表示128个字符：0至31及127为控制字符，32至126为可显示字符。我国的国家标准GB/T 1988与之基本相同。',
    '',
    '　　一、控制字符',
    '',
    ...alignTable(controls),
    '',
    '　　二、可显示字符',
    '',
    ...alignTable(grid),
    '',
  ];
}
