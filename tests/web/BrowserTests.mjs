// The site in a real browser, as a phone's player meets it: headless Chromium
// at a phone's size and touch, the page served from this machine, the game
// driven through the page's script parameter and real touches.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { PHONE, decodeBson, decodePng, launchBrowser, levelsTool, missingPieces, readDataFile, root, serveSite,
         shareOf, transcriptOf, writeDataFiles } from "./support.mjs";

// Software WebGL runs a few frames a second here: a level takes a minute.
const LEVEL_TIMEOUT = 240_000;
const FIRST_LEVEL = "press TutorContinue; press TutorContinue; wait 0.5; tap 1,0; play; run";
const SECOND_LEVEL = "wait 0.5; tap 1,0; tap 1,0; tap 1,0; tap 1,0; tap 1,0; tap 3,0; tap 3,0; tap 3,0; tap 3,0; " +
                     "tap 4,0; tap 4,0; tap 4,0; tap 4,0; tap 4,0; wait 0.5; play; wait 0.2; play; run";

const missing = missingPieces();
if (missing && process.env.CI) throw new Error(`the browser tests cannot run on CI without ${missing}`);
const skip = missing ? `needs ${missing}` : false;
if (skip) console.log(`# browser tests skipped: ${skip}`);

let server, browser, scratch;
before(async () => {
  if (skip) return;
  server = await serveSite();
  browser = await launchBrowser();
  scratch = mkdtempSync(path.join(os.tmpdir(), "orvik-web-"));
});
after(async () => {
  await browser?.close();
  server?.stop();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

const scriptUrl = script => `${server.url}?script=${encodeURIComponent(script)}`;

// The saved progress: the BSON document before its 32-byte SHA-256 digest,
// which must be the digest of the document.
function progressOf(file) {
  assert.ok(file && file.length > 32, "a progress file");
  const document = file.subarray(0, file.length - 32);
  assert.deepEqual(file.subarray(file.length - 32), createHash("sha256").update(document).digest(),
                   "the digest is the document's SHA-256");
  return decodeBson(document);
}
const starsOf = (progress, level) => progress.Levels.locations[0].levels[level].Stars;

// The level tool playing a level on the desktop's own code over a data folder.
function desktopPlays(level, dataDir, script) {
  const run = spawnSync(levelsTool, ["simulate", path.join(root, "assets/Levels", `${level}.json`),
                                     "--data-dir", dataDir, "--script", script], { encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  return run;
}

// The parchment of a window over the middle of the screen (the level-end
// screen, the pause window).
const parchmentShare = image => shareOf(image, [0.2, 0.35, 0.8, 0.6],
                                        ([r, g, b]) => r > 200 && g > 170 && b > 110 && r - b > 40);

// Waits until the page's picture passes a test.
async function untilPicture(page, test, what) {
  const deadline = Date.now() + 30_000;
  for (;;) {
    const share = parchmentShare(decodePng(await page.screenshot()));
    if (test(share)) return;
    if (Date.now() > deadline) throw new Error(`${what}: ${share.toFixed(2)} parchment after 30 s`);
    await page.waitForTimeout(300);
  }
}

let webProgress;  // the first level's progress as the page wrote it

test("a phone plays the first level by touch and script, and the page keeps it over a reload", { skip },
     async () => {
  const context = await browser.newContext(PHONE);
  // Asking WebGL for errors stalls the page on the GPU: a release build asks
  // never, so every call is counted.
  await context.addInitScript(() => {
    window.glErrorQueries = 0;
    const getError = WebGL2RenderingContext.prototype.getError;
    WebGL2RenderingContext.prototype.getError = function () {
      ++window.glErrorQueries;
      return getError.call(this);
    };
  });
  const page = await context.newPage();
  const log = [];
  page.on("console", message => log.push(message.text()));
  await page.goto(scriptUrl("wait 3; press SettingsButton; press Music; press Back; press Level 1-1; press Play; " +
                            FIRST_LEVEL + "; wait 1.5"));
  await page.waitForFunction(() => orvik.frames().count > 5, null, { timeout: 60_000 });

  // Phones' browsers keep a page silent until it is touched: the first touch
  // starts the sound (the menu's music is already waiting for it).
  assert.equal((await page.evaluate(() => orvik.sound())).touched, false);
  await page.touchscreen.tap(195, 160);  // the title: a touch that presses nothing
  await page.waitForFunction(() => orvik.sound().touched && orvik.sound().state === "running", null,
                             { timeout: 10_000 });
  const sound = await page.evaluate(() => orvik.sound());
  assert.ok(sound.voicesStarted > 0, "the music plays");
  // Made as it plays: before the touch the page only made the music's first
  // moment, queued for when the sound starts; then the player switched it off.
  assert.ok(sound.streamedSeconds > 0 && sound.streamedSeconds < 2, `music made ahead: ${sound.streamedSeconds} s`);

  const transcript = await transcriptOf(page, LEVEL_TIMEOUT);
  assert.equal(transcript.outcome, "victory", JSON.stringify(transcript).slice(0, 400));
  assert.equal(transcript.stars, 3);
  assert.ok(transcript.events.some(e => e.type === "rotate" && e.position.join() === "1,0"));
  assert.equal(transcript.events.at(-1).type, "end");

  // The level-end screen: its parchment window over the middle of the board.
  const parchment = parchmentShare(decodePng(await page.screenshot({ path: path.join(scratch, "end.png") })));
  assert.ok(parchment > 0.3, `the level-end window fills the middle (${parchment.toFixed(2)} parchment)`);

  assert.equal(await page.evaluate(() => window.glErrorQueries), 0, "no GL error queries in a release build");

  // Every save went on to the browser's storage.
  await page.waitForFunction(() => orvik.savesStored() > 0, null, { timeout: 10_000 });
  webProgress = await readDataFile(page, "Data/DAT.save");
  assert.equal(starsOf(progressOf(webProgress), 0), 3);

  await page.goto(server.url);
  await page.waitForFunction(() => orvik.frames().count > 5, null, { timeout: 60_000 });
  assert.equal(starsOf(progressOf(await readDataFile(page, "Data/DAT.save")), 0), 3, "the level is still won");
  const settings = JSON.parse((await readDataFile(page, "Data/SET.save")).toString());
  assert.equal(Object.values(settings).includes(false), true, `the music stays off: ${JSON.stringify(settings)}`);
  assert.ok(log.some(line => /Loaded from: \/data\/Data\/DAT\.save, instance: (?!null)/.test(line)));
  await context.close();
});

test("Escape and the browser's back step back as the desktop's back key does; three pixels a point draw at two",
     { skip }, async () => {
  const context = await browser.newContext({ ...PHONE, deviceScaleFactor: 3 });
  const page = await context.newPage();
  const levelUrl = scriptUrl("press Level 1-1; press Play; press TutorContinue; press TutorContinue; wait 0.5");
  await page.goto(levelUrl);
  await transcriptOf(page, LEVEL_TIMEOUT);
  await page.click("#transcript");  // read: out of the way
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [780, 1688],
                   "the drawable is two pixels a point");

  const paused = share => share > 0.3;
  const playing = share => share < 0.05;
  await page.keyboard.press("Escape");
  await untilPicture(page, paused, "Escape pauses the level");
  await page.keyboard.press("Escape");
  await untilPicture(page, playing, "Escape closes the pause window");
  // The player has pressed a key: the page keeps an entry for the back
  // gesture, which goes to the game as long as it can step back.
  await page.goBack();
  await untilPicture(page, paused, "back pauses the level");
  await page.goBack();
  await untilPicture(page, playing, "back closes the pause window");
  assert.equal(page.url(), levelUrl, "the page stays");

  // At the first menu back leaves the page, as it ends the desktop's game.
  await page.goto(server.url);
  await page.waitForFunction(() => orvik.frames().gameSeconds > 3, null, { timeout: 60_000 });
  await page.keyboard.press("Escape");  // the page stays for a key: only the browser's back leaves
  await page.waitForTimeout(1000);
  assert.equal(page.url(), server.url);
  await page.goBack();
  await page.waitForURL(levelUrl, { timeout: 30_000 });
  await context.close();
});

test("saves cross between the desktop and the browser, byte for byte", { skip }, async () => {
  assert.ok(webProgress, "the first test's progress");
  // The same play on the desktop's code writes the same bytes.
  const desktop = path.join(scratch, "desktop");
  desktopPlays("1-01", desktop, FIRST_LEVEL);
  const desktopProgress = readFileSync(path.join(desktop, "Data/DAT.save"));
  assert.deepEqual(webProgress, desktopProgress);

  // The desktop's saves played on in the browser...
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => orvik.frames().count > 2, null, { timeout: 60_000 });
  await writeDataFiles(page, [["Data/DAT.save", desktopProgress]]);
  await page.goto(scriptUrl("press Level 1-2; press Play; " + SECOND_LEVEL));
  const transcript = await transcriptOf(page, LEVEL_TIMEOUT);
  assert.equal(transcript.outcome, "victory", JSON.stringify(transcript).slice(0, 400));
  const fromWeb = await readDataFile(page, "Data/DAT.save");
  const progress = progressOf(fromWeb);
  assert.equal(starsOf(progress, 0), 3, "the desktop's first level is kept");
  assert.ok(starsOf(progress, 1) > 0, "the second level is won");
  await context.close();

  // ...and back on the desktop, which reads them as its own.
  const back = path.join(scratch, "back");
  mkdirSync(path.join(back, "Data"), { recursive: true });
  writeFileSync(path.join(back, "Data/DAT.save"), fromWeb);
  const run = desktopPlays("1-03", back, "wait 0.1");
  assert.match(run.stderr + run.stdout, /Loaded from: .*DAT\.save, instance: (?!null)/);
  assert.ok(starsOf(progressOf(readFileSync(path.join(back, "Data/DAT.save"))), 1) > 0);
});
