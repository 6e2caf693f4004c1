// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation field of a character record:
//   character [（traditional forms）] ●reading●sense●sense…●● [character●reading●…●●]…
// one group per reading that has senses, in the order of the record's
// readings. The senses are English (CC-CEDICT, else Unihan's kDefinition):
// no openly licensed Chinese-language dictionary exists.

import { displayReading } from './pinyin.mjs';

// Longest explanation kept, in UTF-16 code units: 150 whole records must fit
// in one text of 65,535 units.
const MAX_EXPLANATION = 320;
// Longest item: an entry's senses are joined with "; " up to this length.
const MAX_ITEM = 100;

const clean = (text) => text.replace(/[●\t\r\n]+/g, ' ').replace(/ {2,}/g, ' ').trim();

function shorten(text, limit) {
  return text.length <= limit ? text : text.slice(0, limit - 1) + '…';
}

// One entry's senses as one item, cut at a sense boundary.
function item(senses) {
  let text = '';
  for (const sense of senses.map(clean).filter(Boolean)) {
    const next = text ? `${text}; ${sense}` : sense;
    if (next.length > MAX_ITEM) return text || shorten(sense, MAX_ITEM);
    text = next;
  }
  return text;
}

export function explanation(character, traditionalForms, readings, mainReading, entries, definition) {
  const head = character + (traditionalForms.length ? `（${traditionalForms.join('、')}）` : '');
  const groups = new Map();
  for (const entry of entries ?? []) {
    const reading = displayReading(entry.reading);
    const text = item(entry.senses);
    if (!text) continue;
    if (!groups.has(reading)) groups.set(reading, []);
    groups.get(reading).push(text);
  }
  const ordered = [
    ...readings.filter((reading) => groups.has(reading)),
    ...[...groups.keys()].filter((reading) => !readings.includes(reading)),
  ].map((reading) => [reading, groups.get(reading)]);
  if (ordered.length === 0) {
    const fallback = definition ? [shorten(clean(definition), MAX_ITEM)] : [];
    if (mainReading) ordered.push([mainReading, fallback]);
    else if (fallback.length) return `${head}●${fallback[0]}●●`;
    else return head;
  }

  let text = head;
  ordered.forEach(([reading, senses], index) => {
    const opening = `${index ? character : ''}●${reading}`;
    if (index && text.length + opening.length + 3 > MAX_EXPLANATION) return;
    let group = opening;
    for (const sense of senses) {
      const room = MAX_EXPLANATION - text.length - group.length - 3;
      if (room <= 1) break;
      if (sense.length > room) {
        if (group === opening && index === 0) group += '●' + shorten(sense, room);
        break;
      }
      group += '●' + sense;
    }
    if (index && group === opening) return;
    text += group + '●●';
  });
  return text;
}
