// The page on the screens people plan rooms on, in the real browser: Debian's Chromium,
// driven by playwright-core, against zar-script's snapshots of the same scripts.
// - A laptop's 1366 x 657 with the mouse, a 125 % full-HD laptop's 1536 x 740 and a
//   tablet's 1024 x 768 by touch: the canvas fills the largest 4:3 area of its place,
//   read back at its factor every screen pixel is one colour, on the screen one pixel
//   wide lines neither vanish nor double, the pointer maps to the pixel under it, and
//   neither the controls nor a message change the canvas; a message goes after a while.
//   Where the area is a whole factor, at 100 % and at 125 %, the page shows exactly the
//   canvas's pixels.
// - touch.script by touch: each right click a press held still, on the tablet a tap of
//   two fingers, left clicks taps, the drag one finger with a second tapped to turn the
//   piece, and the sizes and the name typed on the on-screen keyboard, which shows only
//   while a field takes text: every snapshot zar-script's.
// - The keys the README lists as kept are kept from the browser, the others are not.
// - Installable, and offline: after one visit with page-1.script, the server stopped,
//   the page loads again and page-2.script opens the design and works as zar-script;
//   a new build, once served, takes over when asked and its cache replaces the old.
// Usage: node page_devices_test.js PAGE_DIR ZAR_SCRIPT NODE_MODULES
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const tools = require('./page_tools');

const { Width, Height, check, sleep, status, waitFor, settled, openPage, watch, canvasBox, canvasPoint, runScript } = tools;

const { pageDir, zarScript, chromium } = tools.testArgs('page_devices_test.js');

const script = (name) => path.join(__dirname, name);
// The page's own layout: the controls' height (index.html) and the legend's width
// (zar-page.js).
const ControlsHeight = 36;
const LegendWidth = 260;
const MessageMs = 6000;

// Each script in a directory of its own, or several in one, as the page runs them.
function runZarScripts(dir, names) {
  fs.mkdirSync(dir, { recursive: true });
  return names.map((name) => tools.runZarScript(zarScript, dir, script(name)));
}

// Fingers

// Touches through the browser's own touch input, as a touch screen gives them: a finger
// put down or moved sends every finger down; one lifted is the end of that one alone.
class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
    this.down = new Map();
  }

  async send(type, points = this.down) {
    const touchPoints = [...points].map(([id, p]) => ({ id, x: p[0], y: p[1], radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async put(id, at) {
    this.down.set(id, at);
    await this.send('touchStart');
  }

  async move(id, at) {
    this.down.set(id, at);
    await this.send('touchMove');
  }

  async lift(id) {
    const at = this.down.get(id);
    this.down.delete(id);
    await this.send('touchEnd', new Map([[id, at]]));
  }
}

// A second finger beside the first, on the canvas.
const beside = (at) => [at[0] > 200 ? at[0] - 60 : at[0] + 60, at[1] + 20];

// Performs the script's input by touch, `right` clicks as 'held' or 'two' fingers. A
// finger put down by "down left" touches once the next action comes, so that it is not
// held still for that action's gap, as long as a press that is to be the right button.
function touchActions(cdp, right) {
  const fingers = new Fingers(cdp);
  let pointer = [0, 0];
  let putting = false;
  const touchDown = async () => {
    if (!putting) return;
    putting = false;
    await fingers.put(0, pointer);
  };
  const at = (page, action) => canvasPoint(page, Number(action.args[1]), Number(action.args[2]));
  return async (page, action) => {
    const button = action.args[0];
    if (action.word === 'down' && button === 'left') {
      putting = true;
      return;
    }
    await touchDown();
    if (action.word === 'click' && button === 'left') {
      pointer = await at(page, action);
      await fingers.put(0, pointer);
      await sleep(60);
      await fingers.lift(0);
    } else if (action.word === 'click' && button === 'right') {
      pointer = await at(page, action);
      const signs = (await status(page)).touchSigns;
      if (right === 'held') {
        await fingers.put(0, pointer);
        await sleep(650);
        await fingers.lift(0);
      } else {
        fingers.down.set(0, pointer);
        await fingers.put(1, beside(pointer));
        await sleep(80);
        fingers.down.clear();
        await fingers.send('touchEnd', []);
      }
      check((await status(page)).touchSigns === signs + 1 &&
            await page.evaluate(() => document.querySelectorAll('.zar-touch-sign').length === 1),
            `line ${action.line}: the page shows it took the right button (${right})`);
    } else if (action.word === 'move') {
      pointer = await canvasPoint(page, Number(action.args[0]), Number(action.args[1]));
      if (fingers.down.has(0)) await fingers.move(0, pointer);
    } else if (action.word === 'up') {
      await fingers.lift(button === 'left' ? 0 : 1);
    } else if (action.word === 'down') {
      await fingers.put(1, beside(pointer));
    } else if (action.word === 'type') {
      await typeOnScreen(page, action);
    } else {
      await tools.perform(page, action);  // keys, from a keyboard beside the tablet
    }
  };
}

// While a field takes text the keyboard control shows and brings up the input; what
// is put in it arrives as typed and leaves it empty.
async function typeOnScreen(page, action) {
  const s = await status(page);
  const control = await page.evaluate(() => !document.getElementById('keyboard').hidden);
  check(s.textEntry !== 0 && control, `line ${action.line}: the on-screen keyboard is offered while a field takes text`,
        `text entry ${s.textEntry}, control shown ${control}`);
  const focused = () => page.evaluate(() => document.activeElement === document.getElementById('typing'));
  if (!await focused()) await page.tap('#keyboard');
  check(await focused() && await page.evaluate(() => document.getElementById('typing').inputMode) ===
        (s.textEntry === 1 ? 'numeric' : 'text'), `line ${action.line}: it brings up the input, for digits or letters`);
  await page.keyboard.insertText(action.text);
  const left = await page.evaluate(() => document.getElementById('typing').value);
  check(left === '', `line ${action.line}: "${action.text}" goes to the program, none stays in the input`, left);
}

// The screen on the page

// What the layout should be for a viewport: the place under the controls, the legend
// where it costs the canvas nothing, the largest 4:3 area on whole device pixels.
function expectedLayout(viewport, ratio) {
  const w = viewport.width, h = viewport.height - ControlsHeight;
  const legend = w - LegendWidth >= h * 4 / 3;
  const device = Math.floor(Math.min((w - (legend ? LegendWidth : 0)) * ratio, h * ratio * 4 / 3) / 4) * 4;
  return { legend, width: device / ratio, height: device * 3 / 4 / ratio, factor: Math.max(1, Math.ceil(device / Width - 1 / 64)) };
}

// `canvas`: the layout worked out by hand for the viewport, which the formula must give too.
async function checkLayout(page, viewport, canvas, what) {
  const box = await canvasBox(page);
  const want = expectedLayout(viewport, box.ratio);
  const s = await status(page);
  const onDevice = (v) => Math.abs(v * box.ratio - Math.round(v * box.ratio)) < 0.02;
  const fills = (l) => Math.abs(box.width - l.width) < 0.02 && Math.abs(box.height - l.height) < 0.02 && box.legend === l.legend;
  check(fills(want) && fills(canvas),
        `${what}: the canvas fills the largest 4:3 area left ${want.legend ? 'beside the legend' : '(no legend)'}`,
        `${JSON.stringify(box)} for ${JSON.stringify(want)}, worked out ${JSON.stringify(canvas)}`);
  check(onDevice(box.left) && onDevice(box.top) && box.top >= ControlsHeight - 0.02,
        `${what}: it stands on whole device pixels below the controls`, JSON.stringify(box));
  check(s.placement.factor === want.factor && want.factor === canvas.factor && box.pixels[0] === Width * want.factor &&
        box.pixels[1] === Height * want.factor && s.placement.x === 0 && s.placement.y === 0,
        `${what}: it holds the screen at ${want.factor} canvas pixels a screen pixel, the next whole factor up`,
        `${JSON.stringify(s.placement)}, ${box.pixels}`);
}

// The pointer over the centre of a screen pixel, and near its corners, maps to it.
async function checkPointer(page, what) {
  const wrong = [];
  const box = await canvasBox(page);
  const f = box.width / Width;
  for (const [x, y] of [[0, 0], [639, 479], [123, 45], [320, 240], [17, 463]]) {
    for (const [dx, dy] of [[0.5, 0.5], [0.05, 0.05], [0.95, 0.95]]) {
      await page.mouse.move(box.left + (x + dx) * f, box.top + (y + dy) * f);
      const s = await waitFor(page, 'the pointer', settled);
      if (s.pointer[0] !== x || s.pointer[1] !== y) wrong.push(`(${x}+${dx}, ${y}+${dy}) gave ${s.pointer}`);
    }
  }
  check(wrong.length === 0, `${what}: the pointer maps to the screen pixel under it`, wrong.join('; '));
}

// Every screen pixel of a line one pixel wide (lit, the two pixels on each side across
// it black, its neighbours along it of its colour), in a screenshot of the canvas:
// across the line the device's pixels hold as much of its colour as the line is wide
// there, neither none nor twice.
async function checkThinLines(page, palette, what) {
  const screen = Uint8Array.from(await page.evaluate(() => Module.zarPage.screen()));
  const box = await canvasBox(page);
  const shot = await tools.canvasShot(page, box, { animations: 'disabled' });
  const f = shot.width / Width;
  const at = (x, y) => screen[y * Width + x];
  const shotAt = (x, y, c) => shot.pixels[(y * shot.width + x) * shot.bpp + c];
  let lines = 0;
  const off = [];
  for (let y = 2; y < Height - 2; y++) {
    for (let x = 2; x < Width - 2; x++) {
      const colour = at(x, y);
      if (colour === 0) continue;
      const rgb = palette[colour];
      const c = rgb.indexOf(Math.max(...rgb));
      for (const across of [true, false]) {
        const [ax, ay] = across ? [1, 0] : [0, 1];  // the step across the line
        // Nothing lit within two pixels across, on the line's three columns (or rows).
        if ([-2, -1, 1, 2].some((k) => [-1, 0, 1].some((j) => at(x + k * ax + j * ay, y + k * ay + j * ax) !== 0))) continue;
        if (at(x - ay, y - ax) !== colour || at(x + ay, y + ax) !== colour) continue;
        lines++;
        // Across the line on the device row (or column) through its pixel's centre.
        const mid = Math.floor((across ? y : x) * f + f / 2);
        const from = Math.floor((across ? x : y) * f) - 1, to = Math.ceil(((across ? x : y) + 1) * f) + 1;
        let sum = 0;
        for (let d = from; d <= to; d++) sum += (across ? shotAt(d, mid, c) : shotAt(mid, d, c)) / rgb[c];
        if (sum < 0.7 * f || sum > 1.3 * f) off.push(`(${x}, ${y}) ${across ? 'across' : 'down'}: ${sum.toFixed(2)}`);
      }
    }
  }
  check(lines > 100 && off.length === 0, `${what}: on the screen a line one pixel wide is ${f.toFixed(3)} device pixels wide, every time`,
        `${off.length} of ${lines}, e.g. ${off.slice(0, 4).join(', ')}`);
}

// The controls and the status line never change the canvas; a message goes.
async function checkMessage(page, what) {
  const before = await canvasBox(page);
  await tools.refusedUpload(page, 'obrázek s dlouhým jménem, který se do řádku nevejde.png');
  const during = await canvasBox(page);
  const controls = await page.evaluate(() => document.getElementById('controls').getBoundingClientRect().height);
  check(JSON.stringify(before) === JSON.stringify(during) && controls === ControlsHeight,
        `${what}: a message leaves the controls one line and the canvas as it was`, `${JSON.stringify(during)}, ${controls}`);
  await sleep(MessageMs + 500);
  check(await page.evaluate(() => document.getElementById('message').textContent) === '',
        `${what}: the message goes after a few seconds`);
}

// One viewport: touch.script with the mouse, or by touch, and the screen's checks.
async function runViewport(browser, { viewport, ratio, how, canvas }, shots, work) {
  const what = `${viewport.width} x ${viewport.height} at ${ratio * 100} %`;
  const touch = how !== 'mouse';
  const context = await browser.newContext({ viewport, deviceScaleFactor: ratio, hasTouch: touch, isMobile: false });
  const page = await context.newPage();
  const problems = watch(page);
  try {
    await openPage(page, url());
    await checkLayout(page, viewport, canvas, what);
    const cdp = touch ? await context.newCDPSession(page) : null;
    const act = touch ? touchActions(cdp, how) : tools.perform;
    const box = await canvasBox(page);
    await runScript(page, script('touch.script'), shots, work, act);
    check(JSON.stringify(await canvasBox(page)) === JSON.stringify(box), `${what}: nothing the script did changed the canvas`);
    check(await page.evaluate(() => document.getElementById('keyboard').hidden &&
                                    document.activeElement !== document.getElementById('typing')) &&
          (await status(page)).textEntry === 0, `${what}: with no field open no keyboard is offered, none is up`);
    const palette = tools.readPalettePng(path.join(shots, 'piece.png')).palette;
    await checkThinLines(page, palette, what);
    await checkPointer(page, what);
    await checkMessage(page, what);
  } finally {
    await context.close();
  }
  check(problems.length === 0, `${what}: the page reported no error`, problems.join(' | '));
}

// Where the area is a whole factor of the screen, the page shows the canvas's pixels
// exactly, each screen pixel a square of device pixels: the help page, in a screenshot,
// is the canvas read back.
async function checkWholeFactor(browser, viewport, ratio) {
  const what = `${viewport.width} x ${viewport.height} at ${ratio * 100} %`;
  const context = await browser.newContext({ viewport, deviceScaleFactor: ratio });
  const page = await context.newPage();
  try {
    await openPage(page, url());
    await page.keyboard.press('F1');
    await waitFor(page, 'the help page', settled);
    await page.mouse.move(5, 5);  // the arrow off the canvas's last place
    await waitFor(page, 'the arrow', settled);
    const box = await canvasBox(page);
    const shot = await tools.canvasShot(page, box);
    const canvas = Buffer.from(await page.evaluate(() => {
      const c = document.getElementById('screen');
      return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
    }));
    let wrong = 0;
    for (let i = 0; i < box.pixels[0] * box.pixels[1]; i++) {
      for (let k = 0; k < 3; k++) if (shot.pixels[i * shot.bpp + k] !== canvas[i * 4 + k]) { wrong++; break; }
    }
    check(shot.width === box.pixels[0] && shot.height === box.pixels[1] && wrong === 0 &&
          (await status(page)).placement.factor === box.pixels[0] / Width,
          `${what}: at the whole factor ${box.pixels[0] / Width} the page shows the canvas's pixels exactly`,
          `${shot.width} x ${shot.height} shown of ${box.pixels}, ${wrong} pixels differ`);
  } finally {
    await context.close();
  }
}

// Keys

// The README's two lists of keys, as playwright names them; the characters typed are
// tried with a digit, a letter and a Czech one.
function readmeKeys() {
  const readme = fs.readFileSync(path.join(__dirname, '..', '..', '..', 'README.md'), 'utf8');
  const list = (title) => {
    const m = new RegExp(`^\\| ${title} \\| (.*) \\|$`, 'm').exec(readme);
    if (!m) throw new Error(`the README has no line "| ${title} | ..."`);
    return m[1].split(', ');
  };
  const dom = (name) => {
    if (name === 'the characters typed') return ['5', 'a', 'Space'];
    const m = /^(Ctrl\+|Alt\+)?(.+)$/.exec(name);
    const modifier = { 'Ctrl+': 'Control+', 'Alt+': 'Alt+' }[m[1]] || '';
    const key = m[2].length === 1 ? `Key${m[2]}` : m[2] === 'Esc' ? 'Escape' : m[2];
    return [modifier + key];
  };
  return { kept: list('kept from the browser').flatMap(dom), browsers: list("the browser's, among others").flatMap(dom) };
}

async function checkKeys(browser) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const page = await context.newPage();
  try {
    await openPage(page, url());
    // Help first: it reads no key, so that those after it only wait in the program.
    await page.keyboard.press('F1');
    await waitFor(page, 'the help page', settled);
    await page.evaluate(() => {
      window.keysSeen = [];
      window.addEventListener('keydown', (e) => {
        if (!/^(Alt|Control|Shift)/.test(e.code)) window.keysSeen.push(e.defaultPrevented);
      });
    });
    const { kept, browsers } = readmeKeys();
    const pressed = async (keys) => {
      await page.evaluate(() => { window.keysSeen = []; });
      for (const key of keys) await page.keyboard.press(key);
      return page.evaluate(() => window.keysSeen);
    };
    const keptSeen = await pressed(kept);
    check(keptSeen.length === kept.length && keptSeen.every(Boolean), 'every key the README lists as kept is kept from the browser',
          kept.filter((k, i) => !keptSeen[i]).join(', '));
    const browsersSeen = await pressed(browsers);
    check(browsersSeen.length === browsers.length && !browsersSeen.some(Boolean), "every key the README lists as the browser's is left to it",
          browsers.filter((k, i) => browsersSeen[i]).join(', '));
    await page.evaluate(() => document.getElementById('files').focus());
    check((await pressed(['KeyA', 'Escape', 'F1'])).every((prevented) => !prevented),
          "keys typed into the page's own controls are theirs");
  } finally {
    await context.close();
  }
}

// Offline

async function controlledBy(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    for (let i = 0; i < 200 && !navigator.serviceWorker.controller && registration.active.state !== 'activated'; i++) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return { state: registration.active.state, caches: await caches.keys() };
  });
}

async function checkOffline(work, runs) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zar-page-profile-'));
  // A profile of its own: an installable page is never so in a private window.
  const context = await chromium.launchPersistentContext(profile, tools.launchOptions({
    viewport: { width: 800, height: 620 }, deviceScaleFactor: 1,
  }));
  let server = null;
  try {
    const page = context.pages()[0] || await context.newPage();
    const problems = watch(page);
    await openPage(page, url());
    const kept = await controlledBy(page);
    check(kept.state === 'activated' && kept.caches.length === 1, 'after one visit the service worker keeps the page',
          JSON.stringify(kept));
    const cdp = await context.newCDPSession(page);
    const errors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors;
    check(errors.length === 0, 'Chromium finds the page installable', JSON.stringify(errors));
    const manifest = await cdp.send('Page.getAppManifest');
    const parsed = JSON.parse(manifest.data || '{}');
    check(parsed.display === 'standalone' && parsed.short_name === 'ZAR' && parsed.icons[0].src === 'zar-icon.svg',
          'the manifest names the page and its icon, standalone', manifest.data);
    await runScript(page, script('page-1.script'), path.join(work, 'offline', 'shots'), work);
    await page.evaluate(() => Module.zarPage.synced());

    await pageServer.stop();
    const refused = await fetch(url()).then(() => 'answered', () => 'refused');
    check(refused === 'refused', 'the server is stopped');
    await openPage(page, url());
    check(await page.evaluate(() => !!navigator.serviceWorker.controller),
          'with the server stopped the page loads again, from the service worker');
    await runScript(page, script('page-2.script'), path.join(work, 'offline', 'shots'), work);
    await page.waitForSelector('#ended', { timeout: tools.SettleLimitMs });
    const ended = await page.evaluate(() => document.getElementById('ended').textContent);
    check(ended === runs[1].stdout.trimEnd(), 'offline the design opens, is printed and the program quits as zar-script');

    // A new build: another worker, which waits until the page asks for it, and then
    // replaces the old cache with its own.
    server = await tools.serve(pageDir, { port: pagePort, edit: (name, body) => (name === '/zar-sw.js'
      ? Buffer.from(body.toString('utf8').replace(/var Version = '[^']*'/, "var Version = 'next-build'")) : body) });
    await openPage(page, url());
    await page.waitForSelector('#update:not([hidden])', { timeout: tools.SettleLimitMs });
    await Promise.all([page.waitForNavigation(), page.click('#update')]);
    await tools.pageReady(page);
    const next = await controlledBy(page);
    check(next.caches.length === 1 && next.caches[0].endsWith(' next-build'),
          'a new build takes over when asked, and its cache replaces the old', JSON.stringify(next));
    check(problems.length === 0, 'offline: the page reported no error', problems.join(' | '));
  } finally {
    await context.close();
    if (server) await server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The screens touch.script runs on, and the canvas on each in CSS pixels, worked out by
// hand: below the 36 pixels of the controls, beside the legend where it leaves a 4:3
// area the height of the rest, and on whole device pixels in steps of 4.
const Viewports = [
  // 1366 - 260 wide beside the legend, 621 high: 828 x 621, twice the screen rounded up.
  { viewport: { width: 1366, height: 657 }, ratio: 1, how: 'mouse',
    canvas: { width: 828, height: 621, factor: 2, legend: true } },
  // 704 high at 125 %: 938.67 wide is 1173.3 device pixels, 1172 of them; 937.6 x 703.2.
  { viewport: { width: 1536, height: 740 }, ratio: 1.25, how: 'held',
    canvas: { width: 937.6, height: 703.2, factor: 2, legend: true } },
  // 976 x 732 leaves no 260 for the legend.
  { viewport: { width: 1024, height: 768 }, ratio: 1, how: 'two',
    canvas: { width: 976, height: 732, factor: 2, legend: false } },
];

let pageServer = null;
let pagePort = 0;
const url = () => `http://127.0.0.1:${pagePort}/?arg=-n`;

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zar-page-devices-'));
  const touchShots = path.join(work, 'touch', 'shots');
  const [touchRun] = runZarScripts(path.join(work, 'touch'), ['touch.script']);
  const runs = runZarScripts(path.join(work, 'offline'), ['page-1.script', 'page-2.script']);
  check(touchRun.code === 3 && runs[0].code === 3 && runs[1].code === 0, 'zar-script runs the scripts');
  pageServer = await tools.serve(pageDir);
  pagePort = pageServer.address().port;
  const browser = await chromium.launch(tools.launchOptions());
  try {
    for (const viewport of Viewports) await runViewport(browser, viewport, touchShots, work);
    await checkWholeFactor(browser, { width: 1540, height: 996 }, 1);
    await checkWholeFactor(browser, { width: 1284, height: 804 }, 1.25);
    await checkKeys(browser);
  } finally {
    await browser.close();
  }
  await checkOffline(work, runs);
  tools.finishWork(work);
}

main().then(() => tools.finish(), tools.finish).finally(() => pageServer && pageServer.stop());
