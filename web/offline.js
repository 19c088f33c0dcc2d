// Keeps a copy of the page's files so that it also works without a network once loaded: each
// request goes to the network first and refreshes the copy, and falls back to it when offline.
"use strict";

const CACHE_NAME = "talvoro";
const PAGE_FILES = [
  "./",
  "index.html",
  "network.html",
  "talvoro.css",
  "page.js",
  "network.js",
  "talvoro.js",
  "talvoro.wasm",
  "talvoro.png",
  "help/index.txt",
  "banner/IDB_1.png",
  "banner/IDB_2.png",
  "banner/IDB_3.png",
  "banner/IDB_4.png",
  "banner/IDB_5.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE_NAME).then((cache) => cache.addAll(PAGE_FILES)));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE_NAME).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request).then((cached) => cached || Response.error())),
  );
});
