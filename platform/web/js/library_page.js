// The page's side of the browser front end (declared in platform/web/page.h).
mergeInto(LibraryManager.library, {
  pa_js_screen_angle: function () {
    if (screen.orientation && typeof screen.orientation.angle === 'number') return screen.orientation.angle;
    return typeof window.orientation === 'number' ? window.orientation : 0;
  },

  // One copy to IndexedDB at a time; a request during a copy runs once it ends.
  $paPersist: {busy: false, again: false},
  pa_js_persist_data__deps: ['$FS', '$paPersist'],
  pa_js_persist_data: function () {
    if (paPersist.busy) {
      paPersist.again = true;
      return;
    }
    paPersist.busy = true;
    FS.syncfs(false, function (error) {
      paPersist.busy = false;
      if (error) console.warn('pocket-arcade: progress could not be saved:', error);
      if (paPersist.again) {
        paPersist.again = false;
        _pa_js_persist_data();
      }
    });
  },

  // The browser drops a wake lock whenever the page is hidden; it is asked for again on return.
  $paWake: {lock: null, wanted: false},
  pa_js_keep_screen_awake__deps: ['$paWake'],
  pa_js_keep_screen_awake: function (awake) {
    paWake.wanted = !!awake;
    if (!navigator.wakeLock) return;
    if (!awake) {
      if (paWake.lock) paWake.lock.release().catch(function () {});
      paWake.lock = null;
      return;
    }
    if (paWake.lock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(function (lock) {
      paWake.lock = lock;
      lock.addEventListener('release', function () { if (paWake.lock === lock) paWake.lock = null; });
      if (!paWake.wanted) _pa_js_keep_screen_awake(0);
    }).catch(function () { /* not allowed here: the screen may sleep */ });
  },

  // Only web pages: a script address would run inside the game's own page.
  pa_js_open_address: function (address) {
    var text = UTF8ToString(address);
    var url;
    try {
      url = new URL(text, document.baseURI);
    } catch (e) {
      console.warn('pocket-arcade: not an address:', text);
      return;
    }
    if (url.protocol !== 'https:' && url.protocol !== 'http:') {
      console.warn('pocket-arcade: refused to open', text, '(only web addresses open in the browser)');
      return;
    }
    window.open(url.href, '_blank', 'noopener');
  },

  // Sound: a script processor pulls the mixer's output ring, as a sound card's callback would.
  // Browsers start an audio context suspended until the page is touched or a key is pressed.
  // Counted for tools: blocks played, blocks with sound, and blocks where the sound ran out
  // part of the way through (what a listener hears as a gap).
  $paSound: {context: null, node: null, paused: false, unlocked: false, blocks: 0, sounding: 0,
    gaps: 0},
  pa_js_open_sound__deps: ['$paSound', 'malloc'],
  pa_js_open_sound: function (sampleRate) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
      context = new Context({sampleRate: sampleRate, latencyHint: 'interactive'});
    } catch (e) {
      context = new Context();
    }
    var frames = 2048;  // about 46 ms: several frames of margin at 60 fps
    var node = context.createScriptProcessor(frames, 0, 2);
    // When the device's rate differs, as many frames as the block lasts at the game's rate are
    // read and stretched over it: nothing of the ring is skipped or read twice.
    var step = sampleRate / context.sampleRate;
    var carried = _malloc(4);
    node.onaudioprocess = function (event) {
      var left = event.outputBuffer.getChannelData(0);
      var right = event.outputBuffer.getChannelData(1);
      var n = left.length;
      var m = step === 1 ? n : Math.max(2, Math.round(n * step));
      var at = _pa_web_sound(m, carried) >> 2;
      var ring = HEAPF32;
      var sounding = HEAP32[carried >> 2];
      paSound.blocks++;
      if (sounding > 0) paSound.sounding++;
      if (sounding > 0 && sounding < m) paSound.gaps++;
      if (m === n) {
        for (var i = 0; i < n; i++) {
          left[i] = ring[at + 2 * i];
          right[i] = ring[at + 2 * i + 1];
        }
        return;
      }
      var scale = (m - 1) / (n - 1);
      for (var o = 0; o < n; o++) {
        var pos = o * scale;
        var k = Math.min(Math.floor(pos), m - 2);
        var f = pos - k;
        var j = at + 2 * k;
        left[o] = ring[j] + (ring[j + 2] - ring[j]) * f;
        right[o] = ring[j + 1] + (ring[j + 3] - ring[j + 1]) * f;
      }
    };
    node.connect(context.destination);
    paSound.context = context;
    paSound.node = node;
    Module.sound = paSound;
    var unlock = function () {
      if (paSound.unlocked) return;
      paSound.unlocked = true;
      if (!paSound.paused) context.resume();
    };
    ['touchend', 'pointerup', 'keydown', 'mousedown'].forEach(function (type) {
      window.addEventListener(type, unlock, {capture: true, once: true, passive: true});
    });
    return 1;
  },

  pa_js_set_sound_paused__deps: ['$paSound'],
  pa_js_set_sound_paused: function (paused) {
    paSound.paused = !!paused;
    if (!paSound.context || !paSound.unlocked) return;
    if (paused) paSound.context.suspend(); else paSound.context.resume();
  },

  pa_js_game_ready: function () {
    if (Module.onGameReady) Module.onGameReady();
  },

  pa_js_game_ended: function () {
    if (Module.onGameEnded) Module.onGameEnded();
  },
});
