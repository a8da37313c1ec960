// The page's service worker: it keeps every file of the page, of one build, in a cache
// of that build's own and answers the page's requests from it, so that after one visit
// the page loads and works without the server. The build writes in its files and its
// version below: a new build is a new worker, which fills its own cache beside the old;
// it takes over once no page of the old one is open, or when the page asks (its "Nová
// verze" control), and then the old cache goes. Designs are not here: they are in the
// page's storage.
'use strict';

var Version = '@ZAR_PAGE_VERSION@';
var Prefix = 'zar ' + self.registration.scope + ' ';
var Kept = Prefix + Version;
var Files = ['./', @ZAR_PAGE_FILES@];

self.addEventListener('install', function(e) {
  // Past any HTTP cache, so that the files are this build's.
  e.waitUntil(caches.open(Kept).then(function(cache) {
    return cache.addAll(Files.map(function(file) { return new Request(file, {cache: 'reload'}); }));
  }));
});

self.addEventListener('activate', function(e) {
  e.waitUntil(caches.keys().then(function(names) {
    return Promise.all(names.filter(function(name) { return name.startsWith(Prefix) && name !== Kept; })
                            .map(function(name) { return caches.delete(name); }));
  }));
});

self.addEventListener('message', function(e) {
  if (e.data === 'activate') self.skipWaiting();
});

// The page's own files from the cache, whatever the address's arguments; anything else
// from the network.
self.addEventListener('fetch', function(e) {
  var request = e.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  e.respondWith(caches.open(Kept).then(function(cache) {
    return cache.match(request, {ignoreSearch: true}).then(function(kept) { return kept || fetch(request); });
  }));
});
