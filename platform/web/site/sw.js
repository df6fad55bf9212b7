// Keeps a copy of the site for offline play. The network is asked first so an update shows at
// once; without a network the copy answers.
'use strict';
var CACHE = 'pocket-arcade';
var SITE = ['./', 'index.html', 'one-tab.js', 'app.js', 'style.css', 'sound-worklet.js', 'pocket-arcade.js',
  'pocket-arcade.wasm',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'privacy.html'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(SITE); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(request, {ignoreSearch: true}).then(function (hit) {
      return hit || caches.match('index.html');
    });
  }));
});
