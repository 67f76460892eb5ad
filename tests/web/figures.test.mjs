// The browser build's figures, printed for the record: the download size of the page's files, the time
// to the first interactive frame, and frames per second of level 8 played by the bot in headless chromium
// against the native offscreen build on the same machine (software rendering on both sides: SwiftShader
// and Mesa's llvmpipe). The frame-rate runs play 4 seconds of game time each, back to back under a fixed
// delta, so they take as long as the renderers need.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import zlib from 'node:zlib';
import { openGame, root, site, startBrowser } from './browser.mjs';

const nativeGame = process.env.TALLOWMERE_NATIVE_GAME || path.join(root, 'build/release/apps/game/tallowmere');
// Level 8 is index 7; the same seed and fixed delta on both sides.
const level8 = { level: 7, seed: 8, dt: 1 / 60 };
const seconds = 4;

function figure(name, value, unit = '') {
  // One line each, easy to find in a CI log.
  process.stdout.write(`figure ${name} ${value}${unit ? ' ' + unit : ''}\n`);
}

// The native offscreen build's frames per second: two runs of different lengths, so that starting the
// game (the same in both) drops out of the difference.
function nativeFps() {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tallowmere-native-'));
  const run = (s) => {
    const started = process.hrtime.bigint();
    execFileSync(nativeGame, ['--offscreen', '--bot', '--level', String(level8.level), '--seed', String(level8.seed),
      '--fixed-dt', String(level8.dt), '--seconds', String(s), '--data-dir', data], { stdio: 'ignore' });
    return Number(process.hrtime.bigint() - started) / 1e9;
  };
  try {
    const short = run(1);
    const long = run(1 + seconds);
    return (seconds / level8.dt) / (long - short);
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

describe('the browser build in figures', () => {
  let env;
  before(async () => { env = await startBrowser(); });
  after(async () => { await env?.close(); });

  test('the download is under 8 MB compressed', () => {
    let raw = 0;
    let compressed = 0;
    for (const name of fs.readdirSync(site)) {
      const bytes = fs.readFileSync(path.join(site, name));
      raw += bytes.length;
      // As the server sends them (gzip, level 6).
      compressed += zlib.gzipSync(bytes, { level: 6 }).length;
    }
    figure('web_download_bytes', raw);
    figure('web_download_compressed_bytes', compressed);
    assert.ok(compressed < 8 * 1024 * 1024, `${compressed} bytes compressed`);
  });

  test('time to the first interactive frame', async () => {
    const game = await openGame(env, '?seed=1');
    const ms = await game.page.evaluate(() => window.__tallowmere.ready.ms);
    figure('web_first_frame_ms', Math.round(ms), 'ms');
    assert.ok(ms > 0);
    await game.close();
  });

  test('level 8 played by the bot: frames per second against the native offscreen build', async () => {
    assert.ok(fs.existsSync(nativeGame), `${nativeGame} is not built (scripts/build.sh release tallowmere)`);
    const game = await openGame(env,
      `?bot=1&level=${level8.level}&seed=${level8.seed}&fixed-dt=${level8.dt}&seconds=${seconds}`);
    const ended = await game.waitForEnd();
    await game.close();
    // The frames after the first, over the time they took.
    const web = (ended.frames - 1) / (ended.ms / 1000);
    const native = nativeFps();
    figure('web_level8_fps', web.toFixed(1));
    figure('native_level8_fps', native.toFixed(1));
    process.stdout.write(`ratio web_vs_native_fps ${(web / native).toFixed(3)}\n`);
    assert.ok(web > 0 && native > 0);
  });
});
