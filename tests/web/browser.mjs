// What the browser tests share: the built site served on loopback, Debian's chromium started headless with
// its software WebGL (SwiftShader) and driven through the DevTools protocol by puppeteer-core, and a page
// of the game with its console collected.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serve } from '../../browser/scripts/serve.mjs';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
// puppeteer-core is installed from package-lock.json into the build folder (./test --web does it), so
// the source tree holds no node_modules for the C++ build's globs to stumble on.
const modules = process.env.TALLOWMERE_WEB_TEST_MODULES || path.join(root, 'build/web-tests');
const puppeteer = createRequire(path.join(modules, 'package.json'))('puppeteer-core');
export const site = process.env.TALLOWMERE_WEB_SITE || path.join(root, 'build/web/site');

// A phone held upright, at the native build's default screen size.
export const viewport = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// The browser: $TALLOWMERE_CHROMIUM, else chromium (or chromium-browser) on PATH.
export function chromiumPath() {
  if (process.env.TALLOWMERE_CHROMIUM) return process.env.TALLOWMERE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('chromium is not installed (scripts/ensure-deps.sh web-test installs it)');
}

export async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tallowmere-chromium-'));
  const args = [
    // WebGL 2 without a GPU: ANGLE on SwiftShader, Chromium's software renderer.
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    // This machine reaches no outside host: Chromium must not try.
    '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-default-browser-check',
    // Frames keep coming in a page that headless Chromium thinks nobody looks at.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--autoplay-policy=user-gesture-required',
  ];
  // Chromium refuses to start as root with its sandbox; a user's run keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args, protocolTimeout: 240000,
  });
  const server = await serve(site, 0);
  return {
    browser, server,
    async close() {
      await browser.close();
      await server.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of the game in a context of its own (its own IndexedDB, kept across reloads of that page).
export async function openGame(env, query = '') {
  const context = await env.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const game = new GamePage(env, context, page);
  await page.evaluateOnNewDocument(() => {
    window.__tallowmere = {};
    for (const name of ['ready', 'ended', 'failed']) {
      window.addEventListener('tallowmere-' + name, (event) => { window.__tallowmere[name] = event.detail; });
    }
  });
  await game.load(query);
  return game;
}

export class GamePage {
  constructor(env, context, page) {
    this.env = env;
    this.context = context;
    this.page = page;
    this.console = [];
    this.errors = [];
    page.on('console', (message) => this.console.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // Loads (or reloads) the page and waits for the game's first frame; returns its time in milliseconds
  // since the page started.
  async load(query = '') {
    this.console = [];
    await this.page.goto(this.env.server.url + query, { waitUntil: 'load' });
    const outcome = await this.page.waitForFunction(
      () => window.__tallowmere.ready || window.__tallowmere.failed ||
            document.getElementById('status').classList.contains('error'),
      { timeout: 120000 });
    const state = await outcome.jsonValue();
    if (!state || !state.ms) {
      const text = await this.page.$eval('#status', (e) => e.textContent);
      throw new Error(`the game did not start: ${text}\n${this.console.join('\n')}`);
    }
    return state.ms;
  }

  // Waits for a console line that contains `part` (counting from the last load).
  async waitForLine(part, timeout = 120000) {
    const start = Date.now();
    for (;;) {
      const line = this.console.find((l) => l.includes(part));
      if (line) return line;
      if (Date.now() - start > timeout) {
        throw new Error(`no console line with "${part}" after ${timeout} ms:\n${this.console.join('\n')}`);
      }
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async waitForEnd(timeout = 240000) {
    const handle = await this.page.waitForFunction(() => window.__tallowmere.ended, { timeout, polling: 200 });
    return handle.jsonValue();
  }

  // A text file of the game's data folder as the game sees it now (null when absent).
  readData(name) {
    return this.page.evaluate((file) => {
      const path = '/tallowmere/' + file;
      return Module.FS.analyzePath(path).exists ? Module.FS.readFile(path, { encoding: 'utf8' }) : null;
    }, name);
  }
  listData() {
    return this.page.evaluate(() => Module.FS.readdir('/tallowmere').filter((n) => n !== '.' && n !== '..'));
  }
  // Resolves once every change of the data folder is in the browser's storage.
  persisted() {
    return this.page.evaluate(() => Module.tallowmereStorage.whenPersisted());
  }

  // A tap as a phone's touch screen sends it, through the DevTools protocol; (x, y) in CSS pixels from
  // the top left.
  async tap(x, y) {
    await this.page.touchscreen.tap(x, y);
  }

  // The page's pixels, scaled down to width x height, as [r, g, b, ...] (compares loosely).
  async thumbnail(width = 54, height = 96) {
    const png = await this.page.screenshot({ encoding: 'base64' });
    return pixelsOf(this.page, 'data:image/png;base64,' + png, width, height);
  }

  close() {
    return this.context.close();
  }
}

// Decodes an image in the page (the browser reads PNG; node needs no decoder) and scales it down.
export function pixelsOf(page, url, width, height) {
  return page.evaluate(async (source, w, h) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = w;
    canvas.height = h;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0, w, h);
    const data = context.getImageData(0, 0, w, h).data;
    const rgb = [];
    for (let i = 0; i < data.length; i += 4) rgb.push(data[i], data[i + 1], data[i + 2]);
    return rgb;
  }, url, width, height);
}

// Mean absolute difference per channel, 0 to 255.
export function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; ++i) sum += Math.abs(a[i] - b[i]);
  return sum / a.length;
}

// How many distinct colours (quantised to 5 bits a channel) an image has: a blank frame has one or two.
export function distinctColours(rgb) {
  const seen = new Set();
  for (let i = 0; i < rgb.length; i += 3) seen.add(((rgb[i] >> 3) << 10) | ((rgb[i + 1] >> 3) << 5) | (rgb[i + 2] >> 3));
  return seen.size;
}
