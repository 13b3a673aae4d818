// The browser build in Debian's Chromium on 127.0.0.1: the first visit's transfer, the time
// from loading the page to the first frame of Home, and the steady frame (game, drawing and
// presenting on the page's thread) of level 1 and of the wardrobe, beside the native headless
// runner's frame of the same scene (the game without drawing, its start included), so the
// ratio is an upper bound of what the browser costs over the native game.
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

async function main() {
  const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise(r => server.stdout.once('data', d => r(String(d).trim())));
  const args = ['--headless', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args });
  const report = {};
  try {
    const context = await browser.newContext({ viewport: { width: 300, height: 500 }, deviceScaleFactor: 2 });
    const page = await context.newPage();
    let bytes = 0;
    page.on('response', async r => { try { bytes += (await r.body()).length; } catch (e) {} });
    const started = Date.now();
    await page.goto(url + '?network=offline&sw=off&scene=Home');
    await page.waitForFunction(() => window.pimbletotState && window.pimbletotState() && window.pimbletotState().firstFrameSeconds !== undefined, null, { timeout: 60000 });
    const s = await page.evaluate(() => ({ at: window.pimbletotStartedAt, first: window.pimbletotState().firstFrameSeconds }));
    report.loadToHomeFirstFrameMs = Math.round(s.at + s.first * 1000);
    await page.waitForFunction(() => window.pimbletotDataIn(), null, { timeout: 60000 });
    report.firstVisitBytes = bytes;
    report.firstVisitGzipBytes = JSON.parse(fs.readFileSync(path.join(site, 'sizes.json'))).firstVisitGzipBytes;
    for (const scene of ['Play1', 'Play7']) {
      await page.goto(url + '?network=offline&sw=off&scene=' + scene);
      await page.waitForFunction(() => window.pimbletotState && window.pimbletotState() && window.pimbletotState().frontSeconds > 4, null, { timeout: 60000 });
      const web = await page.evaluate(() => window.pimbletotState().frameMs);
      const frames = 600;
      const t0 = process.hrtime.bigint();
      execFileSync(binary, ['--headless', '--network', 'offline', '--scene', scene, '--seconds', String(frames / 60),
                            '--prefs', path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'pimble-bench-')), 'prefs.txt')], { stdio: 'ignore' });
      const native = Number(process.hrtime.bigint() - t0) / 1e6 / frames;
      report[scene] = { browserFrameMs: +web.toFixed(3), nativeRunnerFrameMs: +native.toFixed(3), ratio: +(web / native).toFixed(2) };
    }
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(JSON.stringify(report, null, 1));
}

main().catch(e => { console.error(e); process.exit(1); });
