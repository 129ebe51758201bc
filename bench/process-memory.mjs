// The program's processes as /proc shows them: its WebKit helpers and their memory (PSS).

import { readFileSync, readdirSync } from 'node:fs';

function children(pid) {
  const found = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const parent = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (parent === pid) found.push(Number(entry));
    } catch {
      // ended meanwhile
    }
  }
  return found;
}

export function descendants(pid) {
  const all = [];
  for (const child of children(pid)) all.push(child, ...descendants(child));
  return all;
}

export function command(pid) {
  return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
}

export function pssMegabytes(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
  return Number(/^Pss:\s+(\d+) kB$/m.exec(rollup)[1]) / 1024;
}

/** The program: the child of the WebKitWebDriver started for this session. */
export function programPid(app) {
  const candidates = descendants(app.service.service.pid).filter((pid) => command(pid) === 'tendrix');
  if (candidates.length !== 1) throw new Error('the program process was not found');
  return candidates[0];
}

/** PSS of the program, its WebKit web processes and its network process, in MB. */
export function programMemory(pid) {
  const helpers = descendants(pid);
  const sum = (name) =>
    helpers
      .filter((helper) => command(helper).startsWith(name))
      .reduce((total, helper) => total + pssMegabytes(helper), 0);
  const program = pssMegabytes(pid);
  const web = sum('WebKitWebProces');
  const network = sum('WebKitNetworkPr');
  return { program, web, network, total: program + web + network };
}

export function median(numbers) {
  const sorted = [...numbers].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const TICKS_PER_SECOND = 100;

/** Processor time (user and system) a process has used so far, in ms. */
export function cpuMilliseconds(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return ((Number(fields[11]) + Number(fields[12])) * 1000) / TICKS_PER_SECOND;
}

/** Processor time of the program, its web processes and the X server showing it, in ms. */
export function programCpu(pid, xServerPid) {
  const web = descendants(pid)
    .filter((helper) => command(helper).startsWith('WebKitWebProces'))
    .reduce((total, helper) => total + cpuMilliseconds(helper), 0);
  return { program: cpuMilliseconds(pid), web, xServer: xServerPid ? cpuMilliseconds(xServerPid) : 0 };
}
