// The browser build in Debian's Chromium (headless, through playwright-core): the first screen
// shows before the later scenes' data has arrived, sound starts at the first touch, the whole
// game plays through touches on the canvas (the headless runner's whole-game script), progress
// outlives a crashed page, the game reloads offline from the service worker, and Home and a
// level look as the headless runner draws them at the same moments.
//
// Run by scripts/web-test.sh:  node --test tests/web/
// Needs: build/web/ (scripts/web.sh), the native game (PIMBLE_BINARY, else build/release/pimbletot),
// playwright-core (PIMBLE_PLAYWRIGHT: where it is installed) and chromium on PATH.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '..', '..');
const { chromium } = require(process.env.PIMBLE_PLAYWRIGHT || path.join(root, 'build/web-test/node_modules/playwright-core'));
const site = process.env.PIMBLE_WEB_SITE || path.join(root, 'build/web');
const binary = process.env.PIMBLE_BINARY || path.join(root, 'build/release/pimbletot');
const script = path.join(root, 'tests/walkthrough/whole-game.input');
// The CSS size of the page; at a pixel density of 2 the canvas is the runner's 600 x 1000.
const viewport = { width: 300, height: 500 };
// The smallest window the game opens (display.h), where the walkthrough plays at a density of 1.
const smallScreen = { width: 240, height: 400 };

// The runner's input script as events: {at, kind, args}.
function readScript(file) {
  const events = [];
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/);
    if (words[0] !== 'at') continue;
    events.push({ at: Number(words[1]), kind: words[2], args: words.slice(3).map(Number) });
  }
  events.sort((a, b) => a.at - b.at);  // stable: lines with one time keep their order
  return events;
}

// The scenes the script's header says it passes through, in order.
function expectedScenes(file) {
  const header = fs.readFileSync(file, 'utf8').split('\n').find(l => l.includes('Start -> '));
  return header.slice(header.indexOf('Start')).replace(/\.\s*$/, '').split(' -> ').map(s => s.trim());
}

function serve() {
  const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.once('data', d => resolve({ url: String(d).trim(), stop: () => server.kill() }));
    server.once('exit', code => reject(new Error('the server ended with ' + code)));
  });
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
}

// The runner's screenshot of the same run at `seconds` of its own clock.
function runnerScreenshot(seconds, input) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'pimble-shot-')), 'shot.png');
  const args = ['--headless', '--ads', '1', '--network', 'offline', '--seconds', String(seconds), '--screenshot', out,
                '--prefs', path.join(path.dirname(out), 'prefs.txt')];
  if (input) args.push('--input', input);
  execFileSync(binary, args, { stdio: 'ignore' });
  return fs.readFileSync(out);
}

// The runner's clock when its game clock reads `gameSeconds` on the script: a full-screen ad
// holds the game clock while the runner's goes on.
function runnerSecondsFor(gameSeconds, input) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pimble-dump-'));
  const probe = gameSeconds + 10;
  execFileSync(binary, ['--headless', '--ads', '1', '--network', 'offline', '--seconds', String(probe), '--input', input,
                        '--prefs', path.join(dir, 'prefs.txt'), '--dump', path.join(dir, 'dump.json')], { stdio: 'ignore' });
  const dump = JSON.parse(fs.readFileSync(path.join(dir, 'dump.json'), 'utf8'));
  return probe - (dump.time - gameSeconds);
}

// What fails the test from inside the page: an uncaught error, or a sanitizer's report on the
// console (scripts/web-test.sh --sanitize).
function watchForErrors(page, errors) {
  page.on('pageerror', e => errors.push(e.message));
  page.on('console', m => { if (/AddressSanitizer|LeakSanitizer|runtime error:/.test(m.text())) errors.push(m.text()); });
}

const state = page => page.evaluate(() => window.pimbletotState && window.pimbletotState());

async function waitFor(page, what, check, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (s && check(s)) return s;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}; the game: ${JSON.stringify(s && { scenes: s.scenes, t: s.frontSeconds })}`);
    await page.waitForTimeout(50);
  }
}

// The game's frames stop before the first one at or past `seconds` of the script's clock (and
// go on with the script when asked again for a later moment), for a picture of that moment.
async function holdAt(page, seconds) {
  await page.evaluate(seconds => { window.pimbleScript.holdAt = seconds; }, seconds);
  await untilScript(page, `the moment at ${seconds} s`, seconds => window.pimbleScript.heldAt >= seconds, seconds);
}

// Waits until `check` holds in the page, or fails with what went wrong in the script. As long
// as it takes: the game's frames go at the machine's pace, and the test's own time limit holds.
async function untilScript(page, what, check, arg) {
  const got = await page.waitForFunction(`(${check})(${JSON.stringify(arg)}) || window.pimbleScript.error`, null,
                                         { timeout: 0, polling: 50 });
  const error = await page.evaluate(() => window.pimbleScript.error);
  if (error) throw new Error(`while waiting for ${what}, the script failed: ${error}`);
  return got;
}
const goOn = page => page.evaluate(() => { window.pimbleScript.holdAt = Infinity; window.pimbleScript.heldAt = -1; });

const canvasPicture = page => page.locator('#canvas').screenshot();

// How far two pictures of one size are apart, compared in a blank page: the mean difference of
// 10 x 10 pixel cells' average colours (0..255) and the share of cells off by more than 48.
async function pictureDistance(browser, a, b) {
  const page = await browser.newPage();
  const result = await page.evaluate(async ([a, b]) => {
    const load = src => new Promise((ok, fail) => { const i = new Image(); i.onload = () => ok(i); i.onerror = fail; i.src = src; });
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    if (ia.width !== ib.width || ia.height !== ib.height) return { sizes: [ia.width, ia.height, ib.width, ib.height] };
    const pixels = img => {
      const c = document.createElement('canvas');
      c.width = img.width, c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height).data;
    };
    const pa = pixels(ia), pb = pixels(ib), w = ia.width, h = ia.height, cell = 10;
    let sum = 0, cells = 0, far = 0;
    for (let cy = 0; cy + cell <= h; cy += cell) {
      for (let cx = 0; cx + cell <= w; cx += cell) {
        let worst = 0;
        for (let ch = 0; ch < 3; ++ch) {
          let da = 0, db = 0;
          for (let y = cy; y < cy + cell; ++y)
            for (let x = cx; x < cx + cell; ++x) da += pa[(y * w + x) * 4 + ch], db += pb[(y * w + x) * 4 + ch];
          const d = Math.abs(da - db) / (cell * cell);
          sum += d / 3;
          worst = Math.max(worst, d);
        }
        if (worst > 48) ++far;
        ++cells;
      }
    }
    return { mean: sum / cells, far: far / cells };
  }, [a, b].map(p => 'data:image/png;base64,' + p.toString('base64')));
  await page.close();
  return result;
}

// PIMBLE_WEB_PICTURES=DIR keeps both pictures of each comparison there, to look at.
function keep(what, browserPicture, runnerPicture) {
  const dir = process.env.PIMBLE_WEB_PICTURES;
  if (!dir) return;
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, what + '-browser.png'), browserPicture);
  fs.writeFileSync(path.join(dir, what + '-runner.png'), runnerPicture);
}

function assertLooksAlike(distance, what) {
  assert.ok(!distance.sizes, `${what}: pictures of different sizes ${distance.sizes}`);
  assert.ok(distance.mean < 8 && distance.far < 0.05, `${what} differs from the runner's: ${JSON.stringify(distance)}`);
}

// Puts the script into the page: before each of the game's frames (emscripten's
// Module.preMainLoop, which skips the frame when it answers false) the events due become
// touches on the canvas, as the headless runner feeds its script before each frame, on the
// runner's clock: the frames so far that began with the game in front (1/60 s each, from
// ?fps=60), while a full-screen ad covers the game the script waits. The frames start held
// (holdAt 0): goOn or holdAt lets them go on. window.pimbleScript.done tells the last event
// has been played.
function installScript(page, events) {
  return page.evaluate(events => {
    const canvas = document.getElementById('canvas');
    const rubTurn = 0.4;  // seconds a rubbing finger takes round its circle, as in the runner
    const script = window.pimbleScript = { holdAt: 0, heldAt: -1, done: false };
    let inFront = Math.round(window.pimbletotState().frontSeconds * 60);  // no ad covers the first screens
    let next = 0, fingers = 0, finger = null, view = null;
    const gestures = [];
    // World units to canvas pixels, read from the game's state when an event begins (a
    // gesture keeps the view it began in).
    const client = (x, y) => {
      const rect = canvas.getBoundingClientRect(), k = rect.width / view.screen[0];
      return [rect.left + (view.origin[0] + view.unit[0] * x) * k, rect.top + (view.origin[1] + view.unit[1] * y) * k];
    };
    const touch = (type, x, y) => {
      if (type === 'touchstart') finger = ++fingers;
      const [cx, cy] = client(x, y);
      const t = new Touch({ identifier: finger, target: canvas, clientX: cx, clientY: cy, pageX: cx, pageY: cy, screenX: cx, screenY: cy });
      const down = type !== 'touchend';
      canvas.dispatchEvent(new TouchEvent(type, { bubbles: true, cancelable: true, touches: down ? [t] : [],
                                                  targetTouches: down ? [t] : [], changedTouches: [t] }));
    };
    const start = e => {
      const s = window.pimbletotState();
      if (s.origin) view = s;  // a scene being replaced may have no camera for a frame
      const [a, b, c] = e.args;
      if (e.kind === 'down') touch('touchstart', a, b);
      else if (e.kind === 'move') touch('touchmove', a, b);
      else if (e.kind === 'up') touch('touchend', a, b);
      else if (e.kind === 'tap') touch('touchstart', a, b), touch('touchend', a, b);
      else if (e.kind === 'drag') touch('touchstart', a, b), gestures.push(e);
      else if (e.kind === 'rub') touch('touchstart', a + c, b), gestures.push(e);
      else throw new Error('the browser test does not play "' + e.kind + '" events');
    };
    const gesture = (e, now) => {
      const duration = e.kind === 'drag' ? e.args[4] : e.args[3];
      const t = duration > 0 ? Math.min(1, (now - e.at) / duration) : 1;
      let x, y;
      if (e.kind === 'drag') {
        x = e.args[0] + (e.args[2] - e.args[0]) * t, y = e.args[1] + (e.args[3] - e.args[1]) * t;
      } else {
        const angle = 2 * Math.PI * (now - e.at) / rubTurn;
        x = e.args[0] + Math.cos(angle) * e.args[2], y = e.args[1] + Math.sin(angle) * e.args[2];
      }
      if (now > e.at || t >= 1) touch('touchmove', x, y);
      if (t < 1) return true;
      touch('touchend', x, y);
      return false;
    };
    Module.preMainLoop = () => {
      try {
        return beforeFrame();
      } catch (e) {
        script.error = String(e && e.stack || e);
        Module.preMainLoop = undefined;
        return true;
      }
    };
    const beforeFrame = () => {
      if (Module._pimble_web_ad_covers()) return true;  // the finger waits for the ad
      const now = inFront / 60;
      if (now >= script.holdAt - 1e-9) {
        script.heldAt = now;
        return false;
      }
      while (next < events.length && events[next].at <= now + 1e-9) start(events[next++]);
      for (let i = 0; i < gestures.length;) gesture(gestures[i], now) ? ++i : gestures.splice(i, 1);
      script.done = next === events.length && gestures.length === 0;
      ++inFront;
      return true;
    };
  }, events);
}

// While the script plays, the runner's full-screen ads close by themselves; here the back key
// closes each one, as a child's parent would tap its close button.
let scenesLogged = 0;
const testStarted = Date.now();
async function closeAdsUntil(page, what) {
  let done = false;
  what = what.finally(() => { done = true; });
  while (!done) {
    const s = await state(page);
    for (; s && scenesLogged < s.scenes.length; ++scenesLogged) console.error(`  ${s.scenes[scenesLogged]} at ${s.frontSeconds.toFixed(1)} s (${((Date.now() - testStarted) / 1000).toFixed(0)} s into the test)`);
    if (await page.evaluate(() => Module._pimble_web_ad_covers())) {
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !Module._pimble_web_ad_covers(), null, { timeout: 5000, polling: 50 });
    }
    await page.waitForTimeout(100);
  }
  await what;
}

// IndexedDB holds the page's files as the game last wrote them (what a crash would leave).
async function storageSaved(page) {
  await page.waitForFunction(() => new Promise(resolve => {
    const open = indexedDB.open('/persist');
    open.onerror = () => resolve(false);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/persist/prefs.txt');
      get.onerror = () => { db.close(); resolve(false); };
      get.onsuccess = () => {
        db.close();
        const kept = get.result && get.result.contents, now = Module.FS.readFile('/persist/prefs.txt');
        resolve(!!kept && kept.length === now.length && kept.every((b, i) => b === now[i]));
      };
    };
  }), null, { timeout: 30000, polling: 100 });
}

// On two busy cores the walkthrough plays at under half of real time.
test('the whole game in the browser', { timeout: 45 * 60 * 1000 }, async t => {
  const server = await serve();
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pimble-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), args, headless: true, viewport, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
  });
  const browser = context;
  // The game's clock is the script's (frames of 1/60 s each, ?fps=60), not the wall's, so its
  // frames need not wait for the display: an animation frame comes as soon as the page is free
  // (every 4 ms at the most, the browser's floor for chained timers), and the walkthrough takes
  // what the machine needs for its frames instead of six minutes of real time.
  await context.addInitScript(() => {
    window.requestAnimationFrame = callback => setTimeout(() => callback(performance.now()), 0);
  });
  const errors = [];
  try {
    let page = context.pages()[0] || await context.newPage();
    watchForErrors(page, errors);

    // The later scenes' data is held back until the first screen is up.
    let releaseLaterData;
    const laterData = new Promise(r => { releaseLaterData = r; });
    await page.route('**/game-data-rest.data', async route => { await laterData; await route.continue(); });
    const events = readScript(script);
    // The game's clock as the runner's: frames of 1/60 s, however long the page takes for one.
    await page.goto(server.url + '?network=offline&fps=60');

    await t.test('the first screen shows before the later data, and sound waits for a touch', async () => {
      try {
        await waitFor(page, 'the first frames of Start', s => s.scene === 'Start' && s.frontSeconds > 0.5, 60);
        assert.strictEqual(await page.evaluate(() => window.pimbletotDataIn()), false);
        // From here the frames wait for the script, whose first touch must find the data in.
        await installScript(page, events);
        // Headless Chromium lets a page start sound without a touch; a phone's browser holds it
        // suspended as here until the first one.
        await page.evaluate(() => Module.SDL2.audioContext.suspend());
        await page.touchscreen.tap(150, 20);  // held back from the game until the data is in
        await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
      } finally {
        releaseLaterData();
      }
      await page.waitForFunction(() => window.pimbletotDataIn(), null, { timeout: 60000 });
      const s = await state(page);
      assert.ok(s.frontSeconds < events[0].at, `the script's first touch is past: ${s.frontSeconds} s`);
    });

    await t.test('Home looks as the runner draws it', async () => {
      const at = 5.4;  // Home is up, the play button not yet tapped
      await holdAt(page, at);
      const picture = await canvasPicture(page), runner = runnerScreenshot(at);
      await goOn(page);
      keep('home', picture, runner);
      assertLooksAlike(await pictureDistance(browser, picture, runner), 'Home');
    });
    // The game stays held at this moment for the next test.
    await t.test('a level looks as the runner draws it', async () => {
      const at = 12.0;  // level 1 is up, its first tool not yet dragged
      await closeAdsUntil(page, holdAt(page, at));
      const picture = await canvasPicture(page), runner = runnerScreenshot(runnerSecondsFor(at, script), script);
      keep('level1', picture, runner);
      assertLooksAlike(await pictureDistance(browser, picture, runner), 'level 1');
    });

    await t.test('the game follows the page to a smaller screen of another pixel density', async () => {
      // The rest plays on the smallest screen the game is made for, at a density of 1: here the
      // graphics run in software, where every pixel counts (a frame of 600 x 1000 takes some
      // 50 ms on two cores, one of 240 x 400 a quarter of that), and what the walkthrough checks
      // is the game's, not its pixels'.
      // Held between two touches of the script: a gesture keeps the screen it began on.
      await holdAt(page, 12.0);
      const devtools = await context.newCDPSession(page);
      await devtools.send('Emulation.setDeviceMetricsOverride', { ...smallScreen, deviceScaleFactor: 1, mobile: true });
      await goOn(page);
      const s = await waitFor(page, 'the game on the smaller screen', s => s.screen[0] === smallScreen.width, 30);
      assert.deepStrictEqual(s.screen, [smallScreen.width, smallScreen.height]);
      const canvas = await page.evaluate(() => { const c = document.getElementById('canvas'); return [c.width, c.height]; });
      assert.deepStrictEqual(canvas, s.screen);
    });

    let progress;
    await t.test('touches on the canvas play the whole game, every scene in order', async () => {
      await closeAdsUntil(page, untilScript(page, 'the script to end', () => window.pimbleScript.done));
      const expected = expectedScenes(script);
      const s = await waitFor(page, 'the end at Home', s => s.scenes.length >= expected.length, 120);
      assert.deepStrictEqual(s.scenes, expected);
      progress = s.prefs;
      assert.strictEqual(progress.UnlockLevel7, 1);
    });

    await t.test('progress outlives a page that crashed', async () => {
      await storageSaved(page);
      // The renderer dies at once, with no unload; its answer never comes, so wait no more
      // than a moment for it.
      const devtools = await context.newCDPSession(page);
      const moment = () => new Promise(r => setTimeout(r, 2000));
      await Promise.race([devtools.send('Page.crash').catch(() => {}), moment()]);
      await Promise.race([page.close().catch(() => {}), moment()]);
      page = await context.newPage();
      watchForErrors(page, errors);
      await page.goto(server.url + '?network=offline');
      const s = await waitFor(page, 'the game to start again', s => s.scenes.length > 0, 60);
      assert.deepStrictEqual(s.prefs, progress);
    });

    await t.test('offline, the game reloads from the service worker', async () => {
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
      server.stop();
      await context.setOffline(true);
      await page.reload();
      const s = await waitFor(page, 'Home, offline', s => s.scene === 'Home', 60);
      assert.deepStrictEqual(s.prefs, progress);
    });
    assert.deepStrictEqual(errors, []);
  } finally {
    await context.close();
    server.stop();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
