// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the viewer (texts 403-416). For now each number holds a
// short placeholder saying that its document is still being written.
// Reads: nothing. Writes: N.txt for each document number.

import { startGenerator, writeText } from '../lib/pipeline.mjs';

const opts = startGenerator();

const documents = {
  403: '二十四节气表（按公历计算）',
  404: '计量单位简表',
  405: '世界各国和地区面积、人口、首都(或首府)一览表',
  406: '标准ASC编码表',
  408: '我国少数民族简表',
  409: '中国历史朝代公元对照简表',
  412: '汉语拼音方案',
  413: '标点符号用法',
  415: '《Velundo》3.2版使用说明书',
  416: '常见食品的热量表',
};

for (const [number, title] of Object.entries(documents)) {
  writeText(opts, Number(number), ['', '\t\t' + title, '', '\t【占位文本】本文档尚在编写中，下一版将提供完整内容。', '']);
}
