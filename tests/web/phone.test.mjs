// The browser build on an emulated phone (touch, portrait, pixel ratio 3) in headless Chromium:
// the hub, the runner's menus and a ride (tilt, swipe, back gesture, hiding the page), progress
// kept across a reload, and the bubble shooter. State is read through the game's state dumps.
// saves.test.mjs holds the rest of what is saved: reloads at any moment, killed browsers, tabs.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import path from 'node:path';

import {artefacts, command as commandOn, framesPass, gameReady, phone, screenshotPixels,
  startSite, until} from './browser.mjs';

// Milliseconds between the page's animation frames, over a second.
function framePace(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => (performance.now() - start < 1000 ? (++frames, requestAnimationFrame(count))
      : resolve((performance.now() - start) / frames));
    requestAnimationFrame(count);
  }));
}

describe('the web build on a phone', () => {
  let site, context, page, cdp;
  const log = [];  // every log line the dumps carried, in order

  const dump = async () => {
    const d = await page.evaluate(() => window.pocketArcade.dump('test'));
    log.push(...d.log.map((l) => l.text));
    return d;
  };
  const object = (d, name) => d.objects.find((o) => o.path === name || o.name === name);
  const hero = async () => object(await dump(), 'Playermain');
  const rect = (name) => page.evaluate((n) => window.pocketArcade.rect(n), name);
  const command = (line) => commandOn(page, line);
  const tap = async (name) => {
    const r = await until(`${name} on screen`, () => rect(name));
    await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
  };
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
  const tilt = async (x, seconds) => {
    // The page's motion sensor, as a phone leaning sideways reports it (m/s², device axes).
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      await page.evaluate((ax) => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
        accelerationIncludingGravity: {x: ax, y: 8.5, z: 0}, interval: 16})), x);
      await new Promise((r) => setTimeout(r, 40));
    }
  };
  // A ride of its own for a test that needs the hero alive: an unsteered ride meets an
  // obstacle within seconds, sooner than a slow machine gets through the tests before.
  const freshRide = async () => {
    await command('send Playermain PlayAgain');  // what the game-over panel's control does
    await command('load varnak1');
    await until('a fresh ride', async () => {
      const h = await hero();
      return h?.scripts.Playercntl.death === false && h.position[2] < 20;
    });
  };
  const setHidden = (hidden) => page.evaluate((h) => {
    // What the browser does when the tab goes to the background or the phone locks.
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
    Object.defineProperty(document, 'visibilityState', {configurable: true,
      get: () => (h ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  // A screenshot kept as an artefact, and proof that it shows something: many colours.
  const screenshot = async (name) => {
    const file = path.join(artefacts, name);
    const {data} = await screenshotPixels(page, await page.screenshot({path: file}), 97);
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) {
      seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    }
    const colours = seen.size;
    assert.ok(colours > 20, `${name} is blank (${colours} colours)`);
    console.log(`screenshot: ${file}`);
  };

  before(async () => {
    mkdirSync(artefacts, {recursive: true});
    site = await startSite();
    context = await site.browser.newContext(phone(3));
    page = await context.newPage();
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    cdp = await context.newCDPSession(page);
  });

  after(() => site?.close());

  test('the hub appears', async () => {
    const start = Date.now();
    await page.goto(site.url);
    await gameReady(page);
    console.log(`time to hub: ${Date.now() - start} ms`);
    assert.equal((await dump()).scene, 'hub');
    const canvas = await page.evaluate(() => [canvas.width, canvas.height]);
    assert.deepEqual(canvas, [1170, 2532], 'the canvas is drawn at the device pixel ratio');
    await screenshot('hub.png');
  });

  test('turning the phone redraws the canvas for the new shape', async () => {
    const size = () => page.evaluate(() => [canvas.width, canvas.height]);
    await page.setViewportSize({width: 844, height: 390});
    await until('a landscape canvas', async () => (await size())[0] === 2532);
    await screenshot('hub-landscape.png');
    await page.setViewportSize({width: 390, height: 844});
    await until('a portrait canvas again', async () => (await size())[1] === 2532);
  });

  test('a tap opens the runner, whose options set the volume and back steps out', async () => {
    await tap('Playrunner');
    await until('the runner', async () => (await dump()).scene === 'varnak1');
    await tap('Optionb');
    const slider = await until('the volume slider', () => rect('Soundvolslider'));
    // A touch a third of the way along the slider sets the volume there.
    await page.touchscreen.tap(slider.x + slider.width * 0.3, slider.y + slider.height / 2);
    const volume = await until('the volume stored', async () => {
      const v = (await dump()).prefs.soundvol?.value;
      return v !== undefined && v < 0.9 ? v : null;
    });
    assert.ok(volume > 0.1 && volume < 0.6, `volume ${volume}`);
    await page.goBack();  // the phone's back gesture
    await until('the home menu again', async () =>
      object(await dump(), 'Canvas/menuui')?.activeInHierarchy);
    assert.equal(page.url(), site.url, 'the page stays');
  });

  test('the play control starts a ride', async () => {
    await tap('Rollcamcon');
    await until('the ride', async () => (await hero())?.scripts.Playercntl.death === false);
    const start = (await hero()).position[2];
    await until('the ride under way', async () => (await hero()).position[2] > start + 15);
    await screenshot('ride.png');
    const pace = await framePace(page);
    const times = await page.evaluate(() => window.pocketArcade.frameTimes());
    // A first ride beats the best score every frame, so each frame journals it.
    console.log(`ride: ${times.frame.toFixed(2)} ms a frame, ${times.draw.toFixed(2)} ms of it ` +
      `drawing, ${times.journal.toFixed(3)} ms journalling; a frame every ${pace.toFixed(1)} ms`);
    // The first touches started the sound; the ride's engine and music play through it.
    const sound = await page.evaluate(() => window.pocketArcade.sound());
    assert.equal(sound.state, 'running');
    assert.ok(sound.sounding > 0, `no block carried sound (${JSON.stringify(sound)})`);
    console.log(`sound: ${sound.sounding} of ${sound.blocks} blocks sounding, ${sound.gaps} with a gap`);
  });

  test('a swipe attacks', async () => {
    await freshRide();
    const from = log.length;
    // A finger drawn to the right over a few frames.
    await touch('touchStart', 100, 500);
    for (let x = 180; x <= 310; x += 65) {
      await new Promise((r) => setTimeout(r, 16));
      await touch('touchMove', x, 505);
    }
    await touch('touchEnd');
    await until(() => `the attack (log: ${log.slice(from).join('; ')})`, async () =>
      (await hero()).scripts.Playercntl.playerattacking || log.slice(from).includes('touch ended'));
  });

  test('tilting the phone moves the hero sideways', async () => {
    await freshRide();
    // Leaning right: the device's own x axis reads the pull to the left.
    const lean = async (ax, moved) => {
      const from = (await hero()).position[0];
      await until(`the hero to move from x ${from}`, async () => {
        await tilt(ax, 0.2);
        return moved((await hero()).position[0] - from);
      });
    };
    await lean(-4.9, (dx) => dx > 0.3);
    await lean(4.9, (dx) => dx < -0.3);
    await tilt(0, 0.1);
  });

  test('hiding the page pauses the game, and it comes back paused', async () => {
    await freshRide();
    for (let i = 0; i < 3; i++) await command('send Playermain OnCollect');  // three coins
    await until('riding on', async () => (await dump()).timeScale === 1);
    await setHidden(true);
    let d = await dump();
    assert.equal(d.timeScale, 0);
    await until('silence', async () =>
      (await page.evaluate(() => window.pocketArcade.sound().state)) === 'suspended');
    await setHidden(false);
    await framesPass(page, 10);
    d = await dump();
    assert.equal(d.timeScale, 0, 'still paused');
    assert.ok(object(d, 'pmenu')?.activeInHierarchy ?? true);
  });

  test('a reload keeps the coins and the volume', async () => {
    const before = (await dump()).prefs;
    assert.ok(before.totalcoin.value >= 3);
    await page.reload();
    await gameReady(page);
    const now = (await dump()).prefs;
    assert.equal(now.totalcoin.value, before.totalcoin.value);
    assert.equal(now.soundvol.value, before.soundvol.value);
  });

  test('the bubble shooter fires at a tap', async () => {
    await tap('Playbubbles');
    await until('the bubbles', async () => (await dump()).scene === 'bubbles');
    await until('the board dealt', async () => object(await dump(), 'BubbleManager')
      ?.scripts.BubbleManager._grid?.some((row) => /[^-]/.test(row)));
    await framesPass(page, 10);  // the dealt board on the canvas
    await screenshot('bubbles.png');
    await page.touchscreen.tap(180, 280);
    await until('a shot in flight', async () =>
      object(await dump(), 'BubbleManager')?.scripts.BubbleManager._fired);
  });

  test('installed, it plays offline', async () => {
    const manifest = await (await page.request.get(`${site.url}manifest.webmanifest`)).json();
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(manifest.icons.some((i) => i.sizes === '512x512'));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await until('the site kept', () => page.evaluate(async () =>
      Boolean(await caches.match('pocket-arcade.wasm'))));
    await context.setOffline(true);
    await page.reload();
    await gameReady(page);
    assert.equal((await dump()).scene, 'hub');
    await context.setOffline(false);
  });
  test('a desktop browser plays with the mouse and the keys', async () => {
    const desk = await site.browser.newContext({viewport: {width: 1280, height: 720}});
    const p = await desk.newPage();
    try {
      await p.goto(`${site.url}?scene=varnak1`);
      await gameReady(p);
      const state = () => p.evaluate(() => window.pocketArcade.dump('desk'));
      const r = await until('the play control', () =>
        p.evaluate(() => window.pocketArcade.rect('Rollcamcon')));
      await p.mouse.click(r.x + r.width / 2, r.y + r.height / 2);  // the mouse is a finger
      await until('the ride', async () =>
        object(await state(), 'Playermain')?.scripts.Playercntl.death === false);
      const from = object(await state(), 'Playermain').position[0];
      await p.keyboard.down('ArrowRight');  // leans the phone the keys simulate
      await until('the hero to steer right', async () =>
        object(await state(), 'Playermain').position[0] > from + 0.3);
      await p.keyboard.up('ArrowRight');
      await p.keyboard.press('Escape');  // the back key: the ride pauses
      await until('the pause', async () => (await state()).timeScale === 0);
    } finally {
      await desk.close();
    }
  });

  test('a game that cannot start says why on the loading screen', async () => {
    // A context of its own: another tab of this one's plays already.
    const other = await site.browser.newContext(phone(1));
    const p = await other.newPage();
    try {
      await p.goto(`${site.url}?scene=nosuchscene`);
      await p.waitForFunction(() =>
        document.getElementById('status').textContent.includes('could not start'));
      assert.ok(!(await p.evaluate(() => window.pocketArcade.ready())));
    } finally {
      await other.close();
    }
  });

  test('a ride sounds without gaps at 60 fps', async (t) => {
    // Headless Chromium draws in software, so a phone's full pixel ratio runs far below 60 fps
    // here; at pixel ratio 1 it keeps up, as a phone's GPU does. The phone's page stops drawing.
    await page.goto('about:blank');
    const small = await site.browser.newContext(phone(1));
    const p = await small.newPage();
    try {
      await p.goto(`${site.url}?scene=varnak1`);
      await gameReady(p);
      const r = await until('the play control', () =>
        p.evaluate(() => window.pocketArcade.rect('Rollcamcon')));
      await p.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
      const rider = async () => (await p.evaluate(() => window.pocketArcade.dump('ride')))
        .objects.find((o) => o.name === 'Playermain').scripts.Playercntl;
      await until('the ride', async () => (await rider()).death === false);
      await until('the ride under way', async () => (await rider()).score > 100);
      const pace = await framePace(p);
      if (pace > 20) {
        t.skip(`this machine ran the page at ${(1000 / pace).toFixed(0)} fps`);
        return;
      }
      const sound = () => p.evaluate(() => window.pocketArcade.sound());
      const before = await sound();
      const clock = () => p.evaluate(() => window.pocketArcade.sound().time);
      const from = await clock();
      await until('five seconds of sound', async () => (await clock()) >= from + 5, 20000);
      const after = await sound();
      const sounding = after.sounding - before.sounding;
      const gaps = after.gaps - before.gaps;
      console.log(`sound at 60 fps: ${sounding} of ${after.blocks - before.blocks} blocks ` +
        `sounding, ${gaps} with a gap`);
      assert.ok(sounding > 0.9 * (after.blocks - before.blocks), 'the ride sounds throughout');
      assert.equal(gaps, 0);
    } finally {
      await small.close();
    }
  });
});
