// The offline copy: every file of the site is kept at the first visit, and the game is served
// from it afterwards, network or not. A new version of the site (a new list below) is kept
// whole before it replaces the old one.
'use strict';
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'pimbletot-' + VERSION;

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(n) { return n.indexOf('pimbletot-') === 0 && n !== CACHE; })
                            .map(function(n) { return caches.delete(n); }));
  }).then(function() { return self.clients.claim(); }));
});

// The site's own files come from the copy (the page with or without its query); everything
// else, such as the maker's server, goes to the network as it is.
self.addEventListener('fetch', function(event) {
  var url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function(cache) {
    return cache.match(event.request, {ignoreSearch: true}).then(function(kept) {
      return kept || fetch(event.request);
    });
  }));
});
