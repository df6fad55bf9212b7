// The pace of a ride in the browser build, measured inside the page: headless Chromium with no
// GPU as a phone (390x844 CSS pixels at pixel ratio 3), the runner started, then the intervals
// between the page's animation frames over ten seconds: median, 95th percentile and worst, and
// the scene's scale where the build reports it, and the journal's share of a frame (see
// frameTimes) where it does. Several sites (a build before and after a change) are measured
// turn about, `rounds` times each. Run through bench/browser_pace.sh.
import {browserFlags, chromium, chromiumPath, gameReady, phone, serve} from '../tests/web/browser.mjs';

const sites = process.argv.slice(2);
const rounds = Number(process.env.ROUNDS || 5);
const seconds = Number(process.env.PACE_SECONDS || 10);
const ratio = Number(process.env.RATIO || 3);
const query = process.env.QUERY || '';

const served = [];
for (const dir of sites) served.push(await serve(dir));
const browser = await chromium.launch({executablePath: chromiumPath(), args: browserFlags});
const results = sites.map(() => []);
for (let r = 1; r <= rounds; ++r) {
  for (let s = 0; s < sites.length; ++s) {
    const context = await browser.newContext(phone(ratio));
    const page = await context.newPage();
    await page.goto(`${served[s].url}?scene=varnak1${query}`);
    await gameReady(page);
    await page.evaluate(() => window.pocketArcade.command('click Rollcamcon'));
    await page.waitForTimeout(2500);  // the ride under way, an adapting scale's first steps
    const intervals = await page.evaluate((ms) => new Promise((resolve) => {
      const out = [];
      let last = performance.now();
      const start = last;
      const frame = () => {
        const now = performance.now();
        out.push(now - last);
        last = now;
        if (now - start < ms) requestAnimationFrame(frame); else resolve(out);
      };
      requestAnimationFrame(frame);
    }), seconds * 1000);
    intervals.sort((a, b) => a - b);
    const at = (p) => intervals[Math.min(intervals.length - 1, Math.ceil(p * intervals.length) - 1)];
    const scale = await page.evaluate(() => window.pocketArcade.framePace?.().scale ?? 1);
    // A first ride beats the best score every frame, so every frame journals it.
    const journal = await page.evaluate(() => window.pocketArcade.frameTimes?.().journal);
    const row = {p50: at(0.5), p95: at(0.95), worst: at(1), frames: intervals.length, scale};
    results[s].push(row);
    console.log(`round ${r}, ${sites[s]}: ${row.frames} frames, p50 ${row.p50.toFixed(1)} ms, ` +
      `p95 ${row.p95.toFixed(1)} ms, worst ${row.worst.toFixed(1)} ms, scene scale ${scale}` +
      (!Number.isFinite(journal) ? '' : `, journal ${journal.toFixed(3)} ms a frame`));
    await context.close();
  }
}
const stats = (v) => {
  const s = [...v].sort((a, b) => a - b);
  const m = s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
  return `${s[0].toFixed(1)} / ${m.toFixed(1)} / ${s[s.length - 1].toFixed(1)}`;
};
console.log(`\nride at pixel ratio ${ratio}, ${seconds} s, min / median / max over ${rounds} rounds:`);
for (let s = 0; s < sites.length; ++s) {
  console.log(`${sites[s]}\n  p50 ${stats(results[s].map((x) => x.p50))} ms   p95 ` +
    `${stats(results[s].map((x) => x.p95))} ms   scale ${stats(results[s].map((x) => x.scale))}`);
}
await browser.close();
for (const s of served) s.server.kill();
