// What the page costs in each of its waiting states, in Debian's Chromium, headless,
// driven by playwright-core: the share of one core taken by all the browser's processes,
// the timers the page sets and the animation frames it runs a second, and beside them a
// blank page in the same browser, the price of the browser alone, and pages that do
// nothing but keep the about box's clock (a 10 ms timer after another) and put a 50 x 50
// square on a canvas of the page's size at every animation frame, the price of its clock
// and its frames alone. Each round starts one browser for these and one for each build,
// the builds taking turns.
// Run by bench/page.sh.
// Usage: node page_bench.js NODE_MODULES PAGE_DIR ...
// Environment: ROUNDS (default 3; medians are printed), SECONDS_PER_STATE (default 5).
'use strict';

const fs = require('fs');
const path = require('path');
const tools = require('../tests/platform/web/page_tools');

const [nodeModules, ...pageDirs] = process.argv.slice(2).map((p) => path.resolve(p));
if (!pageDirs.length) {
  console.error('usage: node page_bench.js NODE_MODULES PAGE_DIR ...');
  process.exit(2);
}
const { chromium } = require(path.join(nodeModules, 'playwright-core'));
const rounds = Number(process.env.ROUNDS || 3);
const seconds = Number(process.env.SECONDS_PER_STATE || 5);
// A timer of this many ms or more is one of the program's clocked waits (a Delay); the
// about box sets one a frame.
const ClockedMs = 5;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The floors: ?timers=1 keeps a 10 ms timer running, ?frames=1 puts a square that
// changes on the canvas at every animation frame.
const FloorPage = `<!doctype html><html><head><title>floor</title>
<style>html, body { margin: 0; height: 100%; background: #000; } canvas { width: 100%; height: 100%; }</style>
</head><body><canvas id="c"></canvas><script>
const canvas = document.getElementById('c'), context = canvas.getContext('2d', { alpha: false });
canvas.width = innerWidth; canvas.height = innerHeight;
const square = context.createImageData(50, 50), args = new URLSearchParams(location.search);
let n = 0, frames = 0;
if (args.get('timers')) (function tick() { n++; setTimeout(tick, 10); })();
if (args.get('frames')) (function frame() {
  square.data.fill((n + frames++) & 255);
  context.putImageData(square, 110, 130);
  requestAnimationFrame(frame);
})();
</script></body></html>`;

const serve = (dir) => tools.serve(dir, { pages: {
  '/blank.html': '<!doctype html><html><head><title>blank</title></head><body></body></html>',
  '/floor.html': FloorPage,
} });

// The browser's processes: every descendant of this one (which itself only serves and
// drives), found through /proc.
function browserPids() {
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch (e) { /* gone */ }
  }
  const pids = [];
  const walk = (pid) => (children.get(pid) || []).forEach((child) => { pids.push(child); walk(child); });
  walk(process.pid);
  return pids;
}

// Nanoseconds on a CPU, summed over every thread of the browser's processes.
function cpuNs() {
  let total = 0;
  for (const pid of browserPids()) {
    let tasks = [];
    try { tasks = fs.readdirSync(`/proc/${pid}/task`); } catch (e) { continue; }
    for (const task of tasks) {
      try { total += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]); }
      catch (e) { /* gone */ }
    }
  }
  return total;
}

// Runs in every page before its own scripts: counts its timers and the animation frames
// it runs, leaving both as they are.
function countTimersAndFrames() {
  const counts = window.zarBench = { timers: 0, clocked: 0, frames: 0 };
  const setTimeoutOfPage = window.setTimeout, setIntervalOfPage = window.setInterval;
  const requestFrameOfPage = window.requestAnimationFrame;
  window.setTimeout = function(handler, ms, ...rest) {
    counts.timers++;
    if (Number(ms) >= 5) counts.clocked++;
    return setTimeoutOfPage.call(this, handler, ms, ...rest);
  };
  window.setInterval = function(...args) {
    counts.timers++;
    return setIntervalOfPage.apply(this, args);
  };
  window.requestAnimationFrame = function(callback) {
    return requestFrameOfPage.call(this, (time) => {
      counts.frames++;
      callback(time);
    });
  };
}

// The page's counts and, where the build keeps them, the program's delays.
const look = (page) => page.evaluate(() => {
  const s = window.Module && Module.zarPage && Module.calledRun ? Module.zarPage.status() : {};
  return { ...window.zarBench, delays: s.delays };
});

// CPU %, timers/s, frames/s, clocked timers/s, delays/s (or -) over the state's time.
async function measure(page) {
  const c0 = cpuNs(), l0 = await look(page), t0 = Date.now();
  await sleep(seconds * 1000);
  const l1 = await look(page), c1 = cpuNs(), t1 = Date.now();
  const s = (t1 - t0) / 1000;
  const rate = (k) => ((l1[k] - l0[k]) / s).toFixed(1);
  const delays = Number.isInteger(l1.delays) ? rate('delays') : '-';
  return [(100 * (c1 - c0) / 1e9 / s).toFixed(3), rate('timers'), rate('frames'), rate('clocked'), delays].join(' ');
}

// The screen pixel (x, y) as a point of the page, at the centre of its canvas pixels.
async function at(page, x, y) {
  return page.evaluate(([x, y]) => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const p = Module.zarPage.status().placement;
    const f = Math.max(p.factor, 1);
    return [r.left + p.x + x * f + f / 2, r.top + p.y + y * f + f / 2];
  }, [x, y]);
}

async function moveTo(page, x, y) { await page.mouse.move(...await at(page, x, y)); }
async function click(page, x, y, button = 'left') {
  await moveTo(page, x, y);
  await sleep(100);
  await page.mouse.down({ button });
  await sleep(50);
  await page.mouse.up({ button });
  await sleep(500);
}
async function key(page, name) { await page.keyboard.press(name); await sleep(600); }
async function type(page, text) {
  for (const ch of text) { await page.keyboard.press(ch); await sleep(250); }
  await sleep(400);
}

// The pointer to and fro along a line of the page from (x, y), (dx, dy) a move, span
// moves each way, 50 moves a second, until the function returned is called.
function moving(page, [x, y], dx, dy, span) {
  let going = true;
  const done = (async () => {
    for (let i = 0; going; i++) {
      const pos = i % (2 * span), k = pos < span ? pos : 2 * span - pos;
      await page.mouse.move(x + k * dx, y + k * dy);
      await sleep(20);
    }
  })();
  return async () => { going = false; await done; };
}

async function withBrowser(run) {
  const browser = await chromium.launch(tools.launchOptions());
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 620 }, deviceScaleFactor: 1 });
    await context.addInitScript(countTimersAndFrames);
    return await run(await context.newPage());
  } finally {
    await browser.close();
  }
}

async function openPage(page, url) {
  await page.goto(url);
  await tools.pageReady(page, 'framesDrawn');
  await sleep(3000);
}

async function blankStates(url, out) {
  await withBrowser(async (page) => {
    await page.goto(url + 'blank.html');
    await sleep(6000);  // the browser's own start settles
    out('blank-page', await measure(page));
    const stop = moving(page, [230, 153], 4, 3, 50);  // the moves of the main loop's below
    await sleep(1000);
    out('blank-page-pointer-moving', await measure(page));
    await stop();
    for (const [name, query] of [['floor-100-timers', 'timers=1'], ['floor-60-frames', 'frames=1'],
                                 ['floor-100-timers-60-frames', 'timers=1&frames=1']]) {
      await page.goto(`${url}floor.html?${query}`);
      await sleep(2000);
      out(name, await measure(page));
    }
  });
}

async function pageStates(url, tag, out) {
  await withBrowser(async (page) => {
    const state = async (name) => { await sleep(500); out(name + tag, await measure(page)); };
    await openPage(page, url + '?arg=-n');
    await moveTo(page, 320, 300);
    await state('main-loop-idle-no-room');
    await key(page, 'Alt+KeyU');  // no room: "Není zadána žádná místnost."
    await state('message-box');
    await key(page, 'Enter');
    await key(page, 'Alt+KeyK');  // the quit question
    await state('yes-no-box');
    await key(page, 'Escape');
    await key(page, 'Alt+KeyN');  // the room's size, its caret blinking
    await state('size-dialog-caret');
    await type(page, '500');
    await key(page, 'Tab');
    await type(page, '400');
    await key(page, 'Enter');
    await moveTo(page, 320, 300);
    await state('main-loop-idle');
    await sleep(200);
    const stop = moving(page, await at(page, 150, 100), 4, 3, 50);
    await sleep(1000);
    out('main-loop-pointer-moving' + tag, await measure(page));
    await stop();
    await click(page, 200, 150, 'right');  // the floor menu
    await state('popup-menu');
    await click(page, 150, 350);
    await key(page, 'F1');
    await state('help-page');
    await click(page, 535, 460);  // "Zpět"
    await key(page, 'Alt+KeyT');
    await state('print-view');
    await key(page, 'Escape');
    await openPage(page, url);  // with the about box
    await moveTo(page, 320, 420);
    await state('about-animation');
  });
}

async function main() {
  const servers = await Promise.all(pageDirs.map(serve));
  const urls = servers.map((s) => `http://127.0.0.1:${s.address().port}/`);
  const results = [];
  const out = (name, figures) => results.push(`${name} ${figures}`);
  try {
    for (let round = 1; round <= rounds; round++) {
      await blankStates(urls[0], out);
      for (let i = 0; i < urls.length; i++) await pageStates(urls[i], `@${i}`, out);
    }
  } finally {
    servers.forEach((s) => s.close());
  }
  // Medians per state, each state's builds one under another.
  const rows = new Map();
  for (const line of results) {
    const [name, ...figures] = line.split(' ');
    if (!rows.has(name)) rows.set(name, []);
    rows.get(name).push(figures);
  }
  const median = (values) => {
    const v = values.filter((x) => x !== '-').map(Number).sort((a, b) => a - b);
    if (!v.length) return '-';
    return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  };
  pageDirs.forEach((dir, i) => console.log(`page@${i}: ${dir}`));
  console.log(`${seconds} s per state, ${rounds} round(s), medians; CPU %: all the browser's processes, of one core;`);
  console.log(`timers/s: setTimeout and setInterval calls; frames/s: animation frames run; clocked/s: timers of`);
  console.log(`${ClockedMs} ms or more (the program's delays: in the about box one a frame); delays/s: the program's own`);
  console.log('count, where the build keeps it');
  console.log(['state'.padEnd(36), 'CPU %', 'timers/s', 'frames/s', 'clocked/s', 'delays/s']
    .map((h, i) => (i ? h.padStart(10) : h)).join(''));
  const order = [...rows.keys()].sort((a, b) => {
    const key = (n) => [...rows.keys()].findIndex((k) => k.split('@')[0] === n.split('@')[0]);
    return key(a) - key(b) || a.localeCompare(b);
  });
  for (const name of order) {
    const figures = rows.get(name);
    const cells = figures[0].map((_, c) => median(figures.map((f) => f[c])));
    console.log(name.padEnd(36) + cells.map((v, c) => (v === '-' ? '-' : Number(v).toFixed(c ? 1 : 3)).padStart(10)).join(''));
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 1;
});
