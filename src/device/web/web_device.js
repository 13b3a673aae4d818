// The browser's side of the web device layer (linked with --js-library): downloads through
// fetch, the page's persistent storage, photos offered as downloads, addresses in a new tab.
// Everything here is called from the game's thread through the C functions of web_bridge.h.
mergeInto(LibraryManager.library, {
  $PimbleWeb: {
    requests: {},  // id -> {controller, timers, done: {status, error, body} | null}
    finished: [],         // ids whose transfer is over, in the order they ended
    syncing: false,
    syncAgain: false,

    finish: function(id, status, error, body) {
      var r = PimbleWeb.requests[id];
      if (!r || r.done) return;
      r.timers.forEach(function(t) { clearTimeout(t); clearInterval(t); });
      r.done = {status: status, error: error, body: body};
      PimbleWeb.finished.push(id);
    },

    // Copies the in-memory files under /persist into IndexedDB. IDBFS writes every changed
    // file in one transaction, so a page closed mid-way keeps the last whole set; a save asked
    // for while one runs is made right after it.
    sync: function() {
      if (PimbleWeb.syncing) { PimbleWeb.syncAgain = true; return; }
      PimbleWeb.syncing = true;
      FS.syncfs(false, function(err) {
        PimbleWeb.syncing = false;
        if (err) Module['printErr']('pimbletot: could not save to the page storage: ' + err);
        if (PimbleWeb.syncAgain) { PimbleWeb.syncAgain = false; PimbleWeb.sync(); }
        if (Module['onStorageSaved']) Module['onStorageSaved'](!err);
      });
    },
  },

  // What SDL's own JavaScript calls without asking for it (sound waiting for the first touch,
  // its audio callbacks) comes in with the first of these functions.
  pimble_web_fetch_start__deps: ['$PimbleWeb', '$autoResumeAudioContext', '$dynCall'],
  pimble_web_fetch_start: function(id, urlPtr, maxBytes, connectMs, totalMs, lowSpeedBytes, lowSpeedSeconds) {
    var url = UTF8ToString(urlPtr);
    var controller = new AbortController();
    var r = {controller: controller, timers: [], done: null, why: null};
    PimbleWeb.requests[id] = r;
    var stop = function(why) { r.why = why; controller.abort(); };
    var received = 0, lastCheck = 0, answered = false;
    r.timers.push(setTimeout(function() { stop('timed out after ' + totalMs + ' ms'); }, totalMs));
    r.timers.push(setTimeout(function() { if (!answered) stop('no answer within ' + connectMs + ' ms'); }, connectMs));
    // As on the desktop: slower than lowSpeedBytes a second over lowSpeedSeconds drops it.
    r.timers.push(setInterval(function() {
      if (received - lastCheck < lowSpeedBytes * lowSpeedSeconds) stop('slower than ' + lowSpeedBytes + ' bytes a second');
      lastCheck = received;
    }, lowSpeedSeconds * 1000));
    fetch(url, {signal: controller.signal, redirect: 'follow', credentials: 'omit', referrerPolicy: 'no-referrer'})
      .then(function(response) {
        answered = true;
        // The browser follows redirects itself (at most 20); where they led is held to the
        // desktop's rule: the same host, http or https, never from HTTPS down to HTTP.
        if (response.redirected) {
          var from = new URL(url), to = new URL(response.url);
          var why = !/^https?:$/.test(to.protocol) ? 'redirect to a ' + to.protocol.replace(':', '') + ' address refused (protocol not supported)'
                  : from.protocol === 'https:' && to.protocol === 'http:' ? 'redirect from HTTPS to HTTP refused'
                  : from.hostname.toLowerCase() !== to.hostname.toLowerCase() ? 'redirect to another host (' + to.hostname + ') refused'
                  : null;
          if (why) { r.why = why; controller.abort(); throw new Error(why); }
        }
        var announced = Number(response.headers.get('Content-Length'));
        if (announced > maxBytes) { r.why = 'response larger than ' + maxBytes + ' bytes'; controller.abort(); throw new Error(r.why); }
        if (!response.ok) { PimbleWeb.finish(id, response.status, 'HTTP ' + response.status, null); controller.abort(); return; }
        var reader = response.body.getReader(), chunks = [];
        var pump = function() {
          return reader.read().then(function(part) {
            if (part.done) {
              var body = new Uint8Array(received), at = 0;
              chunks.forEach(function(c) { body.set(c, at); at += c.length; });
              PimbleWeb.finish(id, response.status, '', body);
              return;
            }
            received += part.value.length;
            if (received > maxBytes) { stop('response larger than ' + maxBytes + ' bytes'); throw new Error(r.why); }
            chunks.push(part.value);
            return pump();
          });
        };
        return pump().catch(function(e) { PimbleWeb.finish(id, response.status, r.why || String(e.message || e), null); });
      })
      .catch(function(e) { PimbleWeb.finish(id, 0, r.why || String(e.message || e), null); });
  },

  pimble_web_fetch_cancel__deps: ['$PimbleWeb'],
  pimble_web_fetch_cancel: function(id) {
    var r = PimbleWeb.requests[id];
    if (!r) return;
    delete PimbleWeb.requests[id];
    r.timers.forEach(function(t) { clearTimeout(t); clearInterval(t); });
    if (!r.done) r.controller.abort();
  },

  // The next finished request's id (0 for none); its status, error and body are then read
  // with the calls below and it is forgotten by pimble_web_fetch_cancel.
  pimble_web_fetch_next__deps: ['$PimbleWeb'],
  pimble_web_fetch_next: function() {
    while (PimbleWeb.finished.length) {
      var id = PimbleWeb.finished.shift();
      if (id in PimbleWeb.requests) return id;
    }
    return 0;
  },
  pimble_web_fetch_status__deps: ['$PimbleWeb'],
  pimble_web_fetch_status: function(id) { return PimbleWeb.requests[id].done.status; },
  pimble_web_fetch_error__deps: ['$PimbleWeb'],
  pimble_web_fetch_error: function(id) {
    var e = PimbleWeb.requests[id].done.error;
    return e ? allocateUTF8(e) : 0;  // freed by the caller
  },
  pimble_web_fetch_body_size__deps: ['$PimbleWeb'],
  pimble_web_fetch_body_size: function(id) {
    var b = PimbleWeb.requests[id].done.body;
    return b ? b.length : -1;
  },
  pimble_web_fetch_body_copy__deps: ['$PimbleWeb'],
  pimble_web_fetch_body_copy: function(id, to) { HEAPU8.set(PimbleWeb.requests[id].done.body, to); },

  pimble_web_online: function() { return navigator.onLine === false ? 0 : 1; },

  pimble_web_save_storage__deps: ['$PimbleWeb'],
  pimble_web_save_storage: function() { PimbleWeb.sync(); },

  // A photo kept in the page storage is also offered as a download under its own name.
  pimble_web_offer_download: function(pathPtr, namePtr) {
    var path = UTF8ToString(pathPtr), name = UTF8ToString(namePtr);
    var bytes = FS.readFile(path);
    var url = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
    if (Module['onPhoto']) Module['onPhoto'](name);
  },

  // The grown-up gate has been passed: a new tab, with no way back into this page. A browser
  // that blocks tabs opened outside a tap gets a link the grown-up taps instead.
  pimble_web_open_address: function(addressPtr) {
    var address = UTF8ToString(addressPtr);
    if (Module['onOpenAddress']) Module['onOpenAddress'](address);
    var tab = window.open('', '_blank');
    if (tab) {
      tab.opener = null;
      tab.location.href = address;
    } else if (Module['offerAddress']) {
      Module['offerAddress'](address);
    }
  },

  pimble_web_game_over: function() { if (Module['onGameOver']) Module['onGameOver'](); },
});
