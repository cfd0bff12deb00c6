// Starts the game in the page: the SHA-256 the saves need, the game's font,
// the service worker that keeps the site for offline visits, then the
// WebAssembly module (orvik.js), which reads its data package and the saves
// and calls Module.orvikStart.
import { sha256 } from "./vendor/noble-hashes/sha2.js";

const status = document.getElementById("status");
// index.html?script=<url-encoded script> plays an orvik --script script.
const script = new URLSearchParams(location.search).get("script") || "";

window.Module = {
  canvas: document.getElementById("canvas"),
  sha256: bytes => sha256(bytes),
  print: text => console.log(text),
  printErr: text => console.warn(text),
  orvikStart() {
    status.remove();
    Module.ccall("orvik_start", null, ["string"], [script]);
  },
  onFirstFrame() {
    performance.mark("orvik-first-frame");
  },
  setStatus(text) {
    if (text && status.isConnected) status.textContent = text.replace(/\(.*\)/, "").trim() || "Orvik";
  },
};

// What a test or a curious player can ask the running page.
window.orvik = {
  sound: () => {
    const audio = Module.orvikAudio;
    return audio ? { state: audio.context.state, voicesStarted: audio.started, touched: audio.unlocked,
                     streamedSeconds: audio.streamedSeconds }
                 : { state: "none", voicesStarted: 0, touched: false, streamedSeconds: 0 };
  },
  savesStored: () => Module.orvikSaves || 0,
  firstFrame: () => performance.getEntriesByName("orvik-first-frame")[0]?.startTime ?? null,
  frames: () => ({ count: Module.orvikFrames || 0, drawn: Module.orvikDrawn || 0, gameSeconds: Module.orvikGameTime || 0,
                   lastCost: Module.orvikFrameCost || 0 }),
};

if ("serviceWorker" in navigator && window.isSecureContext) {
  navigator.serviceWorker.register("sw.js").catch(error => console.warn("no offline copy: " + error));
}

try {
  await document.fonts.load("16px OrvikMain");
} catch (error) {
  console.warn("the game's font did not load: " + error);
}
const game = document.createElement("script");
game.src = "orvik.js";
document.body.appendChild(game);
