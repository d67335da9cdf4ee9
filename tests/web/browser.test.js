// The browser build in Debian's chromium (SwiftShader's WebGL2), driven through the DevTools
// protocol against the local server:
//   node --test tests/web/browser.test.js
// Environment: HOOPRUN_SITE (build-web/site), HOOPRUN_BIN (the native build's executable, for
// the screenshot and recording to compare with), HOOPRUN_NODE_MODULES (where npm put
// puppeteer-core and pngjs), CHROMIUM (/usr/bin/chromium).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '../..');
const modules = process.env.HOOPRUN_NODE_MODULES || path.join(root, 'build-web/npm/node_modules');
const puppeteer = require(path.join(modules, 'puppeteer-core'));
const { PNG } = require(path.join(modules, 'pngjs'));
const site = path.resolve(process.env.HOOPRUN_SITE || path.join(root, 'build-web/site'));
const nativeBin = process.env.HOOPRUN_BIN || path.join(root, 'build/app/hooprun');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const clock = '2027-03-01T10:00';
// The mean difference, per channel out of 255, between the browser's first frame and the native
// offscreen one: the two GL drivers (SwiftShader, llvmpipe) round and filter a little
// differently, the text's edges most (about 0.2 here); a wrong layout, colour or missing part of
// the menu costs many times this.
const kMeanPixelBound = 1.0;
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Whole runs are drawn small, at one pixel a CSS pixel: software GL then keeps up with the
// display's rate even on a busy machine.
const plainPhone = { ...phone, width: 216, height: 468, deviceScaleFactor: 1 };

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'hooprun-web-'));
let server;
let port;
let browser;

// Serves `dir` on a free port of localhost; resolves once it answers.
function startServer(dir) {
  return new Promise((resolve, reject) => {
    port = 20000 + (process.pid % 20000);
    server = childProcess.spawn('python3', [path.join(root, 'tools/web_serve.py'), dir, String(port), '-q'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', () => resolve());
    server.once('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

function stopServer() {
  if (!server) return Promise.resolve();
  const stopped = server;
  server = null;
  stopped.removeAllListeners('exit');  // startServer's: a stop asked for is no failure
  const stopping = new Promise((resolve) => stopped.once('exit', resolve));
  stopped.kill();
  return stopping;
}

// A tab on the game with the address's options; its trace lines (with ?trace) are collected.
async function open(context, query, viewport = phone) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const tab = { page, trace: [], log: [] };
  page.on('console', (m) => {
    const text = m.text();
    if (text.startsWith('{"t":')) tab.trace.push(JSON.parse(text));
    else tab.log.push(text);
  });
  page.on('pageerror', (e) => tab.log.push('page error: ' + e.message));
  await page.goto(`http://127.0.0.1:${port}/${query}`);
  return tab;
}

// Waits for `check()` to hold (polled), failing with what the tab said after `seconds`.
async function until(tab, what, check, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (await check()) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  assert.fail(`${what} did not happen in ${seconds} s; the page said:\n${tab.log.slice(-10).join('\n')}`);
}

const events = (tab, name) => tab.trace.filter((e) => e.ev === name);
const ended = (tab) => tab.page.evaluate(() => window.hooprunEnded);

function runNative(args) {
  const result = childProcess.spawnSync(nativeBin, args, {
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  assert.strictEqual(result.status, 0, `${nativeBin} ${args.join(' ')}: ${result.stderr}`);
  return result;
}

function meanDifference(a, b) {
  assert.deepStrictEqual([a.width, a.height], [b.width, b.height]);
  let sum = 0;
  for (let i = 0; i < a.data.length; i += 4)
    for (let c = 0; c < 3; ++c) sum += Math.abs(a.data[i + c] - b.data[i + c]);
  return sum / (a.width * a.height * 3);
}

// Trace lines without what differs between machines: finger positions (the float
// trigonometry's last bit) and the frame checks that hash them.
const comparable = (trace) => trace.filter((e) => e.ev !== 'finger' && e.ev !== 'check')
  .map((e) => JSON.stringify(e));

test.before(async () => {
  await startServer(site);
  browser = await puppeteer.launch({
    executablePath: chromium, headless: 'new',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox',
           '--autoplay-policy=no-user-gesture-required'] });
});

test.after(async () => {
  if (browser) await browser.close();
  await stopServer();
  fs.rmSync(scratch, { recursive: true, force: true });
});

test('the first frame shows the menu, close to the native offscreen frame of the same seed and clock', async (t) => {
  const nativeShot = path.join(scratch, 'native-menu.png');
  runNative(['--seed', '1', '--now', clock, '--frames', '1', '--data-dir', path.join(scratch, 'menu-store'),
             '--screenshot', nativeShot]);
  const context = await browser.createBrowserContext();
  const tab = await open(context, `?seed=1&now=${clock}&frames=1&trace`,
    { width: 540, height: 960, deviceScaleFactor: 1 });
  await until(tab, 'the first frame', async () => (await ended(tab)) === 0);
  assert.ok(events(tab, 'screen').some((e) => e.name === 'menu'), 'the menu is the first screen');
  const browserShot = PNG.sync.read(await tab.page.screenshot({ clip: { x: 0, y: 0, width: 540, height: 960 } }));
  const mean = meanDifference(browserShot, PNG.sync.read(fs.readFileSync(nativeShot)));
  t.diagnostic(`mean pixel difference ${mean.toFixed(3)} of 255`);
  assert.ok(mean < kMeanPixelBound, `mean pixel difference ${mean.toFixed(2)} (bound ${kMeanPixelBound})`);
  await context.close();
});

test('a claimed reward stays after a reload, and a second tab is refused', async () => {
  const context = await browser.createBrowserContext();
  const tab = await open(context, `?trace&seed=2&now=${clock}`);
  await until(tab, 'the daily reward offer', () => events(tab, 'daily_offer').length > 0);
  // The Claim button, in CSS pixels of a 390 x 844 phone.
  await until(tab, 'the claim', async () => {
    await tab.page.touchscreen.tap(195, 646);
    await new Promise((r) => setTimeout(r, 400));
    return events(tab, 'daily_claim').length > 0;
  }, 30);
  const second = await open(context, '?trace');
  await until(second, 'the refusal', () => second.page.evaluate(() => window.hooprunRefused === true), 30);
  const said = await second.page.$eval('#notice-text', (e) => e.textContent);
  assert.strictEqual(said, 'Hoop Run is already open in another tab');
  assert.strictEqual(second.trace.length, 0, 'the refused tab never starts the game');
  await second.page.close();

  tab.trace.length = 0;
  await tab.page.reload();
  await until(tab, 'the menu after the reload', () => events(tab, 'screen').some((e) => e.name === 'menu'));
  const store = events(tab, 'recording')[0].store;
  assert.ok(Object.keys(store).some((k) => k.startsWith('DailyRewards')), JSON.stringify(store));
  await new Promise((r) => setTimeout(r, 1000));
  assert.strictEqual(events(tab, 'daily_offer').length, 0, 'the claimed day is not offered again');
  await context.close();
});

test('a touch drag steers with the first finger only', async () => {
  const context = await browser.createBrowserContext();
  const tab = await open(context, `?trace&seed=3&now=${clock}`);
  await until(tab, 'the daily reward offer', () => events(tab, 'daily_offer').length > 0);
  await until(tab, 'the claim', async () => {
    await tab.page.touchscreen.tap(195, 646);
    await new Promise((r) => setTimeout(r, 400));
    return events(tab, 'daily_claim').length > 0;
  }, 30);
  const cdp = await tab.page.createCDPSession();
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  // On the open track above the Play button, where a finger steers rather than presses.
  await touch('touchStart', [{ x: 195, y: 450, id: 1 }]);
  // A second finger lands far to the right and moves: it is ignored.
  await touch('touchMove', [{ x: 195, y: 450, id: 1 }, { x: 370, y: 300, id: 2 }]);
  for (let i = 0; i <= 20; ++i) {
    await touch('touchMove', [{ x: 195 - 6 * i, y: 450, id: 1 }, { x: 370, y: 300 + 5 * i, id: 2 }]);
    await new Promise((r) => setTimeout(r, 50));
  }
  await new Promise((r) => setTimeout(r, 500));
  await touch('touchEnd', []);
  await until(tab, 'the run', () => events(tab, 'game_started').length > 0, 20);
  const down = events(tab, 'finger').filter((e) => e.d);
  assert.ok(down.length > 5, 'the drag is the finger');
  const xs = down.map((e) => e.x);
  // 120 CSS pixels to the left, at the view's two pixels a CSS pixel.
  assert.ok(Math.max(...xs) - Math.min(...xs) > 150, `the finger moved: ${xs.join(' ')}`);
  assert.ok(xs.every((x) => x <= 400), 'no position of the second finger');
  await context.close();
});

// At 60 steps a second of game time whatever the software GL's frame rate (?frames): with the
// browser's own uneven frames the bot's level is at the mercy of a busy machine.
test('?autopilot&seed=1&levels=1 plays level 1 to its end', async () => {
  const context = await browser.createBrowserContext();
  const tab = await open(context, '?autopilot&seed=1&levels=1&frames=20000&trace', plainPhone);
  await until(tab, 'the end of level 1', async () => (await ended(tab)) !== undefined, 600);
  assert.strictEqual(await ended(tab), 0);
  assert.strictEqual(events(tab, 'level_end').length, 1);
  assert.strictEqual(events(tab, 'level_start')[0].level, '1');
  assert.strictEqual(events(tab, 'game_finished').length, 1, 'the run ended on the level, not the frame count');
  await context.close();
});

test('a native recording replays in the browser to the same end', async () => {
  const served = path.join(scratch, 'site');
  fs.mkdirSync(served);
  for (const f of fs.readdirSync(site)) fs.symlinkSync(path.join(site, f), path.join(served, f));
  const recording = path.join(served, 'native.jsonl');
  runNative(['--headless', '--seed', '5', '--levels', '1', '--now', clock, '--record', recording]);
  const nativeEnd = fs.readFileSync(recording, 'utf8').trim().split('\n').map((l) => JSON.parse(l))
    .filter((e) => e.ev === 'recording_end');
  assert.strictEqual(nativeEnd.length, 1);
  await stopServer();
  await startServer(served);
  const context = await browser.createBrowserContext();
  const tab = await open(context, '?replay=native.jsonl&trace', plainPhone);
  await until(tab, 'the replay', () => tab.trace.length > 0, 30);
  await tab.page.keyboard.press('4');  // four times the recorded speed
  await until(tab, 'the end of the replay', async () => (await ended(tab)) !== undefined, 300);
  assert.strictEqual(await ended(tab), 0, 'the replay kept to the recording');
  // The replayed run records itself: its end is the recorded one, frame, score and all.
  assert.deepStrictEqual(comparable(events(tab, 'recording_end')), comparable(nativeEnd));
  await context.close();
  await stopServer();
  await startServer(site);
});

test('with the server gone, a second load is served by the service worker and plays', async () => {
  const context = await browser.createBrowserContext();
  const tab = await open(context, '?trace');
  await tab.page.evaluate(() => navigator.serviceWorker.ready);
  await until(tab, 'the offline copy', () => tab.page.evaluate(async () =>
    (await caches.keys()).length > 0 && !!(await caches.match('hooprun.wasm'))), 60);
  await stopServer();
  tab.trace.length = 0;
  await tab.page.reload();
  await until(tab, 'the menu, offline', () => events(tab, 'screen').some((e) => e.name === 'menu'), 60);
  assert.ok(events(tab, 'app_start').length === 1);
  await context.close();
  await startServer(site);
});
