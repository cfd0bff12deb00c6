// The browser half of scripts/web-bench: the site in headless Chromium at a
// phone's size, measured. Prints one JSON object:
//   bytes      what the page fetched before its first frame, as served and
//              compressed (gzip -9 and brotli, as a web server would send it)
//   firstFrame milliseconds from navigation to the game's first frame
//   sail       while the ship sails level 1-1: frames a second, wall ms per
//              frame, and ms of the game's own work per frame (the page's
//              frame callback, drawing calls included)
import { readFileSync } from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { PHONE, launchBrowser, serveSite, site } from "../../tests/web/support.mjs";

const SAIL = "press Level 1-1; press Play; press TutorContinue; press TutorContinue; wait 0.5; tap 1,0; play; wait 60";

const server = await serveSite();
const browser = await launchBrowser();
try {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const fetched = new Set();
  page.on("request", request => {
    const url = new URL(request.url());
    if (url.origin === new URL(server.url).origin) fetched.add(url.pathname === "/" ? "/index.html" : url.pathname);
  });
  await page.goto(server.url);
  await page.waitForFunction(() => orvik.firstFrame() !== null, null, { timeout: 120_000 });
  const firstFrame = await page.evaluate(() => orvik.firstFrame());
  const bytes = { raw: 0, gzip: 0, brotli: 0, files: [] };
  for (const name of [...fetched].sort()) {
    const data = readFileSync(path.join(site, name));
    bytes.raw += data.length;
    bytes.gzip += zlib.gzipSync(data, { level: 9 }).length;
    bytes.brotli += zlib.brotliCompressSync(data).length;
    bytes.files.push(name.slice(1));
  }

  await page.goto(`${server.url}?script=${encodeURIComponent(SAIL)}`);
  // The ship sets off once the game has run the script's taps and play.
  await page.waitForFunction(() => orvik.frames().gameSeconds > 4, null, { timeout: 120_000, polling: 100 });
  const sample = () => page.evaluate(() => ({ ...orvik.frames(), now: performance.now() }));
  const costs = [];
  const first = await sample();
  let last = first;
  while (last.now - first.now < 5000) {
    await page.waitForTimeout(200);
    last = await sample();
    costs.push(last.lastCost);
  }
  const frames = last.count - first.count;
  const seconds = (last.now - first.now) / 1000;
  costs.sort((a, b) => a - b);
  console.log(JSON.stringify({
    bytes, firstFrame,
    sail: { fps: frames / seconds, wallMs: (seconds * 1000) / frames, workMs: costs[Math.floor(costs.length / 2)] },
  }));
} finally {
  await browser.close();
  server.stop();
}
