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

  // Sound. Where the page may run an audio worklet (secure pages), each frame's mix is posted
  // to it and it plays on the audio thread, a little behind (site/sound-worklet.js). Elsewhere
  // a script processor pulls the mixer's output ring, as a sound card's callback would.
  // Browsers start an audio context suspended until the page is touched or a key is pressed.
  // Counted for tools: blocks played, blocks with sound, and blocks where the sound ran out
  // part of the way through (what a listener hears as a gap).
  $paSound: {context: null, worklet: null, paused: false, unlocked: false, carried: 0,
    blocks: 0, sounding: 0, gaps: 0},
  pa_js_open_sound__deps: ['$paSound', '$paPullSound', 'malloc'],
  pa_js_open_sound: function (sampleRate) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try {
      context = new Context({sampleRate: sampleRate, latencyHint: 'interactive'});
    } catch (e) {
      context = new Context();
    }
    paSound.context = context;
    paSound.carried = _malloc(4);
    Module.sound = paSound;
    var processor = function () {
      // About 23 ms, as the desktop's device takes: half of what the ring keeps primed.
      var node = context.createScriptProcessor(1024, 0, 2);
      node.onaudioprocess = function (event) {
        var out = event.outputBuffer;
        var sounding = paPullSound(out.getChannelData(0), out.getChannelData(1), sampleRate);
        paSound.blocks++;
        if (sounding > 0) paSound.sounding++;
        if (sounding > 0 && sounding < out.length) paSound.gaps++;
      };
      node.connect(context.destination);
    };
    if (context.audioWorklet && window.isSecureContext) {
      context.audioWorklet.addModule('sound-worklet.js').then(function () {
        var node = new AudioWorkletNode(context, 'pocket-arcade-sound', {numberOfInputs: 0,
          outputChannelCount: [2], processorOptions: {sourceRate: sampleRate}});
        node.port.onmessage = function (event) {
          paSound.blocks = event.data.blocks;
          paSound.sounding = event.data.sounding;
          paSound.gaps = event.data.gaps;
        };
        node.connect(context.destination);
        paSound.worklet = node;
      }).catch(function (e) {
        console.warn('pocket-arcade: no audio worklet, sound from the page itself:', e);
        processor();
      });
    } else {
      processor();
    }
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

  // Reads the ring into two channels of `left.length` frames; when the context's rate is not
  // the game's, as many frames as the block lasts at the game's rate are read and stretched
  // over it, so nothing of the ring is skipped or read twice. Returns the frames with sound.
  $paPullSound__deps: ['$paSound'],
  $paPullSound: function (left, right, sampleRate) {
    var n = left.length;
    var m = sampleRate === paSound.context.sampleRate ? n : Math.max(2, Math.round(n * sampleRate / paSound.context.sampleRate));
    var at = _pa_web_sound(m, paSound.carried) >> 2;
    var ring = HEAPF32;
    if (m === n) {
      for (var i = 0; i < n; i++) {
        left[i] = ring[at + 2 * i];
        right[i] = ring[at + 2 * i + 1];
      }
    } else {
      var scale = (m - 1) / (n - 1);
      for (var o = 0; o < n; o++) {
        var pos = o * scale;
        var k = Math.min(Math.floor(pos), m - 2);
        var f = pos - k;
        var j = at + 2 * k;
        left[o] = ring[j] + (ring[j + 2] - ring[j]) * f;
        right[o] = ring[j + 1] + (ring[j + 3] - ring[j + 1]) * f;
      }
    }
    return HEAP32[paSound.carried >> 2];
  },

  // After each frame: the worklet gets what the mixer queued. While the context is not
  // playing, the queued sound is dropped, so the first sound heard is fresh.
  pa_js_feed_sound__deps: ['$paSound'],
  pa_js_feed_sound: function () {
    if (!paSound.worklet) return;
    var frames = _pa_web_sound_queued();
    if (frames <= 0) return;
    var at = _pa_web_sound(frames, paSound.carried) >> 2;
    if (paSound.context.state !== 'running') return;
    var chunk = HEAPF32.slice(at, at + 2 * frames);
    paSound.worklet.port.postMessage(chunk, [chunk.buffer]);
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

  pa_js_game_failed: function (reason) {
    if (Module.onAbort) Module.onAbort(new Error(UTF8ToString(reason)));
  },

  pa_js_game_ended: function () {
    if (Module.onGameEnded) Module.onGameEnded();
  },
});
