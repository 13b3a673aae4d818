// The browser build in Debian's Chromium on 127.0.0.1: the first visit's transfer, the time
// from loading the page to the first frame of Home, and the steady frame (game, drawing and
// presenting on the page's thread, timed around each of emscripten's main-loop iterations) of
// level 1 and of the wardrobe, beside the native headless runner's steady frame of the same
// scene (the same game without drawing; the difference of a short and a long run, so its start
// is left out): the ratio is an upper bound of what the browser costs over the native game.
//
// Run after scripts/web.sh:  node bench/web/web_bench.js [build/release/pimbletot]
'use strict';
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '..', '..');
const { chromium } = require(process.env.PIMBLE_PLAYWRIGHT || path.join(root, 'build/web-test/node_modules/playwright-core'));
const site = path.join(root, 'build/web');
const binary = process.argv[2] || path.join(root, 'build/release/pimbletot');

// Milliseconds the native headless runner takes for `seconds` of `scene` at 60 frames a second
// (the best of five).
function nativeRunMs(scene, seconds) {
  let best = Infinity;
  for (let i = 0; i < 5; ++i) {
    const prefs = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'pimble-bench-')), 'prefs.txt');
    const t0 = process.hrtime.bigint();
    execFileSync(binary, ['--headless', '--network', 'offline', '--scene', scene, '--seconds', String(seconds), '--prefs', prefs],
                 { stdio: 'ignore' });
    best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return best;
}

async function main() {
  const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise(r => server.stdout.once('data', d => r(String(d).trim())));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args });
  const report = {};
  try {
    const context = await browser.newContext({ viewport: { width: 300, height: 500 }, deviceScaleFactor: 2 });
    const page = await context.newPage();
    await page.goto(url + '?network=offline&sw=off&scene=Home');
    await page.waitForFunction(() => window.pimbletotState && window.pimbletotState() && window.pimbletotState().firstFrameSeconds !== undefined, null, { timeout: 60000 });
    const s = await page.evaluate(() => ({ at: window.pimbletotStartedAt, first: window.pimbletotState().firstFrameSeconds }));
    report.loadToHomeFirstFrameMs = Math.round(s.at + s.first * 1000);
    await page.waitForFunction(() => window.pimbletotDataIn(), null, { timeout: 60000 });
    // A first visit takes every file of the site (the service worker keeps them all).
    const sizes = JSON.parse(fs.readFileSync(path.join(site, 'sizes.json')));
    report.firstVisitBytes = Object.values(sizes.files).reduce((sum, f) => sum + f.bytes, 0);
    report.firstVisitGzipBytes = sizes.firstVisitGzipBytes;
    for (const scene of ['Play1', 'Play7']) {
      await page.goto(url + '?network=offline&sw=off&scene=' + scene);
      await page.waitForFunction(() => window.pimbletotState && window.pimbletotState() && window.pimbletotState().frontSeconds > 4, null, { timeout: 60000 });
      const web = await page.evaluate(frames => new Promise(resolve => {
        const ms = [];
        let began = 0;
        Module.preMainLoop = () => { began = performance.now(); return true; };
        Module.postMainLoop = () => {
          ms.push(performance.now() - began);
          if (ms.length < frames) return;
          Module.preMainLoop = Module.postMainLoop = undefined;
          ms.sort((a, b) => a - b);
          resolve({ mean: ms.reduce((a, b) => a + b, 0) / ms.length, median: ms[ms.length >> 1] });
        };
      }), 600);
      const native = (nativeRunMs(scene, 44) - nativeRunMs(scene, 4)) / (40 * 60);
      report[scene] = { browserFrameMs: +web.mean.toFixed(3), browserMedianFrameMs: +web.median.toFixed(3),
                        nativeRunnerFrameMs: +native.toFixed(3),
                        // null: the native frame is too small for the difference of two runs to show
                        ratio: native > 0.01 ? +(web.mean / native).toFixed(2) : null };
    }
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(JSON.stringify(report, null, 1));
}

main().catch(e => { console.error(e); process.exit(1); });
