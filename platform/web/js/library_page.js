// The page's side of the browser front end (declared in platform/web/page.h).
mergeInto(LibraryManager.library, {
  pa_js_screen_angle: function () {
    if (screen.orientation && typeof screen.orientation.angle === 'number') return screen.orientation.angle;
    return typeof window.orientation === 'number' ? window.orientation : 0;
  },

  // The journal: every batch the store commits, kept until a copy of the data folder holds it,
  // in the page's localStorage (written before the call returns, so a reload or a closed tab
  // right after keeps it) and in IndexedDB (which a killed browser keeps once written, a few
  // milliseconds later); and at the end of each frame the changes still waiting for their
  // batch, in IndexedDB. One object in both places: {seq, gen, entries: {key: [type, value,
  // gen]}}, where gen counts the store's commits (a waiting change carries the number of the
  // commit that will write it) and seq the journal's writes, so the newer of the two copies is
  // known. Each copy of the folder starts by writing the gen it holds into /data/.journal:
  // entries at or below it are in the folder.
  $paJournal: {state: null, db: null, staged: [], writing: false, queued: false, decoder: null,
    warned: false, key: 'pocket-arcade-journal'},
  $paJournalWarn__deps: ['$paJournal'],
  $paJournalWarn: function (what, error) {
    if (paJournal.warned) return;
    paJournal.warned = true;
    console.warn('pocket-arcade: the journal of saved progress ' + what + ':', error);
  },
  // At start, before the store opens: reads both copies and keeps the newer.
  $paJournalOpen__deps: ['$paJournal', '$paJournalWarn', '$FS'],
  $paJournalOpen: function (done) {
    var valid = function (j) {
      return j && typeof j.seq === 'number' && typeof j.gen === 'number' && j.entries &&
        typeof j.entries === 'object';
    };
    var parse = function (text) {
      try {
        var j = typeof text === 'string' ? JSON.parse(text) : null;
        return valid(j) ? j : null;
      } catch (e) {
        paJournalWarn('could not be read', e);
        return null;
      }
    };
    var fromPage = null;
    try {
      fromPage = parse(localStorage.getItem(paJournal.key));
    } catch (e) {
      paJournalWarn('has no page storage', e);
    }
    var folderGen = 0;
    try {
      folderGen = Number(FS.readFile('/data/.journal', {encoding: 'utf8'})) || 0;
    } catch (e) { /* no copy of the folder yet */ }
    var finish = function (fromDb) {
      var newest = fromPage;
      if (fromDb && (!newest || fromDb.seq > newest.seq)) newest = fromDb;
      newest = newest || {seq: 0, gen: 0, entries: {}};
      var entries = {};
      Object.keys(newest.entries).forEach(function (key) {
        var e = newest.entries[key];
        if (Array.isArray(e) && e.length === 3 && e[2] > folderGen) entries[key] = e;
      });
      paJournal.state = {seq: newest.seq, gen: Math.max(newest.gen, folderGen), entries: entries};
      done();
    };
    var request;
    try {
      request = indexedDB.open(paJournal.key, 1);
    } catch (e) {
      paJournalWarn('has no IndexedDB', e);
      return finish(null);
    }
    request.onupgradeneeded = function () { request.result.createObjectStore('journal'); };
    request.onerror = function (e) {
      e.preventDefault();
      paJournalWarn('has no IndexedDB', request.error);
      finish(null);
    };
    request.onsuccess = function () {
      paJournal.db = request.result;
      try {
        var get = paJournal.db.transaction('journal', 'readonly').objectStore('journal').get('journal');
        get.onsuccess = function () { finish(parse(get.result)); };
        get.onerror = function (e) {
          e.preventDefault();
          finish(null);
        };
      } catch (e) {
        paJournalWarn('could not be read', e);
        finish(null);
      }
    };
  },
  // Writes the journal: to the page's storage when `toPage` (a committed batch, which a page
  // going away at once must keep) or when there is no IndexedDB, and to IndexedDB, one write
  // at a time: a write asked for during one is made once it ends, of the state then. Changes
  // still waiting for their batch go to IndexedDB only, as a page going away flushes the store
  // first and so journals them as a batch to the page's storage.
  $paJournalSave__deps: ['$paJournal', '$paJournalWarn', '$paJournalPut', '$paJournalText'],
  $paJournalSave: function (toPage) {
    var text = null;
    if (toPage || !paJournal.db) {
      text = paJournalText();
      try {
        localStorage.setItem(paJournal.key, text);
      } catch (e) {
        paJournalWarn('could not be written to the page storage', e);
      }
    }
    if (!paJournal.db) return;
    if (paJournal.writing) paJournal.queued = true; else paJournalPut(text || paJournalText());
  },
  $paJournalText__deps: ['$paJournal'],
  $paJournalText: function () {
    paJournal.state.seq++;
    return JSON.stringify(paJournal.state);
  },
  $paJournalPut__deps: ['$paJournal', '$paJournalWarn', '$paJournalText'],
  $paJournalPut: function (text) {
    paJournal.writing = true;
    var settled = function () {
      paJournal.writing = false;
      if (!paJournal.queued) return;
      paJournal.queued = false;
      paJournalPut(paJournalText());
    };
    try {
      var tx = paJournal.db.transaction('journal', 'readwrite');
      tx.objectStore('journal').put(text, 'journal');
      tx.oncomplete = settled;
      tx.onabort = function () {
        paJournalWarn('could not be written to IndexedDB', tx.error);
        settled();
      };
      if (tx.commit) tx.commit();
    } catch (e) {
      paJournal.writing = false;
      paJournalWarn('could not be written to IndexedDB', e);
    }
  },
  // One entry of a batch (the key and a string value as UTF-8 bytes in the heap)...
  pa_js_journal_item__deps: ['$paJournal'],
  pa_js_journal_item: function (key, keyLength, type, number, text, textLength) {
    var decoder = paJournal.decoder = paJournal.decoder || new TextDecoder();
    var value = type === 2 ? decoder.decode(HEAPU8.subarray(text, text + textLength)) : number;
    paJournal.staged.push(decoder.decode(HEAPU8.subarray(key, key + keyLength)), type, value);
  },
  // ...then the batch: one the store committed, or the changes still waiting for the next.
  pa_js_journal_write__deps: ['$paJournal', '$paJournalSave'],
  pa_js_journal_write: function (committed) {
    var state = paJournal.state = paJournal.state || {seq: 0, gen: 0, entries: {}};
    if (committed) state.gen++;
    var gen = committed ? state.gen : state.gen + 1;
    var staged = paJournal.staged;
    for (var i = 0; i < staged.length; i += 3) state.entries[staged[i]] = [staged[i + 1], staged[i + 2], gen];
    staged.length = 0;
    paJournalSave(committed);
  },
  pa_js_journal_keep__deps: ['$paJournal', '$paJournalSave'],
  pa_js_journal_keep: function () { if (paJournal.state) paJournalSave(true); },
  // What the store must take over from the journal at start: {key: [type, value]} (malloc'd).
  pa_js_journal_read__deps: ['$paJournal', '$paJournalOpen', 'malloc'],
  pa_js_journal_read: function () {
    var out = {};
    var entries = paJournal.state ? paJournal.state.entries : {};
    Object.keys(entries).forEach(function (key) { out[key] = entries[key].slice(0, 2); });
    var text = JSON.stringify(out);
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  },
  // Copies of the journal still on their way to IndexedDB.
  pa_js_journal_pending__deps: ['$paJournal'],
  pa_js_journal_pending: function () { return (paJournal.writing ? 1 : 0) + (paJournal.queued ? 1 : 0); },

  // One copy to IndexedDB at a time; a request during a copy runs once it ends. Once a copy
  // is made, the journal lets go of what it holds; whoever waits for the copies to end
  // (Module.whenSaved: a tab handing over to another) hears of it. Module.saveAgain writes the
  // journal and copies the folder whatever has changed: over what another tab that saved
  // beside this one may have written.
  $paPersist: {busy: false, again: false, waiters: []},
  $paPersist__deps: ['$paJournal', '$paJournalSave'],
  $paPersist__postset: 'Module.whenSaved = function (done) {' +
    ' if (paPersist.busy) paPersist.waiters.push(done); else done(); };' +
    'Module.saveAgain = function () { if (paJournal.state) paJournalSave(true); _pa_js_persist_data(); };',
  pa_js_persist_data__deps: ['$FS', '$paPersist', '$paJournal', '$paJournalSave'],
  pa_js_persist_data: function () {
    if (paPersist.busy) {
      paPersist.again = true;
      return;
    }
    paPersist.busy = true;
    var upTo = paJournal.state ? paJournal.state.gen : 0;
    try {
      FS.writeFile('/data/.journal', String(upTo));
    } catch (e) {
      console.warn('pocket-arcade: the data folder cannot be written:', e);
    }
    FS.syncfs(false, function (error) {
      paPersist.busy = false;
      if (error) {
        console.warn('pocket-arcade: progress could not be saved:', error);
      } else if (paJournal.state) {
        var entries = paJournal.state.entries;
        var held = Object.keys(entries).filter(function (key) { return entries[key][2] <= upTo; });
        held.forEach(function (key) { delete entries[key]; });
        if (held.length) paJournalSave(true);
      }
      if (paPersist.again) {
        paPersist.again = false;
        _pa_js_persist_data();
        return;
      }
      var waiters = paPersist.waiters;
      paPersist.waiters = [];
      waiters.forEach(function (done) { done(); });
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

  pa_js_show_scene_canvas: function (shown) {
    var scene = document.getElementById('scene');
    if (scene) scene.style.display = shown ? '' : 'none';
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
