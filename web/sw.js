// Keeps the site for offline visits: the first visit stores every file of
// the site, later ones are served from that copy at once and refresh it from
// the network behind the scenes. A new build has a new version (set by
// scripts/build-web), whose files replace the old copy.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "orvik-" + VERSION;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(
    caches.keys()
      .then(keys => Promise.all(keys.filter(key => key.startsWith("orvik-") && key !== CACHE).map(key => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(async cache => {
    // The page itself is found whatever its query (index.html?script=...).
    const stored = await cache.match(request, { ignoreSearch: true });
    const fresh = fetch(request).then(response => {
      if (response.ok) cache.put(request.url.split("?")[0], response.clone());
      return response;
    });
    if (stored) {
      fresh.catch(() => {});
      return stored;
    }
    return fresh;
  }));
});
