// One tab at a time saves the player's progress: two tabs writing one store would each save
// over what the other earned. The tab that holds the writer's lock plays; another one waits
// until the player asks to play there, when the first saves, stops and hands the lock over.
// Pages that may use the Web Locks API (secure pages) hold a lock of the browser's. Elsewhere
// the tabs elect one over a broadcast channel: each has a random id; a tab asks who saves,
// tabs still choosing answer with their ids, and after a while the tab with the lowest id
// saves unless one already does. It then listens a while longer before the game reads its
// progress, and should two tabs save all the same (a page too busy to hear the other in
// time), the one that began to save later hands over as if asked, and the other writes its
// progress afresh once it has.
'use strict';
window.pocketArcadeTabs = (function () {
  var LOCK = 'pocket-arcade-writer';
  var ASK_MS = 250;        // how long a tab listens to the others before it decides
  var HAND_OVER_MS = 5000; // how long it waits for the tab that saves to stop, should it not answer
  var RETRY_MS = 100;
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('pocket-arcade') : null;
  var locks = navigator.locks && window.isSecureContext ? navigator.locks : null;
  var id = randomId();
  var holding = false;
  var since = 0;          // when this tab began to save (the clock is the computer's, shared by tabs)
  var release = null;     // ends the hold on the lock
  var election = null;    // while this tab chooses: {rivals: ids of tabs choosing too, heard: one saves}
  var settled = true;     // false while a tab that saves still listens before it plays
  var onAsked = null;     // the page's hand-over, set by whenAsked
  var asked = false;      // a hand-over was asked for before the page could make it
  var onRivalStopped = null;
  var rivalStopped = false;

  function randomId() {
    var words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return words[0].toString(16).padStart(8, '0') + words[1].toString(16).padStart(8, '0');
  }

  function post(type) { if (channel) channel.postMessage({type: type, id: id, since: since}); }

  function handOverAsked() {
    asked = true;
    if (onAsked) onAsked();
  }

  // Another tab saves too: of the two, the one that began later gives way.
  function meet(other) {
    if (asked) return;  // on its way out already
    var later = other.since < since || (other.since === since && other.id < id);
    if (!later) return post('here');  // so that the other hears of this one, should it have missed it
    if (settled) return handOverAsked();
    holding = false;  // the game has not read anything yet: it waits as behind a tab that plays
    settled = true;
  }

  if (channel) {
    channel.onmessage = function (event) {
      var m = event.data || {};
      if (m.id === id) return;
      if (m.type === 'who') {
        if (holding) post('here');
        else if (election) {
          election.rivals.push(m.id);
          post('candidate');
        }
      } else if (m.type === 'candidate') {
        if (election) election.rivals.push(m.id);
      } else if (m.type === 'here') {
        if (election) election.heard = true;
        if (holding && !locks) meet(m);
      } else if (m.type === 'hand-over') {
        if (holding) handOverAsked();
      } else if (m.type === 'handed-over' && holding && !locks) {
        // Only a tab that saved beside this one lets go while this one saves.
        rivalStopped = true;
        if (onRivalStopped) onRivalStopped();
      }
    };
  }

  function held(resolve) {
    holding = true;
    since = Date.now();
    if (!locks) post('here');
    resolve();
    return locks ? new Promise(function (r) { release = r; }) : undefined;
  }

  function elect(resolve, busy) {
    election = {rivals: [], heard: false};
    post('who');
    setTimeout(function () {
      if (election.heard) {
        election = null;
        return busy();
      }
      if (election.rivals.some(function (rival) { return rival < id; })) {
        // A tab that goes first decides in its own time: wait to hear it save, else choose again.
        setTimeout(function () {
          if (!election.heard) return elect(resolve, busy);
          election = null;
          busy();
        }, ASK_MS * 2);
        return;
      }
      election = null;
      settled = false;
      held(function () {});
      setTimeout(function () {
        if (!holding) return busy();
        settled = true;
        resolve();
      }, ASK_MS);
    }, ASK_MS);
  }

  return {
    // Resolves once this tab saves; `busy` is called first when another tab does.
    claim: function (busy) {
      return new Promise(function (resolve) {
        if (locks) {
          // The page this one replaces (a reload) may still be letting go of the lock.
          var tries = 0;
          var attempt = function () {
            locks.request(LOCK, {ifAvailable: true}, function (lock) {
              if (lock) return held(resolve);
              if (++tries * RETRY_MS < ASK_MS * 4) setTimeout(attempt, RETRY_MS); else busy();
            });
          };
          attempt();
          return;
        }
        if (!channel) return held(resolve);
        elect(resolve, busy);
      });
    },
    // Asks the tab that saves to hand over; resolves once it has saved and stopped.
    takeOver: function () {
      return new Promise(function (resolve) {
        post('hand-over');
        if (locks) {
          locks.request(LOCK, function () { return held(resolve); });
          return;
        }
        if (!channel) return held(resolve);
        var done = false;
        var finish = function () {
          if (done) return;
          done = true;
          channel.removeEventListener('message', listen);
          held(resolve);
        };
        var listen = function (event) { if (event.data && event.data.type === 'handed-over') finish(); };
        channel.addEventListener('message', listen);
        setTimeout(finish, HAND_OVER_MS);
      });
    },
    // `handOver(done)` runs when another tab asks to take over (at once if it asked already);
    // it calls done() once this tab has saved and stopped. `saveAgain()` runs when a tab that
    // saved beside this one has stopped: this tab's progress is to be written afresh.
    whenAsked: function (handOver, saveAgain) {
      onAsked = function () {
        onAsked = null;
        handOver(function () {
          holding = false;
          if (release) release();
          release = null;
          post('handed-over');
        });
      };
      onRivalStopped = function () {
        rivalStopped = false;
        saveAgain();
      };
      if (rivalStopped) onRivalStopped();
      if (asked) onAsked();
    },
    // Lets go at once: this tab will not play (it could not start, or it goes away).
    giveUp: function () {
      if (!holding) return;
      holding = false;
      if (release) release();
      release = null;
      post('handed-over');
    },
  };
})();
