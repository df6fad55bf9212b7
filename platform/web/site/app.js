// The page around the game: the loading screen, the page's own gestures (back, first touch),
// offline install, and a window onto the game's state for tools.
'use strict';
(function () {
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');
  var canvas = document.getElementById('canvas');
  var playHere = document.getElementById('playhere');
  var tabs = window.pocketArcadeTabs;

  var waitingFor = '';  // what the page waits for besides the download: another tab
  function show(text, fraction) {
    status.textContent = waitingFor || text;
    if (fraction !== undefined) progress.style.width = Math.round(fraction * 100) + '%';
  }

  // ?scene=NAME, ?level=L and ?seed=N start elsewhere than the hub (tools, links to one game);
  // ?scale=S pins the 3D scene's resolution (auto, the default, adapts it to the frame budget,
  // ?budget=MS milliseconds).
  function argumentsFromAddress() {
    var query = new URLSearchParams(location.search);
    var args = [];
    [['scene', 'scene'], ['seed', 'seed'], ['level', 'level'], ['scale', 'render-scale'],
      ['budget', 'frame-budget']].forEach(
      function (pair) {
        if (query.has(pair[0])) args.push('--' + pair[1], query.get(pair[0]));
      });
    return args;
  }

  // The program downloads with progress shown, then compiles.
  function instantiateWasm(imports, receive) {
    fetch('pocket-arcade.wasm', {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error('the game could not be downloaded (' + response.status + ')');
      var total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !total) return response.arrayBuffer();
      var reader = response.body.getReader();
      var parts = [];
      var received = 0;
      function pump() {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            var bytes = new Uint8Array(received);
            var at = 0;
            parts.forEach(function (p) { bytes.set(p, at); at += p.length; });
            return bytes.buffer;
          }
          parts.push(chunk.value);
          received += chunk.value.length;
          // Served compressed, the length is the compressed one: never past 95 % here.
          show('Loading…', Math.min(0.95, received / total));
          return pump();
        });
      }
      return pump();
    }).then(function (bytes) {
      show('Starting…', 0.97);
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (result) {
      receive(result.instance, result.module);
    }).catch(fail);
    return {};
  }

  function fail(error) {
    tabs.giveUp();
    waitingFor = '';
    playHere.hidden = true;
    loading.classList.remove('gone');
    show('The game could not start: ' + (error && error.message ? error.message : error));
    console.error('pocket-arcade:', error);
  }

  // Another tab plays: this one says so and offers to play here, which takes over once that
  // tab has saved. A tab that handed over starts afresh to take over again, as its game has
  // stopped.
  var TAKE_OVER = 'pocket-arcade-take-over';
  var handedOver = false;
  var becameWriter;
  var writer = new Promise(function (resolve) { becameWriter = resolve; });
  function wait(text) {
    waitingFor = text;
    show(text);
  }
  function showOtherTab() {
    loading.classList.remove('gone');
    wait('Pocket Arcade is open in another tab');
    playHere.hidden = false;
  }
  function takeOver() {
    wait('Waiting for the other tab to save…');
    tabs.takeOver().then(becameWriter);
  }
  playHere.addEventListener('click', function () {
    playHere.hidden = true;
    if (!handedOver) return takeOver();
    sessionStorage.setItem(TAKE_OVER, '1');
    location.reload();
  });
  if (sessionStorage.getItem(TAKE_OVER)) {
    sessionStorage.removeItem(TAKE_OVER);
    takeOver();
  } else {
    tabs.claim(showOtherTab).then(becameWriter);
  }
  writer.then(function () { waitingFor = ''; show('Starting…'); });

  // Asked by another tab: the game saves and stops, and the other tab starts once the copy of
  // the data folder is made (or after a while: the journal holds what the copy would).
  function handOver(done) {
    ready = false;
    handedOver = true;
    Module._pa_web_hand_over();
    showOtherTab();
    var finished = false;
    var finish = function () {
      if (finished) return;
      finished = true;
      done();
    };
    Module.whenSaved(finish);
    setTimeout(finish, 3000);
  }

  var ready = false;
  var ended = false;
  window.Module = {
    writer: writer,
    canvas: canvas,
    arguments: argumentsFromAddress(),
    instantiateWasm: instantiateWasm,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: fail,
    onGameReady: function () {
      ready = true;
      show('', 1);
      loading.classList.add('gone');
      tabs.whenAsked(handOver, function () { Module.saveAgain(); });
    },
    // Quitting leaves for the page before ours, as a phone app gives way to the one before it;
    // opened on its own, the page says so and starts again at a tap.
    onGameEnded: function () {
      ready = false;
      ended = true;
      show('Thanks for playing. Tap to play again.', 1);
      loading.classList.remove('gone');
      loading.addEventListener('click', function () { location.reload(); }, {once: true});
      if (history.length > 2) history.go(-2);
    },
  };

  // The game's state, read as the headless runs' state dumps are (tests, tools).
  window.pocketArcade = {
    ready: function () { return ready; },
    // Whether everything the game changed is in IndexedDB, which a killed browser keeps.
    saved: function () { return Module._pa_web_saved() === 1; },
    dump: function (label) {
      return JSON.parse(Module.ccall('pa_web_dump', 'string', ['string'], [label || 'page']));
    },
    // The sound: {state of the audio context, its clock in seconds, blocks played, with sound,
    // with a gap}.
    sound: function () {
      var s = Module.sound;
      if (!s) return null;
      return {state: s.context.state, time: s.context.currentTime, blocks: s.blocks,
        sounding: s.sounding, gaps: s.gaps};
    },
    // Mean milliseconds of the last couple of seconds' frames: {frame, draw, journal} (the
    // busy time, and of that the drawing's and the journal's of waiting changes).
    frameTimes: function () {
      var v = Module.ccall('pa_web_frame_times', 'string', [], []).split(' ').map(Number);
      return {frame: v[0], draw: v[1], journal: v[2]};
    },
    // The frames' pace as the page measures it, kept over the last ten seconds or since the
    // last restart (pass true to restart): {frames, p50, p95, worst} in milliseconds, and the
    // 3D scene's resolution: {scale, adaptive, width, height}.
    framePace: function (restart) {
      var v = Module.ccall('pa_web_frame_pace', 'string', ['number'], [restart ? 1 : 0])
        .split(' ').map(Number);
      return {frames: v[0], p50: v[1], p95: v[2], worst: v[3], scale: v[4], adaptive: v[5] === 1,
        width: v[6], height: v[7]};
    },
    // Plays one line of the input scripts' language ("click Storeb", "send Obj Op int 3"...)
    // before the next frame; throws the parse error.
    command: function (line) {
      var error = Module.ccall('pa_web_command', 'string', ['string'], [line]);
      if (error) throw new Error(error);
    },
    // Every control a finger can press now: [{name, x, y, width, height}] in CSS pixels.
    controls: function () {
      var text = Module.ccall('pa_web_controls', 'string', [], []);
      return text.split('\n').filter(Boolean).map(function (line) {
        var parts = line.split(' ');
        var v = parts.slice(-4).map(Number);
        return {name: parts.slice(0, -4).join(' '), x: v[0], y: v[1], width: v[2], height: v[3]};
      });
    },
    // A UI element's rectangle in CSS pixels ({x, y, width, height}), or null.
    rect: function (name) {
      var text = Module.ccall('pa_web_rect', 'string', ['string'], [name]);
      if (!text) return null;
      var v = text.split(' ').map(Number);
      return {x: v[0], y: v[1], width: v[2], height: v[3]};
    },
  };

  // The phone's back gesture walks the page's history: one entry of our own is kept on top,
  // and going back from it is the game's back key instead of leaving the page.
  history.replaceState({pocketArcade: 'base'}, '');
  history.pushState({pocketArcade: 'game'}, '');
  window.addEventListener('popstate', function () {
    if (ended) return;
    if (ready) Module._pa_web_back();
    history.pushState({pocketArcade: 'game'}, '');
  });

  // Leaving saves into the journal at once; the lock goes with the page, so the page that
  // replaces it (a reload) finds it free. A page kept for the back button (and so without
  // the lock) starts afresh when it comes back.
  window.addEventListener('pagehide', function () {
    if (ready) Module._pa_web_page_hide();
    tabs.giveUp();
  });
  window.addEventListener('pageshow', function (event) {
    if (event.persisted) location.reload();
  });

  // No long-press menu, pinch zoom or double-tap zoom on the game.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); });

  // The first touch may do what browsers allow only after one: full screen on a phone, and
  // the motion sensor where it needs the player's permission.
  function firstTouch() {
    var phone = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    var root = document.documentElement;
    if (phone && !document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({navigationUI: 'hide'}).then(function () {
        if (screen.orientation && screen.orientation.lock) {
          return screen.orientation.lock('portrait').catch(function () {});
        }
      }).catch(function () {});
    }
    if (window.DeviceMotionEvent && typeof DeviceMotionEvent.requestPermission === 'function') {
      DeviceMotionEvent.requestPermission().catch(function () {});
    }
  }
  window.addEventListener('touchend', firstTouch, {capture: true, once: true, passive: true});

  // Offline play: a service worker keeps a copy of the site.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('pocket-arcade: no offline copy:', e);
      });
    });
  }

  window.addEventListener('error', function (e) { if (!ready) fail(e.error || e.message); });
})();
