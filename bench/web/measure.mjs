// The browser half of scripts/web-bench: the site in headless Chromium at a
// phone's size, measured beside the floor, a bare page that only clears a
// WebGL 2 canvas of the same size every animation frame (bench/web/floor/).
// Prints one JSON object with, for the game and the floor:
//   bytes      what the page fetched before its first frame, as served and
//              compressed (gzip -9 and brotli, as a web server would send it)
//   firstFrame milliseconds from navigation to the first frame (median of
//              three first visits)
//   menu/idle  animation frames a second and how many of them drew (the
//              game draws a frame only when the picture changes), wall ms per
//              animation frame and ms of the page's own work per frame (the
//              frame callback, drawing calls included): the game at its main
//              menu, the floor clearing
//   sail       the same while the ship sails level 1-1 (the game only)
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import { PHONE, launchBrowser, serveSite, site } from "../../tests/web/support.mjs";

const SAIL = "press Level 1-1; press Play; press TutorContinue; press TutorContinue; wait 0.5; tap 1,0; play; wait 60";
const FLOOR = path.join(path.dirname(fileURLToPath(import.meta.url)), "floor");
const SAMPLE_MS = 5000;
// First visits per page; the first frame is their median. A visit is a fresh
// browser context (nothing cached), and one visit of the floor before them all
// warms the browser itself up.
const VISITS = 3;

// Opens the page afresh and counts what it fetched from its own server until
// its first frame.
async function firstVisit(browser, server, folder) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const fetched = new Set();
  page.on("request", request => {
    const url = new URL(request.url());
    if (url.origin === new URL(server.url).origin) fetched.add(url.pathname === "/" ? "/index.html" : url.pathname);
  });
  await page.goto(server.url);
  await page.waitForFunction(() => orvik.firstFrame() !== null, null, { timeout: 120_000, polling: 10 });
  const firstFrame = await page.evaluate(() => orvik.firstFrame());
  const bytes = { raw: 0, gzip: 0, brotli: 0, files: [] };
  for (const name of [...fetched].sort()) {
    const data = readFileSync(path.join(folder, name));
    bytes.raw += data.length;
    bytes.gzip += zlib.gzipSync(data, { level: 9 }).length;
    bytes.brotli += zlib.brotliCompressSync(data).length;
    bytes.files.push(name.slice(1));
  }
  return { context, page, bytes, firstFrame };
}

// The page's frames over a few seconds of real time.
async function frameRate(page) {
  // (A page of an older build, which drew every frame, tells no count of drawn frames.)
  const sample = () => page.evaluate(() => ({ drawn: orvik.frames().count, ...orvik.frames(), now: performance.now() }));
  const costs = [];
  const first = await sample();
  let last = first;
  while (last.now - first.now < SAMPLE_MS) {
    await page.waitForTimeout(200);
    last = await sample();
    costs.push(last.lastCost);
  }
  const frames = last.count - first.count;
  const seconds = (last.now - first.now) / 1000;
  costs.sort((a, b) => a - b);
  return { fps: frames / seconds, drawnFps: (last.drawn - first.drawn) / seconds, wallMs: (seconds * 1000) / frames,
           workMs: costs[Math.floor(costs.length / 2)] };
}

// The game's site in one folder: its first visits, its main menu, and a
// voyage of level 1-1.
async function measureGame(folder) {
  const server = await serveSite(folder);
  try {
    const visit = await visits(server, folder);
    // The main menu is up (its title and level map slid in) a few seconds in.
    await visit.page.waitForFunction(() => orvik.frames().gameSeconds > 3, null, { timeout: 120_000, polling: 100 });
    const menu = await frameRate(visit.page);

    await visit.page.goto(`${server.url}?script=${encodeURIComponent(SAIL)}`);
    // The ship sets off once the game has run the script's taps and play.
    await visit.page.waitForFunction(() => orvik.frames().gameSeconds > 4, null, { timeout: 120_000, polling: 100 });
    const sail = await frameRate(visit.page);
    await visit.context.close();
    return { bytes: visit.bytes, firstFrame: visit.firstFrame, menu, sail };
  } finally {
    server.stop();
  }
}

// The median first frame of fresh visits, and the last visit, left open.
async function visits(server, folder) {
  const times = [];
  let visit;
  for (let i = 0; i < VISITS; ++i) {
    await visit?.context.close();
    visit = await firstVisit(browser, server, folder);
    times.push(visit.firstFrame);
  }
  times.sort((a, b) => a - b);
  return { ...visit, firstFrame: times[Math.floor(times.length / 2)] };
}

// node measure.mjs [BEFORE]: BEFORE, another build's site folder, is measured
// as well, in the same run.
const before = process.argv[2];
const floorServer = await serveSite(FLOOR);
const browser = await launchBrowser();
try {
  await (await firstVisit(browser, floorServer, FLOOR)).context.close();
  const floorVisit = await visits(floorServer, FLOOR);
  await floorVisit.page.waitForTimeout(1000);
  const floor = { bytes: floorVisit.bytes, firstFrame: floorVisit.firstFrame, idle: await frameRate(floorVisit.page) };
  await floorVisit.context.close();
  const result = { floor, game: await measureGame(site) };
  if (before) result.before = await measureGame(path.resolve(before));
  console.log(JSON.stringify(result));
} finally {
  await browser.close();
  floorServer.stop();
}
