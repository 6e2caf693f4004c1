// SPDX-License-Identifier: GPL-3.0-or-later
// Pinyin helpers of the idiom generator: CC-CEDICT's numbered syllables to
// tone marks, initials, and the order of the idiom list.

const TONE_MARKS = {
  a: 'āáǎà', e: 'ēéěè', i: 'īíǐì', o: 'ōóǒò', u: 'ūúǔù', ü: 'ǖǘǚǜ',
  A: 'ĀÁǍÀ', E: 'ĒÉĚÈ', I: 'ĪÍǏÌ', O: 'ŌÓǑÒ', U: 'ŪÚǓÙ', Ü: 'ǕǗǙǛ',
};

// One CC-CEDICT syllable ("zhong1", "lu:e4", "Bai2", "r5") with its tone mark
// ("zhōng", "lüè", "Bái", "r"). The mark goes on a or e, on the o of "ou",
// else on the last vowel. Capitals are kept.
export function markSyllable(numbered) {
  const match = /^([A-Za-zÜü:]+)([1-5])$/.exec(numbered);
  if (!match) return numbered.replace(/u:/g, 'ü').replace(/U:/g, 'Ü');
  const letters = match[1].replace(/u:/g, 'ü').replace(/U:/g, 'Ü').replace(/v/g, 'ü');
  const tone = Number(match[2]);
  if (tone === 5) return letters;
  const lower = letters.toLowerCase();
  let at = lower.search(/[ae]/);
  if (at < 0) at = lower.indexOf('ou');
  if (at < 0) {
    for (let i = lower.length - 1; i >= 0; --i) {
      if ('iouü'.includes(lower[i])) { at = i; break; }
    }
  }
  if (at < 0) return letters;   // no vowel: m, ng, r
  const vowel = letters[at];
  return letters.slice(0, at) + TONE_MARKS[vowel][tone - 1] + letters.slice(at + 1);
}

const MARKED = new Map();
for (const [vowel, marks] of Object.entries(TONE_MARKS)) {
  [...marks].forEach((mark, i) => MARKED.set(mark, [vowel, i + 1]));
}

// A marked syllable split into its plain lower-case letters (ü written v, so
// that lü sorts after lu) and its tone, 1-4, or 5 for the neutral tone.
export function plainSyllable(marked) {
  let tone = 5;
  let letters = '';
  for (const ch of marked.normalize('NFC')) {
    const hit = MARKED.get(ch);
    if (hit) {
      letters += hit[0];
      tone = hit[1];
    } else {
      letters += ch;
    }
  }
  return { letters: letters.toLowerCase().replace(/ü/g, 'v'), tone };
}

export function isPunctuation(token) {
  return token === '，' || token === '、';
}

// Lower-case first letters of the first four syllables ("，" is no syllable).
export function initialsOf(syllables) {
  return syllables.filter((s) => !isPunctuation(s)).slice(0, 4)
    .map((s) => plainSyllable(s).letters[0] ?? '').join('');
}

// Sort key parts, one per character: plain letters, tone, then the character
// itself, so that idioms group by reading and then by their characters.
export function sortKey(idiom, syllables) {
  const characters = [...idiom];
  return syllables.map((s, i) => {
    const { letters, tone } = isPunctuation(s) ? { letters: '', tone: 0 } : plainSyllable(s);
    return { letters, tone, character: characters[i] ?? '' };
  });
}

export function compareKeys(a, b) {
  const length = Math.min(a.length, b.length);
  for (let i = 0; i < length; ++i) {
    if (a[i].letters !== b[i].letters) return a[i].letters < b[i].letters ? -1 : 1;
    if (a[i].tone !== b[i].tone) return a[i].tone - b[i].tone;
    if (a[i].character !== b[i].character) {
      return a[i].character.codePointAt(0) - b[i].character.codePointAt(0);
    }
  }
  return a.length - b.length;
}
