// Progress in the browser: what the player earned survives a reload or a closed tab at any
// moment after it, a killed browser once it is saved, and two tabs of the game, of which one
// at a time saves.
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';

import {browserFlags, browserProcess, chromium, chromiumPath, command, dumpOf, gameReady,
  openPage, phone, startSite, until} from './browser.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const prefOf = async (page, key) => (await dumpOf(page)).prefs[key]?.value ?? 0;
const hero = async (page) =>
  (await dumpOf(page)).objects.find((o) => o.name === 'Playermain')?.scripts.Playercntl;

// Two coins collected; resolves once the game counts them, with the new total.
async function collectTwo(page) {
  const from = await prefOf(page, 'totalcoin');
  for (let i = 0; i < 2; i++) await command(page, 'send Playermain OnCollect');
  await until('the coins counted', async () => (await prefOf(page, 'totalcoin')) === from + 2);
  return from + 2;
}

describe('saved progress in the browser', () => {
  let site;
  const delays = [0, 50, 150, 500];

  before(async () => {
    site = await startSite();
  });

  after(() => site?.close());

  const open = (context, query = '?scene=varnak1') => openPage(context, site.url + query);

  test('coins collected just before a reload are kept', async () => {
    const context = await site.browser.newContext(phone(1));
    try {
      const page = await open(context);
      await gameReady(page);
      const kept = [];
      for (const ms of delays) {
        const total = await collectTwo(page);
        await sleep(ms);
        await page.reload();
        await gameReady(page);
        kept.push(`${ms} ms: ${await prefOf(page, 'totalcoin')} of ${total}`);
        assert.equal(await prefOf(page, 'totalcoin'), total, `reloaded ${ms} ms after: ${kept}`);
      }
      console.log(`coins after a reload: ${kept.join(', ')}`);
    } finally {
      await context.close();
    }
  });

  test('a best score set by a death just before a reload is kept', async () => {
    const kept = [];
    for (const ms of delays) {
      const context = await site.browser.newContext(phone(1));
      try {
        const page = await open(context);
        await gameReady(page);
        await command(page, 'click Rollcamcon');
        await until('the ride', async () => (await hero(page))?.death === false);
        await until('a score to beat', async () => (await hero(page)).score > 150);
        await command(page, 'send Playermain Ondie');
        const score = await until('the death', async () => {
          const h = await hero(page);
          return h.death && (await prefOf(page, 'hiscore')) === h.score ? h.score : 0;
        });
        await sleep(ms);
        await page.reload();
        await gameReady(page);
        kept.push(`${ms} ms: ${await prefOf(page, 'hiscore')} of ${score}`);
        assert.equal(await prefOf(page, 'hiscore'), score, `reloaded ${ms} ms after the death`);
      } finally {
        await context.close();
      }
    }
    console.log(`best score after a reload: ${kept.join(', ')}`);
  });

  test('coins collected just before the tab is closed are kept', async () => {
    const context = await site.browser.newContext(phone(1));
    try {
      let page = await open(context);
      await gameReady(page);
      const total = await collectTwo(page);
      await page.close();
      page = await open(context);
      await gameReady(page);
      assert.equal(await prefOf(page, 'totalcoin'), total);
    } finally {
      await context.close();
    }
  });

  // Pages that may not use the Web Locks API (plain http beyond this computer) agree over a
  // broadcast channel instead.
  for (const [how, withoutLocks] of [['the Web Locks API', false], ['a broadcast channel', true]]) {
    test(`two tabs by ${how}: one saves at a time, nothing either earned is lost`, async () => {
      await twoTabs(withoutLocks);
    });
  }

  async function twoTabs(withoutLocks) {
    const context = await site.browser.newContext(phone(1));
    if (withoutLocks) await context.addInitScript(() => { delete Navigator.prototype.locks; });
    const status = (page) => page.evaluate(() => document.getElementById('status').textContent);
    const playHere = async (page) => {
      await until('the play-here control', () => page.isVisible('#playhere'));
      await page.tap('#playhere');
    };
    try {
      const first = await open(context);
      await gameReady(first);
      const base = await prefOf(first, 'totalcoin');
      for (let i = 0; i < 3; i++) await command(first, 'send Playermain OnCollect');
      await until('three coins in the first tab', async () =>
        (await prefOf(first, 'totalcoin')) === base + 3);

      // A second tab waits for the player's word, then takes over with what the first earned.
      const second = await open(context);
      await until('the second tab to say the game is open elsewhere', async () =>
        (await status(second)) === 'Pocket Arcade is open in another tab');
      assert.equal(await second.evaluate(() => window.pocketArcade.ready()), false);
      await playHere(second);
      await gameReady(second);
      assert.equal(await prefOf(second, 'totalcoin'), base + 3);
      assert.equal(await status(first), 'Pocket Arcade is open in another tab');
      assert.equal(await first.evaluate(() => window.pocketArcade.ready()), false,
        'the first tab has stopped');

      await collectTwo(second);
      await playHere(first);  // and back again
      await gameReady(first);
      assert.equal(await prefOf(first, 'totalcoin'), base + 5);
      assert.equal(await second.evaluate(() => window.pocketArcade.ready()), false);

      // A third tab, once it takes over, sees all of it too.
      const third = await open(context);
      await playHere(third);
      await gameReady(third);
      assert.equal(await prefOf(third, 'totalcoin'), base + 5);
      console.log(`two tabs${withoutLocks ? ' (broadcast channel)' : ''}: ${base} coins, +3 in ` +
        `the first, +2 in the second, ${await prefOf(third, 'totalcoin')} in a third`);
    } finally {
      await context.close();
    }
  }

  test('progress survives a killed browser once it is saved', async () => {
    // A browser of its own with a profile on disk, ended the hard way after a ride's coins.
    const profile = mkdtempSync(path.join(tmpdir(), 'pocket-arcade-profile-'));
    const launch = async () => {
      const ctx = await chromium.launchPersistentContext(profile,
        {executablePath: chromiumPath(), args: browserFlags, ...phone(1)});
      const page = ctx.pages()[0] ?? await ctx.newPage();
      await page.goto(`${site.url}?scene=varnak1`);
      await gameReady(page);
      return {ctx, page};
    };
    const kill = async (run) => {
      process.kill(browserProcess(profile), 'SIGKILL');
      await run.ctx.close().catch(() => {});
    };
    try {
      // How much a kill at each moment after the coins keeps: a change waits up to half a
      // second of play for its commit, as on the desktop, then reaches IndexedDB.
      const kept = [];
      for (const ms of [...delays, 1000]) {
        const run = await launch();
        const total = await collectTwo(run.page);
        await sleep(ms);
        await kill(run);
        const next = await launch();
        kept.push(`${ms} ms: ${(await prefOf(next.page, 'totalcoin')) - (total - 2)} of 2`);
        await next.ctx.close();
      }
      console.log(`coins kept by a browser killed after them: ${kept.join(', ')}`);

      let run = await launch();
      const total = await collectTwo(run.page);
      await until('the coins saved', () => run.page.evaluate(() => window.pocketArcade.saved()));
      await kill(run);
      run = await launch();
      assert.equal(await prefOf(run.page, 'totalcoin'), total);
      await run.ctx.close();
    } finally {
      rmSync(profile, {recursive: true, force: true});
    }
  });
});
