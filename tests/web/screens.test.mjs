// Every screen of the hub and the three games on two phones (360x640 at pixel ratio 2 and
// 390x844 at 3), upright and on their side: every control a finger can press is at least 48
// CSS px both ways, lies on the screen and overlaps no other. The screens are reached as a
// player reaches them; the game lists its controls through window.pocketArcade.controls().
import {after, before, describe, test} from 'node:test';
import assert from 'node:assert/strict';

import {command as commandOn, dumpOf, framesPass, gameReady, openPage, startSite, until}
  from './browser.mjs';

const kLeast = 48;
const phones = [{name: '360x640', width: 360, height: 640, scale: 2},
  {name: '390x844', width: 390, height: 844, scale: 3}];

describe('every control fits a thumb on every screen', () => {
  let site;

  before(async () => {
    site = await startSite();
  });

  after(() => site?.close());

  for (const phone of phones) {
    test(`on a ${phone.name} phone`, async () => {
      const context = await site.browser.newContext({viewport: {width: phone.width,
        height: phone.height}, deviceScaleFactor: phone.scale, isMobile: true, hasTouch: true});
      const page = await openPage(context, site.url);
      const command = (line) => commandOn(page, line);
      const shown = async (name) => (await dumpOf(page)).objects.some((o) =>
        o.name === name && o.activeInHierarchy);
      const checked = [];

      // The controls on screen now, upright and on its side.
      const measure = async (what) => {
        for (const [width, height] of [[phone.width, phone.height], [phone.height, phone.width]]) {
          await page.setViewportSize({width, height});
          await until(`a ${width}x${height} canvas`, () => page.evaluate(([w, h]) =>
            canvas.width === Math.round(w * devicePixelRatio) &&
            canvas.height === Math.round(h * devicePixelRatio), [width, height]));
          await framesPass(page, 3);
          const where = `${what} at ${width}x${height}`;
          const controls = await page.evaluate(() => window.pocketArcade.controls());
          assert.ok(controls.length > 0, `no control on ${where}`);
          for (const [i, c] of controls.entries()) {
            assert.ok(c.width >= kLeast - 0.01 && c.height >= kLeast - 0.01,
              `${c.name} is ${c.width.toFixed(1)}x${c.height.toFixed(1)} CSS px on ${where}`);
            assert.ok(c.x >= -0.5 && c.y >= -0.5 && c.x + c.width <= width + 0.5 &&
              c.y + c.height <= height + 0.5, `${c.name} leaves the screen on ${where}`);
            for (const o of controls.slice(i + 1)) {
              const w = Math.min(c.x + c.width, o.x + o.width) - Math.max(c.x, o.x);
              const h = Math.min(c.y + c.height, o.y + o.height) - Math.max(c.y, o.y);
              assert.ok(w <= 0.5 || h <= 0.5, `${c.name} overlaps ${o.name} on ${where}`);
            }
          }
          checked.push(`${where}: ${controls.map((c) => c.name).join(', ')}`);
        }
        await page.setViewportSize({width: phone.width, height: phone.height});
      };
      // A screen; an advertisement that came over it is measured too, then closed, as a
      // player would, and the screen under it measured after.
      const check = async (what) => {
        await framesPass(page, 2);
        if (await shown('HouseAd')) {
          await measure(`the advertisement over ${what}`);
          await command('click Close');
          await until('the advertisement closed', async () => !(await shown('HouseAd')));
        }
        await measure(what);
      };
      // A press as a player makes it, then the screen it opens.
      const open = async (button, screen) => {
        await command(`click ${button}`);
        await until(`${screen} after ${button}`, () => shown(screen));
      };

      try {
        await gameReady(page);
        await check('the hub');

        await open('Playrunner', 'menuui');
        await check('runner home');
        for (const [button, screen, back] of [['Optionb', 'optionui', 'Homeb'],
          ['Helpb', 'helpui', 'Homeb'], ['Topb', 'topui', 'Homeb'], ['Storeb', 'storeui', 'Homeb'],
          ['Showquitui', 'quitui', 'QuitNobut']]) {
          await open(button, screen);
          await check(`runner ${screen}`);
          await open(back, 'menuui');
        }
        await open('Storeb', 'storeui');
        await open('Getmoreb', 'purchaseui');
        await check('runner get coins');
        await open('Storeb', 'storeui');
        await open('Homeb', 'menuui');
        await open('Rollcamcon', 'gameui');
        await check('runner ride');
        await open('Pauseg', 'pauseui');
        await check('runner pause');
        await open('Startcount', 'resumetimer');
        await until('the ride again', async () => !(await shown('resumetimer')));
        await command('send Playermain Ondie');
        await until('game over', () => shown('goverui'));
        await check('runner game over');
        await command('send Hubnav Backtohub');
        await until('the hub', () => shown('HubCanvas'));

        await open('Playtiltball', 'homeui');
        await check('tilt-ball home');
        for (const [button, screen, back] of [['OnHelpbut', 'helpui', 'Onhelpback_but'],
          ['OnSoundbut', 'soundui', 'Onsoundback_but'], ['OnExitbut', 'exitui', 'OnExit_no_but'],
          ['Onplay_but', 'gridlayout', 'Onselectlevel_back_but']]) {
          await open(button, screen);
          await check(`tilt-ball ${screen}`);
          await open(back, 'homeui');
        }
        await open('Onplay_but', 'gridlayout');
        await open('level1-1', 'gamehelpui');
        await check('tilt-ball first level help');
        await open('Taptocontinuebut', 'gameui');
        await check('tilt-ball level');
        await open('Pausebut', 'pausemenu');
        await check('tilt-ball pause');
        await open('Resumebit', 'gameui');
        await command('send gameman Ongameover');
        await until('the failed panel', () => shown('gamefailedui'));
        await check('tilt-ball failed');
        await open('Restart_check_but', 'gameui');
        await command('send gameman OnFinish');
        await until('the finish card', () => shown('finishrootui'));
        await framesPass(page, 200);  // at rest
        await check('tilt-ball finish');
        await open('Menubut', 'gridlayout');
        await open('Onselectlevel_back_but', 'homeui');
        await open('Backtohub', 'HubCanvas');

        await open('Playbubbles', 'BubbleManager');
        await check('bubbles');
        await open('Opendialog', 'bubbleshelp');
        await check('bubbles help');
        console.log(`checked on ${phone.name}:\n  ${checked.join('\n  ')}`);
      } finally {
        await context.close();
      }
    });
  }
});
