// What the browser tests share: the served site, headless Chromium at a
// phone's size, and small readers for the pictures and saves they check.
import { spawn, spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.ORVIK_WEB_SITE || path.join(root, "build/web");
export const levelsTool = process.env.ORVIK_LEVELS_EXE || path.join(root, "build/test/tools/orvik-levels");

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    const found = spawnSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).stdout.trim();
    if (found) return found;
  }
  return null;
}

// Why the tests cannot run here, or null. On CI nothing may be missing: the
// caller fails instead of skipping.
export function missingPieces() {
  const missing = [];
  if (!existsSync(path.join(site, "index.html"))) missing.push(`the site (${site}; make web builds it)`);
  if (!findChromium()) missing.push("chromium (scripts/bootstrap installs it)");
  if (!existsSync(path.join(root, "node_modules/playwright-core"))) missing.push("playwright-core (npm ci)");
  if (!existsSync(levelsTool)) missing.push(`orvik-levels (${levelsTool})`);
  return missing.length ? missing.join(", ") : null;
}

// scripts/serve-web on a free port of this machine only: the site, or
// another folder with an index.html (the benchmark's floor page).
export async function serveSite(folder = site) {
  const server = spawn("python3", [path.join(root, "scripts/serve-web"), "--host", "127.0.0.1", "--port", "0", "--dir", folder],
                       { env: { ...process.env, ORVIK_SERVE_QUIET: "1" }, stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", chunk => {
      text += chunk;
      const found = text.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolve(`http://127.0.0.1:${found[1]}/`);
    });
    server.on("exit", code => reject(new Error(`serve-web ended with ${code}`)));
  });
  return { url, stop: () => server.kill() };
}

export async function launchBrowser() {
  const { chromium } = await import("playwright-core");
  // Software WebGL 2 (no GPU here); sound only after a touch, as phones'
  // browsers have it (not every headless build keeps to the policy, so the
  // tests read whether the page saw its first touch); nothing of the
  // browser's own reaches for the network.
  // Playwright starts it headless and without its sandbox.
  return chromium.launch({
    executablePath: findChromium(),
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
           "--disable-background-networking",
           "--disable-component-update", "--disable-sync", "--no-first-run"],
  });
}

// A phone held upright: 390 x 844 points at two pixels a point, touch only.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Waits until the page shows a script's transcript, and reads it.
export async function transcriptOf(page, timeout) {
  await page.waitForFunction(() => document.getElementById("transcript").textContent.length > 0, null,
                             { timeout, polling: 500 });
  return JSON.parse(await page.textContent("#transcript"));
}

// A data file of the page's data folder (in the page's memory, as the game
// sees it), or null.
export async function readDataFile(page, name) {
  const bytes = await page.evaluate(file => {
    try { return Array.from(Module.FS.readFile("/data/" + file)); } catch { return null; }
  }, name);
  return bytes && Buffer.from(bytes);
}

export async function writeDataFiles(page, files) {
  await page.evaluate(async entries => {
    for (const [name, bytes] of entries) {
      Module.FS.mkdirTree("/data/" + name.split("/").slice(0, -1).join("/"));
      Module.FS.writeFile("/data/" + name, new Uint8Array(bytes));
    }
    await new Promise((resolve, reject) => Module.FS.syncfs(false, error => (error ? reject(error) : resolve())));
  }, files.map(([name, bytes]) => [name, Array.from(bytes)]));
}

// Decodes an 8-bit RGB or RGBA PNG (what Chromium's screenshots are) into
// { width, height, pixel(x, y) -> [r, g, b] }.
export function decodePng(png) {
  let offset = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < png.length) {
    const length = png.readUInt32BE(offset);
    const type = png.toString("ascii", offset + 4, offset + 8);
    const body = png.subarray(offset + 8, offset + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error("only 8-bit, non-interlaced PNGs are read here");
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error(`PNG colour type ${body[9]} is not read here`);
    } else if (type === "IDAT") {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = value & 255;
    }
  }
  return { width, height, pixel: (x, y) => [...pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3)] };
}

// The share of pixels in a box (fractions of the picture) that pass a test.
export function shareOf(image, [left, top, right, bottom], test) {
  let hits = 0, all = 0;
  for (let y = Math.floor(top * image.height); y < bottom * image.height; y += 2)
    for (let x = Math.floor(left * image.width); x < right * image.width; x += 2) {
      ++all;
      if (test(image.pixel(x, y))) ++hits;
    }
  return hits / all;
}

// A BSON document (the saves' form) as a plain object: documents, arrays,
// strings, 32- and 64-bit integers, doubles and booleans, which is all the
// game writes.
export function decodeBson(bytes, start = 0) {
  const end = start + bytes.readInt32LE(start);
  const result = {};
  let at = start + 4;
  while (at < end - 1) {
    const type = bytes[at++];
    const nameEnd = bytes.indexOf(0, at);
    const name = bytes.toString("utf8", at, nameEnd);
    at = nameEnd + 1;
    switch (type) {
      case 0x01: result[name] = bytes.readDoubleLE(at); at += 8; break;
      case 0x02: { const n = bytes.readInt32LE(at); result[name] = bytes.toString("utf8", at + 4, at + 3 + n); at += 4 + n; break; }
      case 0x03: case 0x04: {
        const value = decodeBson(bytes, at);
        result[name] = type === 0x04 ? Object.values(value) : value;
        at += bytes.readInt32LE(at);
        break;
      }
      case 0x08: result[name] = bytes[at++] !== 0; break;
      case 0x10: result[name] = bytes.readInt32LE(at); at += 4; break;
      case 0x12: result[name] = Number(bytes.readBigInt64LE(at)); at += 8; break;
      default: throw new Error(`BSON type 0x${type.toString(16)} is not read here`);
    }
  }
  return result;
}
