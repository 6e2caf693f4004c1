// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the benchmark table (Markdown) from Google Benchmark JSON files:
//   node bench/table.mjs RESULT.json...
// Each row shows the time measured, the yardstick measured in the same run
// (memmem over the same texts, an empty Qt window, cat) and the ratio, with
// the target and whether it is met.
import fs from 'node:fs';
import os from 'node:os';

const files = process.argv.slice(2);
const runs = files.map((file) => JSON.parse(fs.readFileSync(file, 'utf8')));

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
  if (b.name.startsWith('BM_LoadCharacterTable')) {
    return { target: '≤ 15 ms', met: yesNo(us <= 15000) };
  }
  if (b.empty_window_ms !== undefined) {
    const ratio = us / 1e3 / b.empty_window_ms;
    return { yardstick: `empty Qt window ${b.empty_window_ms.toFixed(1)} ms`, ratio: showRatio(ratio),
      target: '≤ 1.2× empty window', met: yesNo(ratio <= 1.2) };
  }
  if (b.peak_MiB !== undefined) {
    return { measured: `${b.peak_MiB.toFixed(1)} MiB`, target: '≤ 80 MiB', met: yesNo(b.peak_MiB <= 80) };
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
