// The page in a real browser: Debian's Chromium, driven by playwright-core, runs the
// scripts beside this file, with the page loaded again between them, and every
// snapshot, the saved design, the written picture and the quit lines must be those of
// zar-script running the same scripts in one directory with one state folder. It is the
// same program: the pixels are the same. Also: the screen scaled by a whole factor with
// black borders, the pointer mapped onto it, nothing drawn while nothing changes and only
// the arrow's two places when it moves, the program asleep while the user does nothing,
// the about box waiting only in its delays, the page's two file controls, the keys kept
// from the browser, a refused command line, the program's icon in the tab, the page's
// title, and unsaved changes given back in a new page after the old one closed.
// Usage: node page_test.js PAGE_DIR ZAR_SCRIPT NODE_MODULES
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const [pageDir, zarScript, nodeModules] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!nodeModules) {
  console.error('usage: node page_test.js PAGE_DIR ZAR_SCRIPT NODE_MODULES');
  process.exit(2);
}
const { chromium } = require(path.join(nodeModules, 'playwright-core'));

const Width = 640;
const Height = 480;
const DefaultPace = 400;
// How long the program may take to take an action's input before the test gives up.
const SettleLimitMs = 15000;
const scripts = ['page-1.script', 'page-2.script', 'page-3.script', 'page-4.script'].map((name) => path.join(__dirname, name));

let passed = 0;
let failed = 0;
function check(ok, what, detail) {
  if (ok) {
    passed++;
    console.log(`ok - ${what}`);
  } else {
    failed++;
    console.log(`FAIL - ${what}${detail ? ': ' + detail : ''}`);
  }
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The scripts

// The script's actions with the gap before each, as zar-script schedules them.
function parseScript(file) {
  const actions = [];
  let pace = DefaultPace;
  let waited = null;  // the time of the waits since the last action, when there were any
  for (const [index, raw] of fs.readFileSync(file, 'utf8').split('\n').entries()) {
    const line = raw.replace(/(^|\s)#.*$/, '').trim();
    if (!line) continue;
    const [word, ...rest] = line.split(/\s+/);
    if (word === 'pace') {
      pace = Number(rest[0]);
    } else if (word === 'wait') {
      waited = (waited || 0) + Number(rest[0]);
    } else if (word === 'end') {
      break;
    } else {
      const text = word === 'type' ? raw.replace(/^\s*type\s/, '') : null;
      actions.push({ word, args: rest, text, gap: waited === null ? pace : waited, line: index + 1 });
      waited = null;
    }
  }
  return { actions, tail: waited === null ? pace : waited };
}

function scriptArgs(file) {
  const m = /^# args:(.*)$/m.exec(fs.readFileSync(file, 'utf8'));
  return m ? m[1].trim().split(/\s+/).filter(Boolean) : [];
}

// Snapshots: 8-bit palette PNGs whose indexes are the colour numbers.

function readPalettePng(file) {
  const data = fs.readFileSync(file);
  let at = 8;
  let width = 0, height = 0;
  let palette = null;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[9] !== 3) throw new Error(`${file} is no 8-bit palette PNG`);
    } else if (type === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < body.length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const pixels = new Uint8Array(width * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (width + 1)];
    const row = raw.subarray(y * (width + 1) + 1, (y + 1) * (width + 1));
    for (let x = 0; x < width; x++) {
      const a = x > 0 ? pixels[y * width + x - 1] : 0;
      const b = y > 0 ? pixels[(y - 1) * width + x] : 0;
      const c = x > 0 && y > 0 ? pixels[(y - 1) * width + x - 1] : 0;
      let v = row[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * width + x] = v & 255;
    }
  }
  return { width, height, palette, pixels };
}

function writePalettePng(file, pixels, palette) {
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])) >>> 0, 0);
    return Buffer.concat([head, body, crc]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(Width, 0);
  ihdr.writeUInt32BE(Height, 4);
  ihdr.set([8, 3, 0, 0, 0], 8);
  const raw = Buffer.alloc((Width + 1) * Height);
  for (let y = 0; y < Height; y++) raw.set(pixels.subarray(y * Width, (y + 1) * Width), y * (Width + 1) + 1);
  fs.writeFileSync(file, Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
    chunk('PLTE', Buffer.from(palette.flat())), chunk('IDAT', zlib.deflateSync(raw)), chunk('IEND', Buffer.alloc(0)),
  ]));
}

function crc32(bytes) {
  let crc = ~0;
  for (const b of bytes) {
    crc ^= b;
    for (let k = 0; k < 8; k++) crc = (crc >>> 1) ^ (0xEDB88320 & -(crc & 1));
  }
  return ~crc;
}

// zar-script

// The page keeps its unsaved work in its storage as zar-script does in its state folder.
function runZarScript(dir) {
  const runs = scripts.map((script) => {
    const r = childProcess.spawnSync(zarScript, ['--out', 'shots', '--state', 'state', script, '--', ...scriptArgs(script)],
                                     { cwd: dir, encoding: 'latin1' });
    if (r.error) throw r.error;
    // Each script's design and picture as it left them, for the page's to be compared with.
    const files = {};
    for (const name of ['plan.rzv', 'plan.pcx']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) files[name] = fs.readFileSync(file);
    }
    return { code: r.status, stdout: r.stdout, files };
  });
  check(runs.map((r) => r.code).join() === '3,0,3,3', 'zar-script runs the scripts, the second to its quit',
        `exit codes ${runs.map((r) => r.code)}`);
  return runs;
}

// The page

function serve(dir) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(dir, path.normalize(name));
    fs.readFile(file, (error, body) => {
      if (error || !file.startsWith(dir + path.sep)) {
        res.writeHead(404);
        res.end();
        return;
      }
      res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                           'Cache-Control': 'no-store' });
      res.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.ZAR_CHROMIUM) return process.env.ZAR_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch (e) { /* not here */ }
    }
  }
  throw new Error('no chromium on PATH (or set ZAR_CHROMIUM)');
}

const status = (page) => page.evaluate(() => Module.zarPage.status());

async function waitFor(page, what, test, limitMs = SettleLimitMs) {
  const start = Date.now();
  for (;;) {
    const s = await status(page);
    if (test(s)) return s;
    if (Date.now() - start > limitMs) throw new Error(`${what}: still ${JSON.stringify(s)}`);
    await sleep(20);
  }
}

// The program has taken every key and click given to it and the canvas shows the screen.
const settled = (s) => s.keysWaiting === 0 && s.presses[0] === 0 && s.presses[1] === 0 && !s.frameRequested;

async function openPage(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.zarPage && Module.calledRun);
  await waitFor(page, 'the page starting', (s) => s.framesDrawn > 0 && settled(s));
}

async function canvasPoint(page, x, y) {
  const { box, placement } = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { box: { left: r.left, top: r.top }, placement: Module.zarPage.status().placement };
  });
  const f = Math.max(placement.factor, 1);
  return [box.left + placement.x + x * f + f / 2, box.top + placement.y + y * f + f / 2];
}

function keyName(name) {
  const named = { enter: 'Enter', esc: 'Escape', tab: 'Tab', backspace: 'Backspace', space: 'Space' };
  if (named[name]) return named[name];
  if (/^f([1-9]|10)$/.test(name)) return name.toUpperCase();
  const alt = /^alt\+([a-z])$/.exec(name);
  if (alt) return `Alt+Key${alt[1].toUpperCase()}`;
  if ([...name].length === 1) return name === ' ' ? 'Space' : name;
  throw new Error(`key ${name} has no key of the page`);
}

// Czech letters as a Czech keyboard types them: a key down whose `key` is the letter, at
// the letter's place on that layout. Playwright's keyboard knows the US layout only.
const CzechPlaces = { 'ě': 'Digit2', 'š': 'Digit3', 'č': 'Digit4', 'ř': 'Digit5', 'ž': 'Digit6', 'ý': 'Digit7',
                      'á': 'Digit8', 'í': 'Digit9', 'é': 'Digit0', 'ú': 'BracketLeft', 'ů': 'Semicolon' };

async function typeCharacter(page, ch) {
  if (!(ch in CzechPlaces)) return page.keyboard.press(keyName(ch));
  const cdp = await page.context().newCDPSession(page);
  const key = { key: ch, code: CzechPlaces[ch] };
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', text: ch, unmodifiedText: ch, ...key });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  await cdp.detach();
}

async function perform(page, action) {
  const button = (name) => ({ left: 'left', right: 'right' })[name];
  switch (action.word) {
    case 'key':
      await page.keyboard.press(keyName(action.args.join(' ')));
      break;
    case 'type':
      for (const ch of action.text) await typeCharacter(page, ch);
      break;
    case 'move':
      await page.mouse.move(...await canvasPoint(page, Number(action.args[0]), Number(action.args[1])));
      break;
    case 'down':
    case 'up':
      await page.mouse[action.word]({ button: button(action.args[0]) });
      break;
    case 'click':
      await page.mouse.move(...await canvasPoint(page, Number(action.args[1]), Number(action.args[2])));
      await page.mouse.down({ button: button(action.args[0]) });
      await sleep(50);
      await page.mouse.up({ button: button(action.args[0]) });
      break;
    default:
      throw new Error(`line ${action.line}: ${action.word} is not run by the page test`);
  }
}

// The canvas, read back at factor f and turned into colour numbers by the palette.
async function canvasColours(page, palette) {
  return Buffer.from(await page.evaluate((palette) => {
    const canvas = document.getElementById('screen');
    const { placement: p } = Module.zarPage.status();
    const f = p.factor;
    const rgba = canvas.getContext('2d').getImageData(p.x, p.y, 640 * f, 480 * f).data;
    const index = new Map(palette.map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i]));
    let out = '';
    for (let y = 0; y < 480 * f; y++) {
      for (let x = 0; x < 640 * f; x++) {
        const at = 4 * (y * 640 * f + x);
        const colour = index.get((rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2]);
        out += colour === undefined ? 'x' : colour.toString(16);
      }
    }
    return out;
  }, palette), 'latin1');
}

// The arrow covers at most this box from the pointer's pixel.
const ArrowBox = { w: 11, h: 17 };

function differences(expected, actual, skip) {
  const where = [];
  let count = 0;
  for (let i = 0; i < Width * Height; i++) {
    const x = i % Width, y = Math.floor(i / Width);
    if (skip && skip(x, y)) continue;
    if (expected[i] !== actual[i]) {
      if (where.length < 5) where.push(`(${x}, ${y}) ${actual[i]} for ${expected[i]}`);
      count++;
    }
  }
  return count ? `${count} pixels differ, e.g. ${where.join(', ')}` : '';
}

async function compareSnap(page, name, shots, work) {
  const snap = readPalettePng(path.join(shots, `${name}.png`));
  const screen = Uint8Array.from(await page.evaluate(() => Module.zarPage.screen()));
  const diff = differences(snap.pixels, screen);
  if (!check(!diff, `snap ${name}: the page's screen is zar-script's`, diff))
    writePalettePng(path.join(work, `${name}-page.png`), screen, snap.palette);

  const s = await status(page);
  const letters = await canvasColours(page, snap.palette);
  const shown = Uint8Array.from(letters, (c) => (c === 120 ? 255 : parseInt(String.fromCharCode(c), 16)));
  const underArrow = (x, y) => s.arrowShown && x >= s.pointer[0] && x < s.pointer[0] + ArrowBox.w &&
                               y >= s.pointer[1] && y < s.pointer[1] + ArrowBox.h;
  check(s.placement.factor === 1 && !differences(snap.pixels, shown, underArrow),
        `snap ${name}: the canvas shows it, the arrow aside`, differences(snap.pixels, shown, underArrow));
}

async function runScript(page, file, shots, work) {
  const { actions, tail } = parseScript(file);
  for (const action of actions) {
    await sleep(action.gap);
    await waitFor(page, `line ${action.line} (${action.word})`, settled);
    if (action.word === 'snap') await compareSnap(page, action.args[0], shots, work);
    else await perform(page, action);
  }
  await sleep(tail);
}

// At twice the size, whether every screen pixel is a 2 x 2 block of the canvas, but for
// those under the arrow.
async function blocksWrong(page, screen, palette) {
  const s = await status(page);
  const letters = await canvasColours(page, palette);
  let wrong = 0;
  for (let y = 0; y < 960; y++) {
    for (let x = 0; x < 1280; x++) {
      const sx = x >> 1, sy = y >> 1;
      if (s.arrowShown && sx >= s.pointer[0] && sx < s.pointer[0] + ArrowBox.w && sy >= s.pointer[1] &&
          sy < s.pointer[1] + ArrowBox.h) continue;
      if (letters[y * 1280 + x] !== screen[sy * Width + sx].toString(16).charCodeAt(0)) wrong++;
    }
  }
  return wrong;
}

// Twice the size: every screen pixel a 2 x 2 block, black around, the pointer mapped back.
async function checkScaling(page, screen, palette) {
  await page.setViewportSize({ width: 1500, height: 1100 });
  await waitFor(page, 'the larger canvas', (s) => s.placement.factor === 2 && settled(s));
  const wrong = await blocksWrong(page, screen, palette);
  check(wrong === 0, 'at twice the size every screen pixel is a 2 x 2 block', `${wrong} pixels wrong`);
  const border = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const { placement: p } = Module.zarPage.status();
    const c = canvas.getContext('2d');
    const strips = [[0, 0, canvas.width, p.y], [0, p.y + 960, canvas.width, canvas.height - p.y - 960],
                    [0, 0, p.x, canvas.height], [p.x + 1280, 0, canvas.width - p.x - 1280, canvas.height]];
    let lit = 0, area = 0;
    for (const [x, y, w, h] of strips) {
      if (w <= 0 || h <= 0) continue;
      const d = c.getImageData(x, y, w, h).data;
      area += w * h;
      for (let i = 0; i < d.length; i += 4) if (d[i] || d[i + 1] || d[i + 2]) lit++;
    }
    return { lit, area };
  });
  check(border.area > 0 && border.lit === 0, 'the borders around the scaled screen are black', JSON.stringify(border));
  const targets = [[0, 0], [639, 479], [123, 45], [320, 240]];
  for (const [x, y] of targets) {
    await page.mouse.move(...await canvasPoint(page, x, y));
    const at = await waitFor(page, 'the pointer', (s) => settled(s));
    check(at.pointer[0] === x && at.pointer[1] === y, `the canvas point over screen pixel (${x}, ${y}) maps to it`,
          `got ${at.pointer}`);
  }
  const after = await blocksWrong(page, screen, palette);
  check(after === 0, 'at twice the size the arrow\'s moves leave the screen as it was', `${after} pixels wrong`);
  await page.setViewportSize({ width: 800, height: 620 });
  await waitFor(page, 'the canvas back at its size', (s) => s.placement.factor === 1 && settled(s));
}

// Runs in the page before its own scripts: counts the timers it sets, leaving them as
// they are.
function countTimers() {
  window.zarTimersSet = 0;
  const setTimeoutOfPage = window.setTimeout;
  window.setTimeout = function(...args) {
    window.zarTimersSet++;
    return setTimeoutOfPage.apply(this, args);
  };
}

// While the user does nothing the program sleeps until input, with no timer: for a
// second it sets no timer, begins no wait and makes no poll.
async function checkAsleep(page, what) {
  const look = () => Promise.all([status(page), page.evaluate(() => window.zarTimersSet)]);
  await sleep(500);
  const [before, timersBefore] = await look();
  await sleep(1000);
  const [after, timersAfter] = await look();
  const timers = timersAfter - timersBefore, waits = after.waits - before.waits, polls = after.polls - before.polls;
  check(timers === 0 && waits === 0 && polls === 0, `${what} sleeps until input`,
        `${timers} timers, ${waits} waits, ${polls} polls in 1 s`);
}

// Moving the arrow puts only its old and its new place on the canvas.
async function checkArrowMove(page) {
  await page.mouse.move(...await canvasPoint(page, 400, 300));
  await waitFor(page, 'the pointer at (400, 300)', (s) => settled(s) && s.pointer[0] === 400);
  await page.mouse.move(...await canvasPoint(page, 404, 303));
  const s = await waitFor(page, 'the pointer at (404, 303)', (s) => settled(s) && s.pointer[0] === 404);
  check(s.pixelsPut > 0 && s.pixelsPut <= 2 * ArrowBox.w * ArrowBox.h,
        'moving the arrow puts only its two places on the canvas', `${s.pixelsPut} pixels put`);
}

// The tab's icon against the theme's 16-pixel icon: a PNG the page made, whose every
// 4 x 4 square is one pixel of the theme's. Both are read by the browser; '' when equal.
async function iconDifferences(page, themeIcon) {
  return page.evaluate(async (theme) => {
    const link = document.querySelector('link[rel="icon"]');
    if (!link || !link.href.startsWith('data:image/png;base64,')) return `the icon is ${link && link.href.slice(0, 40)}`;
    const read = async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { size: image.width, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const icon = await read(link.href);
    const art = await read(`data:image/png;base64,${theme}`);
    if (icon.size !== 64 || art.size !== 16) return `the icon is ${icon.size} pixels, the theme's ${art.size}`;
    let wrong = 0;
    for (let y = 0; y < 64; y++) {
      for (let x = 0; x < 64; x++) {
        const at = 4 * (y * 64 + x), from = 4 * ((y >> 2) * 16 + (x >> 2));
        if ([0, 1, 2, 3].some((k) => icon.data[at + k] !== art.data[from + k])) wrong++;
      }
    }
    return wrong ? `${wrong} pixels differ` : '';
  }, fs.readFileSync(themeIcon).toString('base64'));
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zar-page-test-'));
  const runs = runZarScript(work);
  const shots = path.join(work, 'shots');
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/?arg=-n`;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  const problems = [];
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 620 }, deviceScaleFactor: 1,
                                               acceptDownloads: true });
    await context.addInitScript(countTimers);
    const watched = (p) => {
      p.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
      // The page's own warnings begin with "ZAR:"; the browser's hints are no fault.
      p.on('console', (m) => {
        if (m.type() === 'error' || (m.type() === 'warning' && m.text().startsWith('ZAR:'))) problems.push(m.text());
      });
      return p;
    };
    const page = watched(await context.newPage());

    await openPage(page, url);
    check(await page.evaluate(() => getComputedStyle(document.getElementById('screen')).cursor) === 'none',
          'the program draws its own arrow: the page\'s pointer is hidden over the canvas');
    const iconDiff = await iconDifferences(page, path.join(path.dirname(zarScript), 'icons', '16x16', 'zar.png'));
    check(!iconDiff, 'the page\'s icon is the art the native build draws for the icon theme', iconDiff);
    await runScript(page, scripts[0], shots, work);
    await page.evaluate(() => Module.zarPage.synced());
    const saved = await page.evaluate(() => Array.from(Module.zarPage.readFile('plan.rzv') || []));
    check(Buffer.from(saved).equals(runs[0].files['plan.rzv']),
          'the saved design is byte for byte the one zar-script saves');

    const idle = (await status(page)).framesDrawn;
    await sleep(1000);
    check((await status(page)).framesDrawn === idle, 'nothing is drawn while nothing changes');
    const palette = readPalettePng(path.join(shots, 'saved.png')).palette;
    await checkScaling(page, Uint8Array.from(await page.evaluate(() => Module.zarPage.screen())), palette);
    await checkArrowMove(page);
    await checkAsleep(page, 'the main loop');
    await page.keyboard.press('Alt+KeyK');
    await waitFor(page, 'the quit question', settled);
    await checkAsleep(page, 'a box waiting for its answer');
    await page.keyboard.press('Escape');

    await openPage(page, url);
    check((await page.evaluate(() => Module.zarPage.files())).join() === 'plan.rzv',
          'after loading the page again the design is still in the browser');
    await runScript(page, scripts[1], shots, work);
    await page.waitForSelector('#ended', { timeout: SettleLimitMs });
    const ended = await page.evaluate(() => ({ text: document.getElementById('ended').textContent,
                                               canvas: !!document.getElementById('screen') }));
    check(ended.text === runs[1].stdout.trimEnd() && !ended.canvas, 'quitting shows the quit lines in place of the canvas',
          JSON.stringify(ended.text));
    const picture = runs[1].files['plan.pcx'];
    const written = await page.evaluate(() => Array.from(Module.zarPage.readFile('plan.pcx') || []));
    check(Buffer.from(written).equals(picture), 'the picture is byte for byte the one zar-script writes');

    // The two controls: a design from the disk into the folder, and a file of the folder to the disk.
    const design = runs[1].files['plan.rzv'];
    await page.setInputFiles('#load', { name: 'Nahraný.RZV', mimeType: 'application/octet-stream', buffer: design });
    await page.waitForFunction(() => Module.zarPage.files().includes('Nahraný.rzv'));
    await page.evaluate(() => Module.zarPage.synced());
    await page.setInputFiles('#load', { name: 'obrázek.png', mimeType: 'image/png', buffer: Buffer.alloc(4) });
    await page.waitForFunction(() => /jen návrh/.test(document.getElementById('message').textContent));
    check((await page.evaluate(() => Module.zarPage.files())).join() === 'Nahraný.rzv,plan.pcx,plan.rzv',
          'a design loaded from the disk joins the folder, anything else is refused');
    for (const [name, bytes] of [['plan.rzv', design], ['plan.pcx', picture]]) {
      await page.selectOption('#files', name);
      const [download] = await Promise.all([page.waitForEvent('download'), page.click('#download')]);
      const fetched = fs.readFileSync(await download.path());
      check(download.suggestedFilename() === name && fetched.equals(bytes),
            `the download button gives ${name} as the program wrote it`);
    }
    await openPage(page, url);
    check((await page.evaluate(() => Module.zarPage.files())).join() === 'Nahraný.rzv,plan.pcx,plan.rzv',
          'a loaded design is kept in the browser too');

    // Keys that mean something to the program are kept from the browser (F5 would reload
    // the page, Alt+F open its menu); the others stay the browser's.
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (e) => {
        if (!/^(Alt|Control|Shift)/.test(e.code)) window.keysSeen.push(`${e.code} ${e.defaultPrevented}`);
      });
    });
    for (const key of ['F5', 'F1', 'Escape', 'Alt+KeyF', 'Control+KeyR', 'ArrowLeft', 'F12']) await page.keyboard.press(key);
    const seen = await page.evaluate(() => window.keysSeen.join(', '));
    check(seen === 'F5 true, F1 true, Escape true, KeyF true, KeyR true, ArrowLeft false, F12 false',
          'the program\'s keys are kept from the browser, the others are not', seen);

    // The about box's frames run on their own clock: the polls between its delays answer
    // at once, so that it waits only in its delays.
    await page.goto(url.replace('?arg=-n', ''));
    await page.waitForFunction(() => window.Module && Module.zarPage && Module.calledRun);
    await waitFor(page, 'the about box', (s) => s.framesDrawn > 0 && s.delays > 0);
    const first = await status(page);
    await sleep(1000);
    const last = await status(page);
    const delays = last.delays - first.delays, waits = last.waits - first.waits;
    check(delays >= 30 && waits <= delays + 1, 'the about box waits only in its delays',
          `${delays} delays, ${waits} waits in 1 s`);

    // A refused command line: the program's reason in place of the canvas, as the window's
    // program (beside zar-script) gives it on a terminal.
    const refused = childProcess.spawnSync(path.join(path.dirname(zarScript), 'zar'), ['--bogus'], { encoding: 'utf8' });
    await page.goto(url.replace('arg=-n', 'arg=--bogus'));
    await page.waitForSelector('#ended', { timeout: SettleLimitMs });
    const said = await page.evaluate(() => document.getElementById('ended').textContent);
    check(refused.status === 2 && said !== '' && said === (refused.stdout + refused.stderr).trimEnd(),
          'a refused command line says why in place of the canvas', JSON.stringify(said));

    // The title names the design and marks it unsaved; the changes outlast the page.
    await openPage(page, url);
    check(await page.title() === '(nový návrh) – ZAR', 'the page\'s title names no design at first', await page.title());
    await openPage(page, `${url}&arg=plan.rzv`);
    check(await page.title() === 'plan.rzv – ZAR', 'the page\'s title names the design opened', await page.title());
    await runScript(page, scripts[2], shots, work);
    check(await page.title() === 'plan.rzv * – ZAR', 'the page\'s title marks the unsaved changes', await page.title());
    await page.evaluate(() => Module.zarPage.synced());
    // Loaded again, the page asks; closed unanswered, a new one asks again.
    await openPage(page, url);
    await compareSnap(page, 'restore-question', shots, work);
    await page.close();
    const next = watched(await context.newPage());
    await openPage(next, url);
    await runScript(next, scripts[3], shots, work);
    check(await next.title() === 'plan.rzv – ZAR', 'the changes given back and saved, the mark is gone', await next.title());
    await next.evaluate(() => Module.zarPage.synced());
    const again = await next.evaluate(() => Array.from(Module.zarPage.readFile('plan.rzv') || []));
    check(Buffer.from(again).equals(runs[3].files['plan.rzv']) && !Buffer.from(again).equals(runs[1].files['plan.rzv']),
          'the design given back is saved byte for byte as zar-script saves it');
  } finally {
    await browser.close();
    server.close();
  }
  check(problems.length === 0, 'the page reported no error', problems.join(' | '));
  if (failed === 0) fs.rmSync(work, { recursive: true, force: true });
  else console.log(`the page's screens and zar-script's snapshots are in ${work}`);
}

main().catch((error) => {
  failed++;
  console.log(`FAIL - ${error.stack || error}`);
}).finally(() => {
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
});
