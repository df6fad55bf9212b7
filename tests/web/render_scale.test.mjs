// The 3D scene's resolution in the browser, on an emulated phone (390x844 CSS pixels, pixel
// ratio 3) in headless Chromium without a GPU: it follows the frame budget, the UI's text stays
// as sharp as at full resolution, and a ten-second ride's pace is reported (not asserted: it
// is the machine's, see bench/browser_pace.sh).
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import path from 'node:path';

import {artefacts, command, gameReady, openPage, phone, screenshotPixels, startSite, until}
  from './browser.mjs';

// How many pixels differ by more than `tolerance` (0..255) in a channel.
function differing(a, b, tolerance = 2) {
  assert.equal(a.data.length, b.data.length);
  let count = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (Math.abs(a.data[i] - b.data[i]) > tolerance ||
        Math.abs(a.data[i + 1] - b.data[i + 1]) > tolerance ||
        Math.abs(a.data[i + 2] - b.data[i + 2]) > tolerance) ++count;
  }
  return count;
}

// Pixels whose colour differs from their right-hand neighbour: a glyph's edges.
function edges(image, tolerance = 40) {
  let count = 0;
  for (let i = 0; i + 4 < image.data.length; i += 4) {
    const d = [0, 1, 2].map((c) => Math.abs(image.data[i + c] - image.data[i + 4 + c]));
    if (Math.max(...d) > tolerance) ++count;
  }
  return count;
}

describe('the scene\'s resolution in the browser', () => {
  let site;

  before(async () => {
    mkdirSync(artefacts, {recursive: true});
    site = await startSite();
  });

  after(() => site?.close());

  // The runner's home menu, its buttons over the road, with the scene at `scale`.
  const open = async (query) => {
    const context = await site.browser.newContext(phone(3));
    const page = await openPage(context, `${site.url}?scene=varnak1&${query}`);
    await gameReady(page);
    return {context, page};
  };
  const canvases = (page) => page.evaluate(() => ({
    scene: [document.getElementById('scene').width, document.getElementById('scene').height],
    ui: [document.getElementById('canvas').width, document.getElementById('canvas').height]}));

  test('the scale drops below a budget no frame can keep and stays where frames keep theirs',
    async () => {
      const late = await open('budget=1');
      const drop = await until('the scale to drop', async () => {
        const pace = await late.page.evaluate(() => window.pocketArcade.framePace());
        return pace.adaptive && pace.scale < 1 ? pace : null;
      }, 30000);
      // The scene's canvas is drawn smaller while the UI's keeps the device's pixels.
      const sizes = await canvases(late.page);
      assert.deepEqual(sizes.ui, [1170, 2532]);
      assert.ok(sizes.scene[0] < 1170 && sizes.scene[0] >= 1170 * 0.5 - 1, `${sizes.scene}`);
      console.log(`budget 1 ms: scale ${drop.scale}, scene canvas ${sizes.scene.join('x')}`);
      await late.context.close();

      const easy = await open('budget=1000');
      await until('frames drawn', async () =>
        (await easy.page.evaluate(() => window.pocketArcade.framePace())).frames > 60, 30000);
      const pace = await easy.page.evaluate(() => window.pocketArcade.framePace());
      assert.equal(pace.scale, 1);
      assert.deepEqual((await canvases(easy.page)).scene, [1170, 2532]);
      await easy.context.close();
    });

  test('a label is as sharp over a scene at half resolution as at full', async () => {
    const shots = {};
    for (const scale of ['1', '0.5']) {
      const {context, page} = await open(`scale=${scale}`);
      const face = await until('the store button', () =>
        page.evaluate(() => window.pocketArcade.rect('Storeb')));
      // A while for the menu to settle; then the button's face, inside its rounded edge.
      await page.waitForFunction(() => window.pocketArcade.framePace().frames > 30);
      const inset = 6;
      const clip = {x: face.x + inset, y: face.y + inset, width: face.width - 2 * inset,
        height: face.height - 2 * inset};
      const file = path.join(artefacts, `label-at-${scale}.png`);
      shots[scale] = await screenshotPixels(page, await page.screenshot({path: file, clip}));
      shots[`${scale}-canvases`] = await canvases(page);
      await context.close();
    }
    // The label has edges, and every pixel of it is what the full-resolution render has.
    assert.ok(edges(shots['1']) > 50, 'the label shows');
    assert.equal(differing(shots['1'], shots['0.5']), 0, 'the label is the same pixel for pixel');
    // The road behind the menu, though, was drawn at half the pixels each way.
    assert.deepEqual(shots['0.5-canvases'], {scene: [585, 1266], ui: [1170, 2532]});
    assert.deepEqual(shots['1-canvases'].scene, [1170, 2532]);
  });

  test('a ten-second ride: the pace the page measures and the scale it settles at', async () => {
    const {context, page} = await open('');
    await command(page, 'click Rollcamcon');
    await until('the ride', async () => (await page.evaluate(() =>
      window.pocketArcade.dump('ride').objects.find((o) => o.name === 'Playermain')))
      ?.scripts.Playercntl.death === false);
    await page.waitForTimeout(2000);  // the scale's first steps
    await page.evaluate(() => window.pocketArcade.framePace(true));
    await page.waitForTimeout(10000);
    const pace = await page.evaluate(() => window.pocketArcade.framePace());
    console.log(`ride at pixel ratio 3: ${pace.frames} frames, p50 ${pace.p50.toFixed(1)} ms, ` +
      `p95 ${pace.p95.toFixed(1)} ms, worst ${pace.worst.toFixed(1)} ms; scene scale ` +
      `${pace.scale} (${pace.width}x${pace.height})`);
    assert.ok(pace.frames > 0);
    await page.screenshot({path: path.join(artefacts, 'ride-adaptive.png')});
    await context.close();
  });
});
