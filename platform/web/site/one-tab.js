// One tab at a time saves the player's progress: two tabs writing one store would each save
// over what the other earned. The tab that holds the writer's lock plays; another one waits
// until the player asks to play there, when the first saves, stops and hands the lock over.
// Pages that may use the Web Locks API (secure pages) hold a lock of the browser's; elsewhere
// the tabs agree over a broadcast channel.
'use strict';
window.pocketArcadeTabs = (function () {
  var LOCK = 'pocket-arcade-writer';
  var ASK_MS = 250;        // how long a tab waits to hear of a tab that plays already
  var HAND_OVER_MS = 5000; // how long it waits for that tab to save, should it not answer
  var RETRY_MS = 100;
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('pocket-arcade') : null;
  var locks = navigator.locks && window.isSecureContext ? navigator.locks : null;
  var holding = false;
  var release = null;   // ends the hold on the lock
  var onAsked = null;   // the page's hand-over, set by whenAsked
  var asked = false;    // a hand-over was asked for before the page could make it

  function post(type) { if (channel) channel.postMessage({type: type}); }

  if (channel) {
    channel.onmessage = function (event) {
      var type = event.data && event.data.type;
      if (type === 'who' && holding) post('here');
      if (type === 'hand-over' && holding) {
        asked = true;
        if (onAsked) onAsked();
      }
    };
  }

  function held(resolve) {
    holding = true;
    resolve();
    return locks ? new Promise(function (r) { release = r; }) : undefined;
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
        var heard = false;
        var listen = function (event) { if (event.data && event.data.type === 'here') heard = true; };
        channel.addEventListener('message', listen);
        post('who');
        setTimeout(function () {
          channel.removeEventListener('message', listen);
          if (heard) busy(); else held(resolve);
        }, ASK_MS);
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
    // it calls done() once this tab has saved and stopped.
    whenAsked: function (handOver) {
      onAsked = function () {
        onAsked = null;
        handOver(function () {
          holding = false;
          if (release) release();
          release = null;
          post('handed-over');
        });
      };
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
