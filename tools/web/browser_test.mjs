// The browser build played in Chromium (Debian's, driven by Playwright) as a phone would:
// a fresh start reaches level 1, level 1 looks like the desktop's reference picture, touch
// drags win it, a reload continues at level 2, and the page's download stays in its budget.
// Usage: node browser_test.mjs SITE_DIR NPM_DIR OUT_DIR REFERENCE_PNG
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync, readdirSync, mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from './serve.mjs';
import { readPng, comparePictures } from './png.mjs';

const [site, npmDir, outDir, referencePng] = process.argv.slice(2);
const { chromium } = createRequire(resolve(npmDir, 'package.json'))('playwright-core');
mkdirSync(outDir, { recursive: true });

const kBudgetBytes = 1024 * 1024;  // first load, gzip, everything the page downloads
const kLoadingDelay = 1.5;         // the loading screen's default time (remote configuration)
let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  return ok;
}

// The page's trace (one JSON line per game event on the console) as it comes.
class Trace {
  constructor(page) {
    this.events = [];
    this.waiters = [];
    this.lines = [];  // the page's other console lines
    page.on('console', (m) => {
      const text = m.text();
      if (!text.startsWith('{"event"')) {
        this.lines.push(text);
        if (m.type() === 'error' || m.type() === 'warning') console.log(`  page ${m.type()}: ${text}`);
        return;
      }
      const e = JSON.parse(text);
      e.at = performance.now();
      this.events.push(e);
      if (e.event === 'log' && e.level.toLowerCase() !== 'info') console.log(`  game ${e.level}: ${e.text}`);
      this.waiters = this.waiters.filter((w) => !(w.test(e) && (w.done(e), true)));
    });
  }
  // The first event from index `from` on that passes `test`, waiting up to `seconds`.
  wait(test, seconds, from = 0) {
    const seen = this.events.slice(from).find(test);
    if (seen) return Promise.resolve(seen);
    return new Promise((done) => {
      const w = { test, done };
      this.waiters.push(w);
      setTimeout(() => { this.waiters = this.waiters.filter((x) => x !== w); done(null); }, seconds * 1000);
    });
  }
}
const sceneLoaded = (index) => (e) => e.event === 'scene_loaded' && e.index === index;
const savedToStorage = (e) => e.event === 'log' && e.text === "Saves: written to the browser's storage";

// A finger drag from a bus's cell to another cell, the way a player moves it: pressed where
// the bus stands, moved for `seconds`, held still a moment, lifted.
async function drag(page, cdp, from, to, seconds) {
  const at = await page.evaluate(([c, r, c2, r2]) => ({
    press: [Module._lumbrook_web_cell_x(c, r, 1), Module._lumbrook_web_cell_y(c, r, 1)],
    start: [Module._lumbrook_web_cell_x(c, r, 0), Module._lumbrook_web_cell_y(c, r, 0)],
    end: [Module._lumbrook_web_cell_x(c2, r2, 0), Module._lumbrook_web_cell_y(c2, r2, 0)],
  }), [...from, ...to]);
  const touch = (type, [x, y]) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', at.press);
  const steps = Math.max(2, Math.round(seconds * 30));
  let p = at.press;
  for (let i = 1; i <= steps; i++) {
    const k = i / steps;
    p = [at.press[0] + (at.end[0] - at.start[0]) * k, at.press[1] + (at.end[1] - at.start[1]) * k];
    await touch('touchMove', p);
    await page.waitForTimeout((seconds * 1000) / steps);
  }
  await page.waitForTimeout(250);
  await touch('touchEnd', p);
}

// A finger tap on the visible UI element `name` (a button), where the game shows it.
async function tap(page, cdp, name) {
  const [x, y] = await page.evaluate((n) => [Module.ccall('lumbrook_web_element_x', 'number', ['string'], [n]),
                                              Module.ccall('lumbrook_web_element_y', 'number', ['string'], [n])], name);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await page.waitForTimeout(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Counts the page's vibration requests, keeps the addresses it asks to open in a new tab, and
// lets a test make IndexedDB refuse transactions.
function recordVibrationAndFailStorageOnDemand() {
  window.__vibrations = 0;
  navigator.vibrate = () => { window.__vibrations++; return true; };
  window.__opened = [];
  window.open = (address, target) => { window.__opened.push([address, target]); return null; };
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (...args) {
    if (window.__failStorage) throw new DOMException('refused by the test', 'QuotaExceededError');
    return transaction.apply(this, args);
  };
}

const { server, url } = await serve(site);
const browser = await chromium.launch({
  executablePath: process.env.LUMBROOK_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // WebGL on the CPU (no GPU here); Chromium's sandbox cannot start as root.
  args: ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
         ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [])],
});
try {
  const context = await browser.newContext({
    viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
  });
  await context.addInitScript(recordVibrationAndFailStorageOnDemand);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const trace = new Trace(page);

  // A fresh start: boot, the loading screen, then level 1 (build index 2).
  const start = performance.now();
  await page.goto(url + '?trace');
  const level1 = await trace.wait(sceneLoaded(2), 60);
  if (check(level1 !== null, 'a fresh start reaches level 1')) {
    // Figures, not checks: a loaded machine makes them vary.
    const at = (index) => (trace.events.find(sceneLoaded(index)).at - start) / 1000;
    console.log(`  figures: boot scene ${at(0).toFixed(2)} s after the page was asked for (download, ` +
                `start, WebGL and the renderer's atlases); level 1 shown ${at(2).toFixed(2)} s, that is ` +
                `${(at(2) - at(1) - kLoadingDelay).toFixed(2)} s after the loading screen's ` +
                `${kLoadingDelay} s (budget 1 s) and ${(at(2) - kLoadingDelay).toFixed(2)} s besides the delay ` +
                `from the request`);
  }

  // The game opens at the main menu over level 1; a tap on its play button goes to the level.
  let played = null;
  if (level1) {
    const menu = await trace.wait((e) => e.event === 'view_opened' && e.view === 'MenuHome', 20);
    if (menu) {
      await page.waitForTimeout(300);
      const from = trace.events.length;
      await tap(page, cdp, 'PlayButton');
      played = await trace.wait((e) => e.event === 'view_opened' && e.view === 'Gameplay', 10, from);
    }
    check(menu !== null && played !== null, 'a fresh start opens the menu over level 1, and a tap on play goes to the level');
  }
  if (played) {
    await page.waitForTimeout(500);
    const bug = await page.evaluate(() => Module.ccall('lumbrook_web_element_x', 'number', ['string'], ['DebugOptionsButton']));
    check(bug < 0, 'without ?debug no debug button is on the screen');
  }

  // Level 1 pictured at the desktop reference's moment: 3.12 s after the level loaded (under the
  // menu), when the tutorial's hand rests on its cell (its 1.7 s pass runs from the load) and the
  // HUD has long slid in after play.
  if (played) {
    const wait = 3120 - (performance.now() - level1.at);
    if (wait > 0) await page.waitForTimeout(wait);
    const shot = join(outDir, 'level_1_web.png');
    writeFileSync(shot, await page.locator('#canvas').screenshot());
    // The tutorial's hand moves all the time and the browser's clock cannot be pinned to the
    // reference's moment: more pixels may be far off than in the desktop test (about the hand's
    // size twice), while the mean difference holds to the same bound.
    const result = comparePictures(readPng(readFileSync(shot)), readPng(readFileSync(referencePng)),
                                   { mean: 1.5, farShare: 0.02 });
    check(result.ok, 'level 1 in the browser looks like the desktop reference', `${result.text}; ${shot}`);
  }

  // Level 1 won by touch: the solver's plan, each bus dragged up through its gate.
  if (played) {
    const from = trace.events.length;
    for (const column of [1, 0, 2]) {
      await drag(page, cdp, [column, 1], [column, 3], 0.8);
      await trace.wait((e) => e.event === 'bus_left_gate', 5, from);
      await page.waitForTimeout(5000);
    }
    // Won, the level-complete screen opens (its continue button leads on to level 2).
    const complete = await trace.wait((e) => e.event === 'view_opened' && e.view === 'LevelComplete', 20, from);
    check(complete !== null, 'touch drags send the buses through their gates, win level 1 and open the level-complete screen',
          `${trace.events.slice(from).filter((e) => e.event === 'bus_left_gate').length} buses left`);
    // Written once the last bus has left (the progress may be saved before the next level loads).
    const lastBus = trace.events.findLastIndex((e) => e.event === 'bus_left_gate');
    const saved = await trace.wait(savedToStorage, 10, lastBus);
    check(saved !== null, 'the progress is written to the browser storage');
    check(trace.lines.includes('Audio: the sound device is running'), 'the first touch starts the sound');
    const vibrations = await page.evaluate(() => window.__vibrations);
    check(vibrations > 0, 'the haptics reach navigator.vibrate', `${vibrations} requests`);

    // Storage that refuses: the failure is logged, never reported as saved, and tried again.
    await page.evaluate(() => { window.__failStorage = true; });
    const refusedFrom = trace.events.length;
    await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
    const refused = await trace.wait((e) => e.event === 'log' && e.text.includes('could not be written'), 10,
                                     refusedFrom);
    await page.waitForTimeout(2500);
    const savedWhileRefused = trace.events.slice(refusedFrom).some(savedToStorage);
    await page.evaluate(() => { window.__failStorage = false; });
    const retried = await trace.wait(savedToStorage, 10, refusedFrom);
    check(refused !== null && !savedWhileRefused && retried !== null,
          'a refused storage write is logged, not reported as saved, and written on a later try');

    // A reload continues where the player left off.
    const before = trace.events.length;
    await page.reload();
    const again = await trace.wait((e) => e.event === 'scene_loaded' && e.index >= 2, 60, before);
    check(again !== null && again.index === 3, 'a reload continues at level 2',
          again ? `scene ${again.index} (${again.name})` : 'no level loaded');

    // The settings' links open new tabs with the addresses of the game's links setting. The
    // buttons sit where the 540x960 reference pictures show them.
    if (again) {
      const links = JSON.parse(readFileSync(new URL('../../content/links.json', import.meta.url)));
      const tapAt = async ([x, y]) => {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
        await page.waitForTimeout(100);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      };
      // The reload opens at the menu: play first, for the in-level settings.
      await trace.wait((e) => e.event === 'view_opened' && e.view === 'MenuHome', 20, before);
      await page.waitForTimeout(300);
      const playFrom = trace.events.length;
      await tap(page, cdp, 'PlayButton');
      await trace.wait((e) => e.event === 'view_opened' && e.view === 'Gameplay', 10, playFrom);
      await page.waitForTimeout(1500);
      const settingsFrom = trace.events.length;
      await tapAt([57, 135]);
      const settings = await trace.wait((e) => e.event === 'view_opened' && e.view === 'SettingsInGame', 5,
                                        settingsFrom);
      await page.waitForTimeout(1000);
      await tapAt([270, 415]);
      await tapAt([270, 505]);
      await page.waitForTimeout(300);
      const opened = await page.evaluate(() => window.__opened);
      const expected = [[links.privacy_policy_url, '_blank'], ['mailto:' + links.contact_email, '_blank']];
      check(settings !== null && JSON.stringify(opened) === JSON.stringify(expected),
            "the settings' privacy and contact links open new tabs", JSON.stringify(opened));
    }
  }

  // With ?debug, a fresh page's HUD has the debug button; its panel wins the level.
  {
    const debugContext = await browser.newContext({
      viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
    });
    const debugPage = await debugContext.newPage();
    const debugCdp = await debugContext.newCDPSession(debugPage);
    const debugTrace = new Trace(debugPage);
    await debugPage.goto(url + '?trace&debug');
    const opened = (view, seconds, from) =>
      debugTrace.wait((e) => e.event === 'view_opened' && e.view === view, seconds, from);
    let won = null;
    if (await opened('MenuHome', 60)) {
      await debugPage.waitForTimeout(300);
      let from = debugTrace.events.length;
      await tap(debugPage, debugCdp, 'PlayButton');
      if (await opened('Gameplay', 10, from)) {
        await debugPage.waitForTimeout(1000);
        await tap(debugPage, debugCdp, 'DebugOptionsButton');
        await debugPage.waitForTimeout(800);
        from = debugTrace.events.length;
        await tap(debugPage, debugCdp, 'CompleteLevelButton');
        won = await opened('LevelComplete', 10, from);
      }
    }
    check(won !== null, "with ?debug the HUD's debug button opens the panel, whose win button wins the level");
    await debugContext.close();
  }

  // What a first load downloads, compressed as a server would send it.
  let total = 0;
  const sizes = readdirSync(site).filter((f) => /\.(html|js|wasm|data)$/.test(f)).map((f) => {
    const bytes = gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
    total += bytes;
    return `${f} ${(bytes / 1024).toFixed(0)} KiB`;
  });
  check(total <= kBudgetBytes, 'the first load is within 1 MiB gzip',
        `${(total / 1024).toFixed(0)} KiB (${sizes.join(', ')})`);
} finally {
  await browser.close();
  server.close();
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
