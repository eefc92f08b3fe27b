// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the page, so that a second visit works without a
// network. The build writes the list of files and their version below.
const version = "@VERSION@";
const files = @FILES@;
const cacheName = `xantira-${version}`;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// From the cache first, the page's query (?lang=, ?date=) aside; from the network otherwise.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(cacheName)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached ?? fetch(event.request)),
  );
});
