// The page in a real browser: Debian's Chromium, driven by playwright-core, runs the
// scripts beside this file, with the page loaded again between them, and every
// snapshot, the saved design, the written picture and the quit lines must be those of
// zar-script running the same scripts in one directory with one state folder. It is the
// same program: the pixels are the same, on the canvas too, each a square of the
// canvas's factor. Also: nothing drawn while nothing changes and only the arrow's two
// places when it moves, the program asleep while the user does nothing, the about box
// waiting only in its delays, the page's two file controls, a refused command line, the
// program's icon in the tab, the page's title, and unsaved changes given back in a new
// page after the old one closed. The page on other screens, by touch and offline:
// page_devices_test.js.
// Usage: node page_test.js PAGE_DIR ZAR_SCRIPT NODE_MODULES
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const tools = require('./page_tools');

const { check, sleep, status, waitFor, settled, openPage, watch, canvasPoint, compareSnap, runScript } = tools;

const { pageDir, zarScript, chromium } = tools.testArgs('page_test.js');

const scripts = ['page-1.script', 'page-2.script', 'page-3.script', 'page-4.script'].map((name) => path.join(__dirname, name));

// zar-script

// The page keeps its unsaved work in its storage as zar-script does in its state folder.
function runZarScripts(dir) {
  const runs = scripts.map((script) => {
    const run = tools.runZarScript(zarScript, dir, script, { state: 'state' });
    // Each script's design and picture as it left them, for the page's to be compared with.
    const files = {};
    for (const name of ['plan.rzv', 'plan.pcx']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) files[name] = fs.readFileSync(file);
    }
    return { ...run, files };
  });
  check(runs.map((r) => r.code).join() === '3,0,3,3', 'zar-script runs the scripts, the second to its quit',
        `exit codes ${runs.map((r) => r.code)}`);
  return runs;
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
  check(s.pixelsPut > 0 && s.pixelsPut <= 2 * tools.ArrowBox.w * tools.ArrowBox.h,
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
  const runs = runZarScripts(work);
  const shots = path.join(work, 'shots');
  const server = await tools.serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/?arg=-n`;
  const browser = await chromium.launch(tools.launchOptions());
  const problems = [];
  try {
    const context = await browser.newContext({ viewport: { width: 800, height: 620 }, deviceScaleFactor: 1,
                                               acceptDownloads: true });
    await context.addInitScript(countTimers);
    const page = await context.newPage();
    watch(page, problems);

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
    await page.waitForSelector('#ended', { timeout: tools.SettleLimitMs });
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
    await tools.refusedUpload(page, 'obrázek.png');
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

    // The about box's frames run on their own clock: the polls between its delays answer
    // at once, so that it waits only in its delays.
    await tools.loadPage(page, url.replace('?arg=-n', ''));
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
    await page.waitForSelector('#ended', { timeout: tools.SettleLimitMs });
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
    const next = await context.newPage();
    watch(next, problems);
    await openPage(next, url);
    await runScript(next, scripts[3], shots, work);
    check(await next.title() === 'plan.rzv – ZAR', 'the changes given back and saved, the mark is gone', await next.title());
    await next.evaluate(() => Module.zarPage.synced());
    const again = await next.evaluate(() => Array.from(Module.zarPage.readFile('plan.rzv') || []));
    check(Buffer.from(again).equals(runs[3].files['plan.rzv']) && !Buffer.from(again).equals(runs[1].files['plan.rzv']),
          'the design given back is saved byte for byte as zar-script saves it');
  } finally {
    await browser.close();
    await server.stop();
  }
  check(problems.length === 0, 'the page reported no error', problems.join(' | '));
  tools.finishWork(work);
}

main().then(() => tools.finish(), tools.finish);
