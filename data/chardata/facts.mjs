// SPDX-License-Identifier: GPL-3.0-or-later
// Characters that no Unihan field gives a reading for. They are old
// one-character forms of units of measure, read as the syllables of the
// unit's name; the record joins the syllables into one reading ("shíkè").
export const UNIT_CHARACTERS = {
  兙: { syllables: ['shí', 'kè'], sense: 'decagram (old one-character form of 十克)' },
  兡: { syllables: ['bǎi', 'kè'], sense: 'hectogram (old one-character form of 百克)' },
  嗧: { syllables: ['jiā', 'lún'], sense: 'gallon (old one-character form of 加仑)' },
  瓧: { syllables: ['shí', 'wǎ'], sense: 'decawatt (old one-character form of 十瓦)' },
  瓰: { syllables: ['fēn', 'wǎ'], sense: 'deciwatt (old one-character form of 分瓦)' },
  瓱: { syllables: ['háo', 'wǎ'], sense: 'milliwatt (old one-character form of 毫瓦)' },
  甅: { syllables: ['lí', 'wǎ'], sense: 'centiwatt (old one-character form of 厘瓦)' },
};

// Stroke totals where Unihan's kTotalStrokes counts a component as Taiwan's
// standard writes it, not as the mainland does: 衤 has five strokes.
export const STROKE_TOTALS = {
  裇: 11,
};

// Radical forms that Unihan reads without a tone: they are read as the
// characters they stand for.
export const RADICAL_FORM_READINGS = {
  扌: 'shǒu',
  艹: 'cǎo',
  忄: 'xīn',
  氵: 'shuǐ',
};
