// SPDX-License-Identifier: GPL-3.0-or-later
// Readings that no Unihan field gives. These characters are old one-character
// abbreviations of units of measure, read as the two syllables of the unit's
// name (兙 = 十克, decagram; 嗧 = 加仑, gallon).
export const UNIT_READINGS = {
  兙: ['shíkè'],
  兡: ['bǎikè'],
  嗧: ['jiālún'],
  瓧: ['shíwǎ'],
  瓰: ['fēnwǎ'],
  瓱: ['háowǎ'],
  甅: ['líwǎ'],
};
