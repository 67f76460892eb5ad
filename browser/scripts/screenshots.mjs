// Renders the browser build's screenshots in docs/screenshots again, in headless chromium as the tests
// run it: the start of level 1 (the browser tests compare their first frame with it, loosely) and level
// 8 played by the bot. Build first (./web --build-only), then: node browser/scripts/screenshots.mjs
import path from 'node:path';
import { openGame, root, startBrowser } from '../../tests/web/browser.mjs';

const out = (name) => path.join(root, 'docs/screenshots', name);
const env = await startBrowser();
try {
  const start = await openGame(env, '?seed=1');
  await new Promise((r) => setTimeout(r, 500));
  await start.page.screenshot({ path: out('web-level-1.png') });
  await start.close();

  const bot = await openGame(env, '?bot=1&level=7&seed=8');
  await bot.waitForLine('The bot plays', 10000).catch(() => {});
  await new Promise((r) => setTimeout(r, 9000));
  await bot.page.screenshot({ path: out('web-level-8-bot.png') });
  await bot.close();
} finally {
  await env.close();
}
