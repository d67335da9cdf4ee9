// The browser build beside the native one, on this machine (a benchmark, not a test):
//   node bench/web_bench.js [SITE] [NATIVE_BIN]
// Prints the site's gzip transfer size, start to first frame in headless chromium, the script
// time of the browser's frames (p50/p99, and how many after the first passed 50 ms) and the
// headless game's speed under node against the native build's.
'use strict';
const childProcess = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const root = path.resolve(__dirname, '..');
const site = process.argv[2] || path.join(root, 'build-web/site');
const nativeBin = process.argv[3] || path.join(root, 'build/app/hooprun');
const modules = process.env.HOOPRUN_NODE_MODULES || path.join(root, 'build-web/npm/node_modules');
const puppeteer = require(path.join(modules, 'puppeteer-core'));
const port = 21000 + (process.pid % 10000);

const quantile = (values, q) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
};

function transferSize() {
  let raw = 0, gz = 0;
  for (const f of fs.readdirSync(site)) {
    const bytes = fs.readFileSync(path.join(site, f));
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`site: ${(raw / 1e6).toFixed(2)} MB, ${(gz / 1e6).toFixed(2)} MB gzipped`);
}

async function inBrowser() {
  const server = childProcess.spawn('python3', [path.join(root, 'tools/web_serve.py'), site, String(port), '-q'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  await new Promise((resolve) => server.stdout.once('data', resolve));
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new', args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox'] });
  try {
    const starts = [];
    for (let i = 0; i < 5; ++i) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      const shown = new Promise((resolve) => page.on('console', (m) => {
        if (m.text().includes('"ev":"screen"')) resolve(Date.now());
      }));
      const start = Date.now();
      await page.goto(`http://127.0.0.1:${port}/?seed=1&trace`);
      starts.push((await shown) - start);
      await context.close();
    }
    console.log(`start to first frame (390 x 844 at ratio 3, drawn at 2): median ${quantile(starts, 0.5)} ms ` +
      `of ${starts.join(', ')}`);
    for (const ratio of [1, 3]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width: 390, height: 844, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
      await page.goto(`http://127.0.0.1:${port}/?bench&autopilot&seed=1&levels=1`);
      await new Promise((r) => setTimeout(r, 40000));
      const times = (await page.evaluate(() => window.hooprunFrameTimes)).slice(1);
      const over = times.filter((t) => t > 50).length;
      console.log(`script time a frame at ratio ${ratio}: p50 ${quantile(times, 0.5).toFixed(2)} ms, ` +
        `p99 ${quantile(times, 0.99).toFixed(2)} ms over ${times.length} frames; ${over} after the first over 50 ms`);
      await context.close();
    }
  } finally {
    await browser.close();
    server.kill();
  }
}

function headlessSpeed() {
  const nodeJs = path.join(root, 'build-web/game/app/hooprun-node.js');
  const run = (command, seed) => {
    const out = childProcess.execFileSync(command[0], [...command.slice(1), '--headless', '--seed', String(seed),
      '--levels', '1', '--now', '2027-03-01T10:00'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
    const summary = JSON.parse(out.trim().split('\n').pop());
    return summary.frames / summary.wall_seconds;
  };
  for (const seed of [1, 2, 3]) {
    const native = run([nativeBin], seed);
    const node = run(['node', '--no-experimental-fetch', nodeJs], seed);
    console.log(`headless level 1, seed ${seed}: native ${native.toFixed(0)} frames/s, node ${node.toFixed(0)} ` +
      `frames/s (${(100 * node / native).toFixed(0)} %)`);
  }
}

(async () => {
  transferSize();
  headlessSpeed();
  await inBrowser();
})();
