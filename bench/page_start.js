// How soon the page shows the program, and what it weighs: in Debian's Chromium,
// headless, driven by playwright-core, the time from the navigation's start to the
// first frame on the canvas (the about box's), online from a server on this machine
// with nothing kept yet, and from the service worker with the server stopped; and the
// bytes of the page's files as they are and gzipped (-9), as a server would send them
// compressed. Each round starts a browser with a fresh profile.
// Run by bench/page.sh --start.
// Usage: node page_start.js NODE_MODULES PAGE_DIR
// Environment: ROUNDS (default 5; medians, least and most are printed).
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const tools = require('../tests/platform/web/page_tools');

const [nodeModules, pageDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!pageDir) {
  console.error('usage: node page_start.js NODE_MODULES PAGE_DIR');
  process.exit(2);
}
const { chromium } = require(path.join(nodeModules, 'playwright-core'));
const rounds = Number(process.env.ROUNDS || 5);
// What the service worker keeps, and the worker itself.
const Files = ['index.html', 'zar-page.js', 'zar.js', 'zar.wasm', 'manifest.webmanifest', 'zar-icon.svg', 'zar-sw.js'];

async function firstFrame(page, url) {
  await page.goto(url);
  return tools.pageReady(page, 'firstFrameMs', { timeout: 30000 });
}

async function round() {
  const server = await tools.serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zar-page-start-'));
  const context = await chromium.launchPersistentContext(profile, tools.launchOptions({
    viewport: { width: 1366, height: 657 },
  }));
  try {
    const page = context.pages()[0] || await context.newPage();
    const online = await firstFrame(page, url);
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      while (registration.active.state !== 'activated') await new Promise((resolve) => setTimeout(resolve, 20));
    });
    await server.stop();
    await page.goto('about:blank');
    const kept = await firstFrame(page, url);
    return { online, kept };
  } finally {
    await context.close();
    await server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

function weight() {
  let plain = 0, gzipped = 0;
  const rows = Files.map((name) => {
    const bytes = fs.readFileSync(path.join(pageDir, name));
    const packed = zlib.gzipSync(bytes, { level: 9 }).length;
    plain += bytes.length;
    gzipped += packed;
    return `${name.padEnd(22)}${String(bytes.length).padStart(10)}${String(packed).padStart(10)}`;
  });
  return [`${'file'.padEnd(22)}${'bytes'.padStart(10)}${'gzip -9'.padStart(10)}`, ...rows,
          `${'the page'.padEnd(22)}${String(plain).padStart(10)}${String(gzipped).padStart(10)}`];
}

async function main() {
  const times = { online: [], kept: [] };
  for (let i = 0; i < rounds; i++) {
    const r = await round();
    times.online.push(r.online);
    times.kept.push(r.kept);
  }
  const median = (v) => {
    const s = [...v].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
  };
  console.log(`page: ${pageDir}`);
  console.log(`${rounds} round(s); ms from the navigation's start to the first frame: median (least, most)`);
  for (const [name, label] of [['online', 'online, nothing kept'], ['kept', 'from the service worker, server stopped']]) {
    const v = times[name];
    console.log(`${label.padEnd(42)}${median(v).toFixed(1).padStart(8)} (${Math.min(...v).toFixed(1)}, ${Math.max(...v).toFixed(1)})`);
  }
  console.log('');
  weight().forEach((line) => console.log(line));
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 1;
});
