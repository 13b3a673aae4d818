// The page around the game: storage that lasts (IndexedDB under /persist), the progress bar,
// sound from the first touch, hiding and closing, the back gesture, the service worker.
'use strict';
(function() {
  var canvas = document.getElementById('canvas');
  var fill = document.getElementById('fill');
  var notice = document.getElementById('notice');
  var params = new URLSearchParams(location.search);
  var FIRST_SCENES = @FIRST_SCENES@;  // the scenes whose pictures come with the first data

  function showNotice(parts) {
    notice.textContent = '';
    parts.forEach(function(p) { notice.appendChild(p); });
    notice.hidden = false;
  }

  var Module = window.Module = {
    canvas: canvas,
    // ?network=offline and ?server=URL as on the command line (tests, trying other servers).
    arguments: ['--prefs', '/persist/prefs.txt'].concat(
        params.get('network') ? ['--network', params.get('network')] : [],
        params.get('server') ? ['--server', params.get('server')] : [],
        // ?fps=N: frames of exactly 1/N s of game time, as in the headless runner (tests).
        params.get('fps') ? ['--fps', params.get('fps')] : [],
        params.get('scene') ? ['--scene', params.get('scene')] : []),
    print: function(text) { console.log(text); },
    printErr: function(text) { console.warn(text); },
    // The data package reports "Downloading data... (done/total)".
    setStatus: function(text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m && Number(m[2]) > 0) fill.style.width = Math.round(100 * Number(m[1]) / Number(m[2])) + '%';
    },
    preRun: [function() {
      // What lasts between visits: the preferences and the photos, loaded before the game starts.
      var FS = Module.FS;
      FS.mkdir('/persist');
      FS.mount(Module.IDBFS, {}, '/persist');
      Module.addRunDependency('persist');
      FS.syncfs(true, function(err) {
        if (err) console.warn('pimbletot: the page storage could not be read: ' + err);
        Module.removeRunDependency('persist');
      });
    }],
    onRuntimeInitialized: function() { window.pimbletotStartedAt = performance.now(); },
    // ?scene=NAME starts the game at another scene (tests, benchmarks): one whose pictures are
    // in the later data starts once that has arrived too. (The first scenes: scripts/web/site.py.)
    noInitialRun: params.has('scene') && FIRST_SCENES.indexOf(params.get('scene')) < 0,
    postRun: [function() {
      fill.style.width = '100%';
      requestAnimationFrame(function() {
        document.getElementById('loading').hidden = true;
        loadLaterData();
      });
    }],
    // Counts the downloads still running; the later data is in when it falls back to 0.
    monitorRunDependencies: function(left) {
      if (laterData === 'loading' && left === 0) laterDataArrived();
    },
    onGameOver: function() {
      var again = document.createElement('button');
      again.textContent = '\u25B6';
      again.style.font = '48px sans-serif';
      again.onclick = function() { location.reload(); };
      showNotice([again]);
    },
    // A browser that blocked the new tab: the grown-up who passed the gate taps the link.
    offerAddress: function(address) {
      var link = document.createElement('a');
      link.href = address;
      link.target = '_blank';
      link.rel = 'noopener noreferrer';
      link.textContent = address;
      var close = document.createElement('button');
      close.textContent = '\u2715';
      close.style.marginLeft = '12px';
      close.onclick = function() { notice.hidden = true; };
      link.onclick = function() { notice.hidden = true; };
      showNotice([link, close]);
    },
  };

  // The pictures and sounds of the later scenes download while the first screens show. Until
  // they are in, a touch on the game waits (the game does not see it) and a thin bar shows
  // how far the download is.
  var laterData = 'waiting';
  var holdTouches = function(e) {
    if (laterData === 'in' || e.target !== canvas) return;
    e.stopPropagation();
    e.preventDefault();
    document.getElementById('loading').classList.add('later');
    document.getElementById('loading').hidden = false;
  };
  ['touchstart', 'touchend', 'touchmove', 'mousedown', 'mouseup', 'pointerdown'].forEach(function(type) {
    window.addEventListener(type, holdTouches, {capture: true, passive: false});
  });
  function loadLaterData() {
    laterData = 'loading';
    var script = document.createElement('script');
    script.src = 'game-data-rest.js';
    document.body.appendChild(script);
  }
  function laterDataArrived() {
    laterData = 'in';
    document.getElementById('loading').hidden = true;
    if (Module.noInitialRun) Module.callMain(Module.arguments);
    window.dispatchEvent(new Event('pimbletot-data'));
  }
  window.pimbletotDataIn = function() { return laterData === 'in'; };

  // Browsers start sound only after a touch, a click or a key; SDL's audio context waits for it.
  function wakeSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function(type) {
    window.addEventListener(type, wakeSound, {capture: true, passive: true});
  });

  // Out of sight: sound pauses and everything is saved now, since a hidden page gets no frames
  // and may be closed without another word.
  function away(hidden) { if (Module._pimble_web_away) Module._pimble_web_away(hidden ? 1 : 0); }
  document.addEventListener('visibilitychange', function() { away(document.hidden); });
  window.addEventListener('pagehide', function() { away(true); });
  window.addEventListener('pageshow', function(e) { if (e.persisted) away(false); });

  // The back gesture goes to the game only where it would otherwise close the game itself: the
  // game installed to the home screen (or asked for with ?back=game). In a tab, back leaves the
  // page as people expect; Escape is the game's back key everywhere.
  var standalone = matchMedia('(display-mode: standalone)').matches || navigator.standalone === true;
  if (standalone || params.get('back') === 'game') {
    var trapped = false;
    var trap = function() {
      if (trapped) return;
      trapped = true;  // an entry made at a touch, so the browser keeps it
      history.pushState({pimbletot: true}, '');
    };
    window.addEventListener('pointerdown', trap, {capture: true, passive: true});
    window.addEventListener('popstate', function() {
      if (!trapped) return;
      trapped = false;
      if (Module._pimble_web_back) Module._pimble_web_back();
    });
  }

  // No pinch, no double-tap zoom, no long-press menu, no scrolling of the page.
  ['gesturestart', 'dblclick', 'contextmenu'].forEach(function(type) {
    document.addEventListener(type, function(e) { e.preventDefault(); }, {passive: false});
  });
  document.addEventListener('touchmove', function(e) { e.preventDefault(); }, {passive: false});

  // The game's state, for tests and for whoever looks at the console.
  window.pimbletotState = function() {
    return Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._pimble_web_state())) : null;
  };

  // The offline copy is made once everything has arrived, so that it takes the files from the
  // browser's cache instead of downloading them a second time beside the game.
  if ('serviceWorker' in navigator && params.get('sw') !== 'off') {
    window.addEventListener('pimbletot-data', function() {
      navigator.serviceWorker.register('sw.js').catch(function(e) { console.warn('pimbletot: no offline copy: ' + e); });
    });
  }
})();
