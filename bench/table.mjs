// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the benchmark table (Markdown) from Google Benchmark JSON files:
//   node bench/table.mjs RESULT.json...
// Each row shows the time measured, the yardstick measured in the same run
// (memmem over the same texts, the search alone beside a keystroke to the
// painted answer, a window of the same size showing one line of Chinese, cat)
// and the ratio, with the target and whether it is met.
import fs from 'node:fs';
import os from 'node:os';

const files = process.argv.slice(2);
// A program whose benchmarks a --benchmark_filter left out writes nothing.
const runs = files.map((file) => fs.readFileSync(file, 'utf8'))
  .filter((text) => text.trim() !== '')
  .map((text) => JSON.parse(text));

const toMicroseconds = { ns: 1e-3, us: 1, ms: 1e3, s: 1e6 };
const micro = (b) => b.real_time * toMicroseconds[b.time_unit];
const showTime = (us) => (us >= 1e6 ? `${(us / 1e6).toFixed(2)} s`
  : us >= 1e3 ? `${(us / 1e3).toFixed(2)} ms` : `${us.toFixed(1)} µs`);
const showRatio = (r) => `${r.toFixed(2)}×`;
const yesNo = (ok) => (ok ? 'yes' : '**no**');

// Targets by benchmark name; searches are known by their memmem yardstick.
function judge(b, all) {
  const us = micro(b);
  if (b.memmem_us !== undefined) {
    const ratio = us / b.memmem_us;
    return { yardstick: `memmem ${showTime(b.memmem_us)}`, ratio: showRatio(ratio),
      target: '≤ 2 ms, ≤ 5× memmem', met: yesNo(us <= 2000 && ratio <= 5) };
  }
  if (b.search_ms !== undefined) {
    // Keystroke to paint: the median and p99 beside the search alone; the
    // difference is the screen's own work (the handler's share before painting
    // in brackets).
    const p99 = b.p99_ms * 1e3;
    const search = b.search_ms * 1e3;
    return { measured: `median ${showTime(us)} (handled ${showTime(b.handled_ms * 1e3)}), p99 ${showTime(p99)}`
      + ` (CPU ${showTime(b.cpu_p99_ms * 1e3)}; ${b.runs} runs)`,
      yardstick: `search alone ${showTime(search)}, p99 ${showTime(b.search_p99_ms * 1e3)}`,
      ratio: `+${showTime(Math.max(0, us - search))}`, target: 'p99 ≤ 16 ms, median ≤ search + 5 ms',
      met: yesNo(p99 <= 16000 && us - search <= 5000) };
  }
  if (b.loaded_MiB !== undefined) {
    return { measured: `${b.loaded_MiB.toFixed(1)} MiB loaded (file ${b.file_MiB.toFixed(1)} MiB with debug`
      + ` information; texts ${b.texts_MiB.toFixed(1)} MiB)` };
  }
  if (b.name.startsWith('BM_LoadCharacterTable')) {
    return { target: '≤ 15 ms', met: yesNo(us <= 15000) };
  }
  if (b.one_line_window_ms !== undefined) {
    const ratio = us / 1e3 / b.one_line_window_ms;
    return { measured: `${showTime(us)} (CPU ${b.cpu_ms.toFixed(1)} ms)`,
      yardstick: `one line of Chinese ${b.one_line_window_ms.toFixed(1)} ms (CPU`
      + ` ${b.one_line_window_cpu_ms.toFixed(1)} ms); empty Qt window ${b.empty_window_ms.toFixed(1)} ms`,
      ratio: `${showRatio(ratio)}; ${showRatio(us / 1e3 / b.empty_window_ms)} empty`,
      target: '≤ 1.1× one line of Chinese', met: yesNo(ratio <= 1.1) };
  }
  if (b.peak_MiB !== undefined) {
    // What was resident at the end of the walk, by kind: the peak's make-up.
    const kinds = Object.keys(b).filter((key) => key.startsWith('end_'))
      .map((key) => `${key.slice(4, -4).replace(/_/g, ' ')} ${b[key].toFixed(1)}`);
    return { measured: `${b.peak_MiB.toFixed(1)} MiB` + (kinds.length ? ` (at the end: ${kinds.join(', ')} MiB)` : ''),
      yardstick: b.one_line_window_MiB === undefined ? ''
        : `one line of Chinese ${b.one_line_window_MiB.toFixed(1)} MiB`,
      target: '≤ 80 MiB', met: yesNo(b.peak_MiB <= 80) };
  }
  const logic = all.find((other) => other.name.startsWith('BM_ManyPiecesSplit/'));
  if (b.name.startsWith('BM_ManyPiecesSplitOnScreen') && logic) {
    const ratio = us / micro(logic);
    return { yardstick: `logic alone ${showTime(micro(logic))}`, ratio: showRatio(ratio),
      target: '≤ 1.5× logic', met: yesNo(ratio <= 1.5) };
  }
  const cat = all.find((other) => other.name.startsWith('BM_CatCopy'));
  if (b.name.startsWith('BM_Split') && cat) {
    const ratio = us / micro(cat);
    const bound = b.name.startsWith('BM_SplitByCount2') ? 1.2 : 1.5;
    return { yardstick: `cat ${showTime(micro(cat))}`, ratio: showRatio(ratio), target: `≤ ${bound}× cat`,
      met: yesNo(ratio <= bound) };
  }
  return {};
}

const rows = [];
for (const run of runs) {
  const all = run.benchmarks.filter((b) => b.run_type !== 'aggregate');
  for (const b of all) {
    const name = b.name.replace(/^BM_/, '').replace(/\/(iterations:\d+|manual_time|real_time)/g, '')
      + (b.label ? ` (${b.label})` : '');
    if (b.error_occurred) {
      rows.push([name, `skipped: ${b.error_message}`, '', '', '', '']);
      continue;
    }
    const j = judge(b, all);
    rows.push([name, j.measured ?? showTime(micro(b)), j.yardstick ?? '', j.ratio ?? '', j.target ?? '',
      j.met ?? '']);
  }
}

const context = runs[0]?.context ?? {};
const cpu = (fs.readFileSync('/proc/cpuinfo', 'utf8').match(/model name\s*:\s*(.*)/) ?? [])[1] ?? os.arch();
console.log(`Machine: ${cpu}, ${context.num_cpus ?? os.cpus().length} cores at ${context.mhz_per_cpu ?? '?'} MHz,`
  + ` load ${(context.load_avg ?? os.loadavg()).map((l) => l.toFixed(1)).join(' ')}; ${context.date ?? ''}`);
console.log('');
const header = ['benchmark', 'measured', 'yardstick (same run)', 'ratio', 'target', 'met'];
console.log(`| ${header.join(' | ')} |`);
console.log(`|${header.map(() => '---').join('|')}|`);
for (const row of rows) console.log(`| ${row.join(' | ')} |`);
