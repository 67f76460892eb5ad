// The game in Debian's headless chromium, as a phone's browser runs it: the first frame, touches, the bot,
// progress kept in the browser's storage across reloads, and a damaged saved entry. Each test loads the
// whole game in a page of its own (a second or two with SwiftShader drawing every frame); the bot's runs
// play a level at real speed, about ten seconds.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { distinctColours, meanDifference, openGame, pixelsOf, root, startBrowser } from './browser.mjs';

const reference = path.join(root, 'docs/screenshots/web-level-1.png');

// Where no button is on the start screen (CSS pixels from the top left; the native tests tap the same
// point, (270, 700) from the bottom left).
const startPoint = [270, 260];

async function coinsSaved(game) {
  const text = await game.readData('prefs.json');
  if (!text) return 0;
  const entry = JSON.parse(text).values.coinAmount;
  return entry ? entry.int : 0;
}

async function until(what, check, timeout = 120000) {
  const start = Date.now();
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 250));
  }
}

describe('the game in a browser', () => {
  let env;
  before(async () => { env = await startBrowser(); });
  after(async () => { await env?.close(); });

  test('the page loads and draws a first frame that is not blank', async () => {
    const game = await openGame(env, '?seed=1');
    // The loading bar has gone, the start screen is up.
    assert.equal(await game.page.$eval('#loading', (e) => e.classList.contains('done')), true);
    await new Promise((r) => setTimeout(r, 500));
    const shot = await game.thumbnail();
    assert.ok(distinctColours(shot) > 40, 'a frame of the level, not a cleared canvas');
    if (process.env.TALLOWMERE_UPDATE_SCREENSHOTS || !fs.existsSync(reference)) {
      await game.page.screenshot({ path: reference });
      assert.ok(process.env.TALLOWMERE_UPDATE_SCREENSHOTS, `${reference} was missing; it is written now`);
    }
    const expected = await pixelsOf(game.page, 'data:image/png;base64,' + fs.readFileSync(reference, 'base64'), 54, 96);
    // Loosely: the start screen animates and software renderers differ in their last bits.
    const difference = meanDifference(shot, expected);
    assert.ok(difference < 20, `the first frame differs from ${reference} by ${difference.toFixed(1)} a channel`);
    assert.deepEqual(game.errors, []);
    await game.close();
  });

  test('a bad page address is shown on the page instead of the game', async () => {
    const context = await env.browser.createBrowserContext();
    const page = await context.newPage();
    const cases = [
      // The loader knows which of the native options a page takes...
      ['?level=2&record=x.jsonl', /options the game does not know: record/],
      // ...and the native parser checks their values.
      ['?level=two', /The game could not start: .*--level/],
    ];
    for (const [query, expected] of cases) {
      await page.goto(env.server.url + query);
      await page.waitForSelector('#status.error', { timeout: 60000 });
      assert.match(await page.$eval('#status', (e) => e.textContent), expected, query);
    }
    await context.close();
  });

  test('a touch through the protocol starts level 1', async () => {
    const game = await openGame(env, '?seed=2');
    assert.equal(await game.readData('analytics.jsonl').then((t) => (t || '').includes('"status":"start"')), false);
    await game.tap(...startPoint);
    const analytics = await until('the run to start', async () => {
      const text = await game.readData('analytics.jsonl');
      return text && text.includes('"status":"start"') ? text : null;
    }, 20000);
    const start = analytics.trim().split('\n').map((l) => JSON.parse(l)).find((e) => e.status === 'start');
    assert.equal(start.event, 'progression');
    assert.equal(start.level, '0', 'the first level (its index, as the native build reports it)');
    await game.close();
  });

  test('a hidden page pauses the game and keeps what it saved in the browser storage', async () => {
    const game = await openGame(env, '?seed=6&level=2');
    await game.tap(...startPoint);
    // The page as the browser leaves it when the player switches away (document.hidden is read-only, so
    // the test shadows it before the event).
    const setHidden = (hidden) => game.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await game.waitForLine('Paused (the page was hidden)', 10000);
    // The store is saved at the pause and copied to the browser's storage at once.
    await game.persisted();
    const saved = JSON.parse(await game.readData('prefs.json'));
    assert.equal(saved.values.Level.int, 2);
    await setHidden(false);
    await game.waitForLine('Resumed', 10000);
    await game.close();
  });

  test('with ?bot=1 the bot wins level 1', async () => {
    const game = await openGame(env, '?bot=1&seed=3');
    const decided = await game.waitForLine('Bot: the run of level 1 was decided');
    assert.ok(game.console.some((l) => l.includes('level True')), `a win before: ${decided}`);
    assert.ok(!game.console.some((l) => l.includes('level False')), 'no loss');
    await game.close();
  });

  test('coins earned survive a reload of the page', async () => {
    const game = await openGame(env, '?bot=1&seed=4');
    const coins = await until('coins to be saved', () => coinsSaved(game));
    await game.persisted();
    await game.load('?seed=4');
    assert.equal(await coinsSaved(game), coins, 'the reloaded page reads the coins from the browser storage');
    assert.ok(!game.console.some((l) => l.includes('damaged')));
    await game.close();
  });

  test('a damaged saved entry is kept aside and the game still starts', async () => {
    const game = await openGame(env, '?seed=5');
    await game.page.evaluate(() => Module.FS.writeFile('/tallowmere/prefs.json', '{"values": {"coinAmount": {"int": 7'));
    await game.persisted();
    await game.load('?seed=5');
    const warning = await game.waitForLine('was damaged');
    assert.match(warning, /^warning: The preferences file \/tallowmere\/prefs\.json was damaged/);
    const aside = (await game.listData()).filter((n) => n.startsWith('prefs.json.damaged-'));
    assert.equal(aside.length, 1);
    assert.equal(await game.readData(aside[0]), '{"values": {"coinAmount": {"int": 7');
    assert.equal(await coinsSaved(game), 0, 'the game starts from defaults');
    // The damaged copy is in the browser's storage too, not just in this page's memory.
    await game.persisted();
    await game.load('?seed=5');
    assert.ok((await game.listData()).includes(aside[0]));
    assert.ok(!game.console.some((l) => l.includes('was damaged')), 'the store the game wrote since is sound');
    await game.close();
  });
});
