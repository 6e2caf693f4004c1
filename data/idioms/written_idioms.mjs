// SPDX-License-Identifier: GPL-3.0-or-later
// The Chinese explanations of idioms that we write ourselves
// (data/idioms/explanations.txt): reading them and the rules they keep.
//
// File shape (UTF-8): lines starting with "#" are comments; every other
// non-empty line is one idiom, three fields separated by TAB:
//   idiom  pinyin  explanation
// The pinyin is the idiom's standard reading, tone-marked, one syllable per
// character separated by spaces, "，" standing for itself between the parts
// of a two-part idiom (as in the idiom list). The explanation is one or two
// sentences of plain modern Chinese: the meaning, and the figurative use
// where there is one.
//   少不更事	shào bù gēng shì	年纪轻，经历的事情不多，缺少经验。

const SYLLABLE = /^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜêḿńňǹ]+$/u;
const LATIN = /[A-Za-z\u00C0-\u024F\u1E00-\u1EFF]/u;
const HAN = /\p{Script=Han}/u;

// The lines of the file, [{idiom, pinyin, explanation, line}], and the
// problems of their shape, each "line N: …".
export function parseWrittenIdioms(text) {
  const entries = [];
  const problems = [];
  const seen = new Set();
  text.split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '');
    const number = index + 1;
    if (line === '' || line.startsWith('#')) return;
    const complain = (problem) => problems.push(`line ${number}: ${problem}: ${line}`);
    const fields = line.split('\t');
    if (fields.length !== 3) return complain('expected idiom TAB pinyin TAB explanation');
    const [idiom, pinyin, explanation] = fields;
    if (seen.has(idiom)) complain('the idiom is written twice');
    seen.add(idiom);
    const characters = [...idiom];
    const syllables = pinyin.normalize('NFC').split(' ');
    if (syllables.length !== characters.length) complain('not one syllable per character');
    syllables.forEach((syllable, i) => {
      const isPunctuation = !HAN.test(characters[i] ?? '');
      if (isPunctuation ? syllable !== characters[i] : !SYLLABLE.test(syllable.toLowerCase())) {
        complain(`"${syllable}" is not a tone-marked syllable for ${characters[i]}`);
      }
    });
    if (LATIN.test(explanation)) complain('the explanation holds Latin letters');
    if (!/[。！？]$/.test(explanation)) complain('the explanation does not end a sentence');
    const bare = explanation.replace(/[。，、；：！？“”‘’（）《》\s]/g, '');
    if (bare.replace(new RegExp(idiom.replace(/[，、]/g, ''), 'g'), '').length < 4) {
      complain('the explanation says little more than the idiom');
    }
    entries.push({ idiom, pinyin: syllables.join(' '), explanation, line: number });
  });
  return { entries, problems };
}

// Problems of the entries against the idiom list: `known(idiom)` tells
// whether our list has the idiom.
export function checkWrittenIdioms(entries, known) {
  return entries.filter((entry) => !known(entry.idiom))
    .map((entry) => `line ${entry.line} (${entry.idiom}): not in the idiom list`);
}
