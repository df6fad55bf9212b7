// What the browser tests share: headless Chromium, the site on a free loopback port, and
// waiting for a condition instead of for a time.
import assert from 'node:assert/strict';
import {spawn, execFileSync} from 'node:child_process';
import {readdirSync, readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

const require = createRequire(import.meta.url);
export const {chromium} = require('playwright-core');

// Set by scripts/web test; bench/browser_pace.sh serves sites of its own.
export const site = process.env.WEB_SITE;
export const artefacts = process.env.WEB_ARTEFACTS;

// Users' browsers live in many places: CHROMIUM, else the chromium found on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// No calls home: this machine, like CI's, has no network beyond the package registries.
export const browserFlags = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

// A phone: touch, portrait, at pixel ratio `scale`.
export const phone = (scale = 3) => ({viewport: {width: 390, height: 844}, deviceScaleFactor: scale,
  isMobile: true, hasTouch: true});

// The main process of the browser running on `profile` (its helpers carry a --type).
export function browserProcess(profile) {
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let args;
    try {
      args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    } catch {
      continue;
    }
    if (args.includes(`--user-data-dir=${profile}`) && !args.some((a) => a.startsWith('--type='))) {
      return Number(pid);
    }
  }
  assert.fail(`no browser runs on ${profile}`);
}

// A site (the tests' own by default) on a free loopback port, as `scripts/web serve` serves it.
export function serve(dir = site) {
  assert.ok(dir, 'run through scripts/web test (it sets WEB_SITE)');
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
      '--directory', dir], {stdio: ['ignore', 'pipe', 'pipe']});
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const port = /port (\d+)/.exec(chunk.toString());
      if (port) resolve({server, url: `http://127.0.0.1:${port[1]}/`});
    });
  });
}

// Polls `probe` until it gives something true, which it returns; fails after `timeout` ms,
// which is generous: a machine busy with a build runs a phone-sized page at two or three frames
// a second (200 frames took longer than 30 s there), and a wait that is met costs no more for it.
export async function until(what, probe, timeout = 120000) {
  const describe = typeof what === 'function' ? what : () => what;
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await probe();
    if (last) return last;
    await new Promise((r) => setTimeout(r, 50));
  }
  assert.fail(`timed out waiting for ${describe()}`);
}

// The game on `page` is up: the loading screen has gone.
export const gameReady = (page) =>
  page.waitForFunction(() => window.pocketArcade?.ready(), null, {timeout: 60000});

// The state dump of the game on `page`.
export const dumpOf = (page, label = 'test') =>
  page.evaluate((l) => window.pocketArcade.dump(l), label);

// Waits until the game on `page` has run `frames` more frames.
export async function framesPass(page, frames) {
  const from = (await dumpOf(page)).frame;
  await until(`${frames} frames`, async () => (await dumpOf(page)).frame >= from + frames);
}

// The site served and a browser to open it in, for one file's tests; `close` ends both.
export async function startSite() {
  const served = await serve();
  let browser;
  try {
    browser = await chromium.launch({executablePath: chromiumPath(), args: browserFlags});
  } catch (e) {
    served.server.kill();
    throw e;
  }
  return {browser, url: served.url, close: async () => {
    await browser.close();
    served.server.kill();
  }};
}

// A page of `context` opened at `url`, whose script errors are logged; `prepare(page)` runs
// before it loads (init scripts of its own).
export async function openPage(context, url, prepare = async () => {}) {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await prepare(page);
  await page.goto(url);
  return page;
}

// Runs one input-script command (`click Rollcamcon`, `send Playermain OnCollect`) on `page`.
export const command = (page, line) =>
  page.evaluate((l) => window.pocketArcade.command(l), line);

// The pixels of a PNG screenshot as RGBA rows, decoded in the page; with `step`, only every
// step-th pixel, as a whole screen is millions of values to carry back.
export function screenshotPixels(page, png, step = 1) {
  return page.evaluate(async ([b64, every]) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const all = g.getImageData(0, 0, c.width, c.height).data;
    const data = [];
    for (let i = 0; i < all.length; i += 4 * every) {
      data.push(all[i], all[i + 1], all[i + 2], all[i + 3]);
    }
    return {width: c.width, height: c.height, data};
  }, [png.toString('base64'), step]);
}
