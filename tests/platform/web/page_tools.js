// What the page's tests in the real browser share: scripts read as zar-script reads
// them, its snapshots, a server for the page, Chromium, and the page driven by a script
// with every snapshot compared, on the program's screen and on the canvas.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const Width = 640;
const Height = 480;
const DefaultPace = 400;
// How long the program may take to take an action's input before the test gives up.
const SettleLimitMs = 15000;
// What Chromium is started with: nothing of its own that runs meanwhile.
const ChromiumArgs = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync'];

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

const failures = () => failed;

// Ends a test program: the count, and its exit code.
function finish(error) {
  if (error) {
    failed++;
    console.log(`FAIL - ${error.stack || error}`);
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
  return failed;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A test program's arguments, PAGE_DIR ZAR_SCRIPT NODE_MODULES, and playwright's
// Chromium from the last; without them the usage, and exit code 2.
function testArgs(name) {
  const [pageDir, zarScript, nodeModules] = process.argv.slice(2).map((p) => p && path.resolve(p));
  if (!nodeModules) {
    console.error(`usage: node ${name} PAGE_DIR ZAR_SCRIPT NODE_MODULES`);
    process.exit(2);
  }
  const { chromium } = require(path.join(nodeModules, 'playwright-core'));
  return { pageDir, zarScript, chromium };
}

// The end of a test program: its folder removed, or kept and named for a look after a
// failure.
function finishWork(work) {
  if (failed === 0) fs.rmSync(work, { recursive: true, force: true });
  else console.log(`the page's screens and zar-script's snapshots are in ${work}`);
}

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

// zar-script running the script in `dir`, its snapshots into dir/shots and, with
// `state`, its unsaved work into that folder; its exit code and what it printed.
function runZarScript(zarScript, dir, script, { state = null } = {}) {
  const r = childProcess.spawnSync(zarScript, ['--out', 'shots', ...(state ? ['--state', state] : []), script, '--',
                                               ...scriptArgs(script)], { cwd: dir, encoding: 'latin1' });
  if (r.error) throw r.error;
  return { code: r.status, stdout: r.stdout };
}

// Snapshots: 8-bit palette PNGs whose indexes are the colour numbers.

// An 8-bit PNG of palette indexes (one byte a pixel), RGB (three) or RGBA (four), from a
// file or its bytes: its pixels' bytes row by row, unfiltered.
function readPng(source) {
  const data = Buffer.isBuffer(source) ? source : fs.readFileSync(source);
  const bytesPer = { 3: 1, 2: 3, 6: 4 };
  let at = 8;
  let width = 0, height = 0, bpp = 0;
  let palette = null;
  const idat = [];
  while (at < data.length) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      bpp = bytesPer[body[9]];
      if (body[8] !== 8 || !bpp || body[12] !== 0) throw new Error('no 8-bit PNG of a kind read here');
    } else if (type === 'PLTE') {
      palette = [];
      for (let i = 0; i + 2 < body.length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    } else if (type === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const pixels = new Uint8Array(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? pixels[y * stride + i - bpp] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y > 0 ? pixels[(y - 1) * stride + i - bpp] : 0;
      let v = row[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[y * stride + i] = v & 255;
    }
  }
  return { width, height, bpp, palette, pixels };
}

// A snapshot: 8-bit palette PNG whose indexes are the colour numbers.
function readPalettePng(file) {
  const png = readPng(file);
  if (png.bpp !== 1 || !png.palette) throw new Error(`${file} is no 8-bit palette PNG`);
  return png;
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

// The page

// The page's files over HTTP on a port of the loopback (any free one, or `port`); `edit`
// may change a file's bytes as they are served, as a new build would, and `pages` adds
// pages of HTML by their paths.
function serve(dir, { port = 0, edit = (name, body) => body, pages = {} } = {}) {
  const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((req, res) => {
    let name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    if (Object.hasOwn(pages, name)) {
      res.writeHead(200, { 'Content-Type': types['.html'] });
      res.end(pages[name]);
      return;
    }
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
      res.end(edit(name, body));
    });
  });
  // Stopping ends the connections the browser keeps open too, as a server that is gone.
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  server.stop = () => new Promise((resolve) => {
    server.close(() => resolve());
    sockets.forEach((socket) => socket.destroy());
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// Chromium as the tests and benches start it, headless; `extra` adds to it.
const launchOptions = (extra = {}) => ({ executablePath: findChromium(), headless: true, args: ChromiumArgs, ...extra });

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

// Waits until the program runs in the page; with `field`, until its status has that
// field set too, whose value it gives.
async function pageReady(page, field = null, options = {}) {
  const ready = await page.waitForFunction((field) => window.Module && Module.zarPage && Module.calledRun &&
                                                      (!field || Module.zarPage.status()[field]), field, options);
  return ready.jsonValue();
}

// The page loaded from `url`, its program running.
async function loadPage(page, url) {
  await page.goto(url);
  await pageReady(page);
}

async function openPage(page, url) {
  await loadPage(page, url);
  await waitFor(page, 'the page starting', (s) => s.framesDrawn > 0 && settled(s));
}

// Collects the page's own errors, and its warnings beginning with "ZAR:", into
// `problems`; the browser's hints are no fault.
function watch(page, problems = []) {
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('console', (m) => {
    if (m.type() === 'error' || (m.type() === 'warning' && m.text().startsWith('ZAR:'))) problems.push(m.text());
  });
  return problems;
}

// Where the canvas stands on the page and its size there, its own pixels, whether the
// legend shows, and the device's pixels to a page pixel.
const canvasBox = (page) => page.evaluate(() => {
  const c = document.getElementById('screen');
  const r = c.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height, pixels: [c.width, c.height],
           legend: !document.getElementById('legend').hidden, ratio: window.devicePixelRatio };
});

// A screenshot of the canvas in the box, in the device's pixels, read as a PNG.
async function canvasShot(page, box, options = {}) {
  return readPng(await page.screenshot({ clip: { x: box.left, y: box.top, width: box.width, height: box.height },
                                         scale: 'device', ...options }));
}

// A picture given to the control that loads designs: refused, with a message.
async function refusedUpload(page, name) {
  await page.setInputFiles('#load', { name, mimeType: 'image/png', buffer: Buffer.alloc(4) });
  await page.waitForFunction(() => /jen návrh/.test(document.getElementById('message').textContent));
}

// The point of the page at the centre of screen pixel (x, y), at whatever size the
// canvas is shown.
async function canvasPoint(page, x, y) {
  const box = await canvasBox(page);
  return [box.left + (x + 0.5) * box.width / Width, box.top + (y + 0.5) * box.height / Height];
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

// The canvas read back at its factor: each screen pixel's colour number (255 for a colour
// of no number), and how many canvas pixels differ from the first of their screen
// pixel's square.
async function canvasScreen(page, palette) {
  const { letters, mixed } = await page.evaluate(([palette, width, height]) => {
    const canvas = document.getElementById('screen');
    const { placement: p } = Module.zarPage.status();
    const f = p.factor;
    const rgba = canvas.getContext('2d').getImageData(p.x, p.y, width * f, height * f).data;
    const index = new Map(palette.map((c, i) => [(c[0] << 16) | (c[1] << 8) | c[2], i]));
    const colourAt = (x, y) => {
      const at = 4 * (y * width * f + x);
      return (rgba[at] << 16) | (rgba[at + 1] << 8) | rgba[at + 2];
    };
    let out = '', mixed = 0;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const colour = colourAt(x * f, y * f);
        for (let dy = 0; dy < f; dy++) for (let dx = 0; dx < f; dx++) if (colourAt(x * f + dx, y * f + dy) !== colour) mixed++;
        const n = index.get(colour);
        out += n === undefined ? 'x' : n.toString(16);
      }
    }
    return { letters: out, mixed };
  }, [palette, Width, Height]);
  return { colours: Uint8Array.from(letters, (c) => (c === 'x' ? 255 : parseInt(c, 16))), mixed };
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
  const shown = await canvasScreen(page, snap.palette);
  const underArrow = (x, y) => s.arrowShown && x >= s.pointer[0] && x < s.pointer[0] + ArrowBox.w &&
                               y >= s.pointer[1] && y < s.pointer[1] + ArrowBox.h;
  const shownDiff = differences(snap.pixels, shown.colours, underArrow);
  check(shown.mixed === 0 && !shownDiff, `snap ${name}: the canvas shows it, the arrow aside`,
        `${shown.mixed} canvas pixels unlike their square; ${shownDiff}`);
}

// Runs a script's actions in the page, each once the program has taken the one before
// and the gap before it has passed; `act` performs an input action (perform: the
// mouse and the keyboard).
async function runScript(page, file, shots, work, act = perform) {
  const { actions, tail } = parseScript(file);
  for (const action of actions) {
    await sleep(action.gap);
    await waitFor(page, `line ${action.line} (${action.word})`, settled);
    if (action.word === 'snap') await compareSnap(page, action.args[0], shots, work);
    else await act(page, action);
  }
  await sleep(tail);
}

module.exports = {
  Width, Height, SettleLimitMs, ChromiumArgs, ArrowBox, check, failures, finish, sleep, testArgs, finishWork,
  parseScript, scriptArgs, runZarScript, readPng, readPalettePng, writePalettePng, serve, launchOptions, findChromium,
  status, waitFor, settled, pageReady, loadPage, openPage, watch, canvasBox, canvasShot, refusedUpload, canvasPoint,
  keyName, typeCharacter, perform, canvasScreen, differences, compareSnap, runScript,
};
