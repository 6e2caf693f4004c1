// SPDX-License-Identifier: GPL-3.0-or-later
// The Chinese explanations of characters that we write ourselves
// (data/chardata/explanations.txt): reading them and the rules they keep.
//
// File shape (UTF-8): lines starting with "#" are comments; every other
// non-empty line is one reading of one character, three fields separated by
// TAB:
//   character  reading  senses
// The reading is tone-marked pinyin as in the character's record ("jiǎ"; an
// unmarked a may be written a or ɑ). The senses are numbered ①②③…, each a
// definition in plain Chinese, optionally followed by "：" and one to three
// example words holding the character, separated by "、", ending in "。":
//   贾	gǔ	①商人：商贾、书贾。②做买卖。③卖：余勇可贾。
// A character's lines stand together, its commonest reading first.

const NUMBERS = '①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳';
const SENSE = new RegExp(`([${NUMBERS}])([^${NUMBERS}]*)`, 'gu');
const READING = /^[a-zāáǎàēéěèīíǐìōóǒòūúǔùüǖǘǚǜêɑḿńňǹ]+$/u;
const LATIN = /[A-Za-z\u00C0-\u024F\u1E00-\u1EFF]/u;

// The reading as records compare it: lower case, NFC, a for ɑ.
export const readingKey = (reading) => reading.normalize('NFC').toLowerCase().replace(/ɑ/g, 'a');

// One sense ("①商人：商贾、书贾。", its number optional): {definition, examples}.
export function parseSense(text) {
  const body = (text.endsWith('。') ? text.slice(0, -1) : text).replace(new RegExp(`^[${NUMBERS}]`, 'u'), '');
  const colon = body.lastIndexOf('：');
  if (colon < 0) return { definition: body, examples: [] };
  return { definition: body.slice(0, colon), examples: body.slice(colon + 1).split('、') };
}

// The lines of the file: [{character, reading, senses: ["①…", …], line}] and
// the problems of their shape, each "line N: …".
export function parseWrittenSenses(text) {
  const entries = [];
  const problems = [];
  text.split('\n').forEach((raw, index) => {
    const line = raw.replace(/\r$/, '');
    const number = index + 1;
    if (line === '' || line.startsWith('#')) return;
    const fields = line.split('\t');
    const complain = (problem) => problems.push(`line ${number}: ${problem}: ${line}`);
    if (fields.length !== 3) return complain('expected character TAB reading TAB senses');
    const [character, reading, sensesText] = fields;
    if ([...character].length !== 1) return complain('the first field is not one character');
    if (!READING.test(reading.normalize('NFC'))) complain('the reading is not tone-marked pinyin');
    const senses = [...sensesText.matchAll(SENSE)].map((match) => match[2]);
    const numbers = [...sensesText.matchAll(SENSE)].map((match) => match[1]);
    if (senses.length === 0 || !sensesText.startsWith(NUMBERS[0])) complain('the senses do not start with ①');
    numbers.forEach((n, i) => { if (n !== NUMBERS[i]) complain(`sense ${i + 1} is numbered ${n}`); });
    senses.forEach((sense, i) => {
      const { definition, examples } = parseSense(sense);
      if (!sense.endsWith('。')) complain(`sense ${NUMBERS[i]} does not end with 。`);
      if (definition.trim() === '') complain(`sense ${NUMBERS[i]} has no definition`);
      if (LATIN.test(sense)) complain(`sense ${NUMBERS[i]} holds Latin letters`);
      if (/[\t●]/.test(sense)) complain(`sense ${NUMBERS[i]} holds a TAB or ●`);
      if (examples.length > 3) complain(`sense ${NUMBERS[i]} has more than three examples`);
      for (const example of examples) {
        if (!example.includes(character)) complain(`example "${example}" does not hold ${character}`);
      }
    });
    // Each sense keeps its number, as the program shows it.
    entries.push({ character, reading: readingKey(reading), senses: senses.map((sense, i) => numbers[i] + sense), line: number });
  });
  return { entries, problems };
}

// Problems of the entries against the data: a reading that is not one of the
// character's readings, a character or reading written twice, an example
// that is no known word (`isWord`).
export function checkWrittenSenses(entries, readingsOf, isWord) {
  const problems = [];
  const seen = new Set();
  let last = null;
  const finished = new Set();
  for (const entry of entries) {
    const where = `line ${entry.line} (${entry.character} ${entry.reading})`;
    const key = `${entry.character}\t${entry.reading}`;
    if (seen.has(key)) problems.push(`${where}: the reading is written twice`);
    seen.add(key);
    if (entry.character !== last) {
      if (finished.has(entry.character)) problems.push(`${where}: the character's lines do not stand together`);
      if (last !== null) finished.add(last);
      last = entry.character;
    }
    const readings = readingsOf(entry.character);
    if (!readings) problems.push(`${where}: the character has no record`);
    else if (!readings.map(readingKey).includes(entry.reading)) {
      problems.push(`${where}: not one of the record's readings (${readings.join(' ')})`);
    }
    for (const sense of entry.senses) {
      for (const example of parseSense(sense).examples) {
        if (example.includes(entry.character) && !isWord(example)) {
          problems.push(`${where}: example "${example}" is neither a CC-CEDICT headword nor an idiom`);
        }
      }
    }
  }
  return problems;
}
