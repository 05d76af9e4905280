// @ts-check
// Keeps the page for use offline after the first visit: each request goes
// to the network first and its answer is kept; when the network cannot
// answer, the kept copy does. The page, served over HTTP(S), registers it;
// opened from the disk, it needs none.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const kept = "quadratic-page";
const files = ["./", "index.html", "manifest.webmanifest", "icon.svg"];

worker.addEventListener("install", (event) => {
  // A file the server lacks is left out, not a failed install.
  event.waitUntil(
    caches
      .open(kept)
      .then((cache) => Promise.all(files.map((file) => cache.add(file).catch(() => {})))),
  );
  worker.skipWaiting();
});

worker.addEventListener("activate", (event) => event.waitUntil(worker.clients.claim()));

worker.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(kept).then((cache) => cache.put(event.request, copy)));
        }
        return response;
      })
      .catch(() =>
        caches
          .match(event.request, { ignoreSearch: true })
          .then((answer) => answer ?? Response.error()),
      ),
  );
});
