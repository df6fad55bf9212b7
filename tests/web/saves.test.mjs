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

  const open = (context, prepare) => openPage(context, `${site.url}?scene=varnak1`, prepare);
  const otherTab = 'Pocket Arcade is open in another tab';
  const status = (page) => page.evaluate(() => document.getElementById('status').textContent);
  const playing = (page) => page.evaluate(() => window.pocketArcade.ready());
  const playHere = async (page) => {
    await until('the play-here control', () => page.isVisible('#playhere'));
    await page.tap('#playhere');
  };
  // The tabs once one of them plays and every other says so; tabs[i] is the one that plays.
  const onePlays = (tabs) => until('one tab to play and the others to wait', async () => {
    const states = await Promise.all(tabs.map(async (t) => [await playing(t), await status(t)]));
    const players = states.filter(([ready]) => ready).length;
    const waiting = states.filter(([ready, text]) => !ready && text === otherTab).length;
    return players === 1 && waiting === tabs.length - 1 ? tabs[states.findIndex(([r]) => r)] : null;
  });
  const noLocks = (context) => context.addInitScript(() => { delete Navigator.prototype.locks; });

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
    if (withoutLocks) await noLocks(context);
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
        (await status(second)) === otherTab);
      assert.equal(await playing(second), false);
      await playHere(second);
      await gameReady(second);
      assert.equal(await prefOf(second, 'totalcoin'), base + 3);
      assert.equal(await status(first), otherTab);
      assert.equal(await playing(first), false, 'the first tab has stopped');

      await collectTwo(second);
      await playHere(first);  // and back again
      await gameReady(first);
      assert.equal(await prefOf(first, 'totalcoin'), base + 5);
      assert.equal(await playing(second), false);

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

  // Without Web Locks the tabs elect the one that saves; opened together, neither has heard of
  // the other playing.
  test('two tabs opened at the same moment without Web Locks: one plays, nothing is lost',
    async () => {
      const players = [];
      for (let round = 0; round < 3; round++) {
        const context = await site.browser.newContext(phone(1));
        await noLocks(context);
        try {
          const tabs = await Promise.all([open(context), open(context)]);
          const player = await onePlays(tabs);
          players.push(tabs.indexOf(player));
          const waiter = tabs.find((t) => t !== player);
          await gameReady(player);
          const total = await collectTwo(player);
          await playHere(waiter);
          await gameReady(waiter);
          assert.equal(await prefOf(waiter, 'totalcoin'), total);
          assert.equal(await onePlays(tabs), waiter);
        } finally {
          await context.close();
        }
      }
      console.log(`two tabs opened together: tab ${players.join(', tab ')} played`);
    });

  // A page too busy to hear the other tab in time starts all the same; once it hears of a
  // tab that saved before it, it hands over, and what the first earned stays.
  test('a tab that finds another saving after it started hands over', async () => {
    const context = await site.browser.newContext(phone(1));
    await noLocks(context);
    // Messages to the second tab wait until its game is up, on its first load only.
    const deaf = (page) => page.addInitScript(() => {
      if (sessionStorage.getItem('heard-late')) return;
      const Channel = window.BroadcastChannel;
      window.BroadcastChannel = class extends Channel {
        constructor(name) {
          super(name);
          const held = [];
          let delivering = false;
          super.addEventListener('message', (event) => {
            if (delivering) return;
            event.stopImmediatePropagation();
            held.push(event.data);
            if (held.length > 1) return;
            const wait = setInterval(() => {
              if (!window.pocketArcade?.ready()) return;
              clearInterval(wait);
              sessionStorage.setItem('heard-late', '1');
              delivering = true;
              for (const data of held) this.dispatchEvent(new MessageEvent('message', {data}));
            }, 20);
          });
        }
      };
    });
    try {
      const first = await open(context);
      await gameReady(first);
      const base = await collectTwo(first);
      const second = await open(context, deaf);
      await until('the second tab to start, having heard nothing', () =>
        second.evaluate(() => sessionStorage.getItem('heard-late') === '1'));
      assert.equal(await onePlays([first, second]), first);
      const total = await collectTwo(first);
      assert.equal(total, base + 2);
      await playHere(second);
      await gameReady(second);
      assert.equal(await onePlays([first, second]), second);
      assert.equal(await prefOf(second, 'totalcoin'), total);
    } finally {
      await context.close();
    }
  });

  // A browser of its own with a profile on disk, ended the hard way (SIGKILL) a moment after
  // the game counted what the player earned. Each moment is tried `repeats` times
  // (PA_KILL_REPEATS), the table logged before anything is asserted.
  const killDelays = [0, 16, 50, 150, 500];
  const repeats = Number(process.env.PA_KILL_REPEATS || 3);
  const launchOn = async (profile) => {
    const ctx = await chromium.launchPersistentContext(profile,
      {executablePath: chromiumPath(), args: browserFlags, ...phone(1)});
    const page = ctx.pages()[0] ?? await ctx.newPage();
    await page.goto(`${site.url}?scene=varnak1`);
    await gameReady(page);
    return {ctx, page};
  };
  const kill = async (run, profile) => {
    process.kill(browserProcess(profile), 'SIGKILL');
    await run.ctx.close().catch(() => {});
  };
  // Resolves in the frame the store holds `value` under `key`, not up to a poll later.
  const holds = (page, key, value) => page.waitForFunction(([k, v]) =>
    window.pocketArcade.dump('kill').prefs[k]?.value === v, [key, value],
  {polling: 'raf', timeout: 30000});
  const table = (kept) => killDelays.map((ms) => `${ms} ms: ${kept[ms].join(' ')}`).join(', ');
  const profileDir = () => mkdtempSync(path.join(tmpdir(), 'pocket-arcade-profile-'));

  test('a killed browser keeps the coins collected a moment before', async () => {
    const profile = profileDir();
    const kept = Object.fromEntries(killDelays.map((ms) => [ms, []]));
    try {
      let run = await launchOn(profile);
      for (const ms of killDelays) {
        for (let i = 0; i < repeats; i++) {
          const from = await prefOf(run.page, 'totalcoin');
          for (let c = 0; c < 2; c++) await command(run.page, 'send Playermain OnCollect');
          await holds(run.page, 'totalcoin', from + 2);
          await sleep(ms);
          await kill(run, profile);
          run = await launchOn(profile);
          kept[ms].push(`${(await prefOf(run.page, 'totalcoin')) - from}/2`);
        }
      }
      console.log(`coins kept by a browser killed after them: ${table(kept)}`);

      // Once saved() says so, everything is in IndexedDB.
      const total = await collectTwo(run.page);
      await until('the coins saved', () => run.page.evaluate(() => window.pocketArcade.saved()));
      await kill(run, profile);
      run = await launchOn(profile);
      assert.equal(await prefOf(run.page, 'totalcoin'), total);
      await run.ctx.close();
      for (const ms of killDelays) assert.deepEqual(kept[ms], kept[ms].map(() => '2/2'), table(kept));
    } finally {
      rmSync(profile, {recursive: true, force: true});
    }
  });

  test('a killed browser keeps a best score set by a death a moment before', async () => {
    const kept = Object.fromEntries(killDelays.map((ms) => [ms, []]));
    for (const ms of killDelays) {
      for (let i = 0; i < repeats; i++) {
        // A profile of its own each time, so every ride sets a new best.
        const profile = profileDir();
        try {
          const run = await launchOn(profile);
          await command(run.page, 'click Rollcamcon');
          await until('the ride', async () => (await hero(run.page))?.death === false);
          await until('a score to beat', async () => (await hero(run.page)).score > 150);
          await command(run.page, 'send Playermain Ondie');
          const score = await until('the death', async () => {
            const h = await hero(run.page);
            return h.death ? h.score : 0;
          });
          await holds(run.page, 'hiscore', score);
          await sleep(ms);
          await kill(run, profile);
          const next = await launchOn(profile);
          const best = await prefOf(next.page, 'hiscore');
          kept[ms].push(best === score ? 'kept' : `${best} of ${score}`);
          await next.ctx.close();
        } finally {
          rmSync(profile, {recursive: true, force: true});
        }
      }
    }
    console.log(`best score kept by a browser killed after the death: ${table(kept)}`);
    for (const ms of killDelays) assert.deepEqual(kept[ms], kept[ms].map(() => 'kept'), table(kept));
  });
});
