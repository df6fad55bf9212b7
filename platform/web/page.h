// What the front end asks of the page around it (implemented in js/library_page.js): the
// screen's orientation, saving the file system to the browser's storage and the journal of
// what was saved since, the screen wake lock, opening addresses, sound, and telling the page
// the game is up.
#pragma once

#include <span>
#include <string>

#include "engine/prefs/preference_storage.h"

namespace pa::page {

/// Degrees the screen is turned from the device's natural orientation (0, 90, 180, 270).
int screen_angle();
/// Copies the data folder into the browser's storage (IndexedDB). Asynchronous; a request
/// made while one runs is carried out after it.
void persist_data();
/// Puts entries in the page's journal before returning (its local storage; IndexedDB a moment
/// later), where they stay until a copy of the data folder holds them: a batch the store
/// committed, or (`committed` false) changes still waiting for their batch, which will be in
/// the next one the store commits. Allocates nothing.
void journal_write(std::span<const PreferenceItem> items, bool committed);
/// Puts what the journal holds in the page's storage before returning (it keeps the changes
/// still waiting for their batch in IndexedDB alone): for a page going away with changes the
/// store could not commit.
void journal_keep();
/// What the journal holds that the last copy of the data folder may not, for the store to
/// take over at start: JSON, {key: [type, value]}, type 0 int, 1 float, 2 string.
std::string journal_read();
/// How many copies of the journal are still on their way to IndexedDB.
int journal_pending();
/// Keeps the screen on (while the page is visible) or lets it sleep.
void keep_screen_awake(bool awake);
/// Opens an address in a new tab; only web addresses (http, https, or relative to the site).
void open_address(const std::string& address);
/// Starts Web Audio at `sample_rate`, fed from the mixer's output ring; it becomes audible at
/// the page's first touch or key. False without Web Audio.
bool open_sound(int sample_rate);
/// After each frame: hands what the mixer queued to the audio thread (where there is one).
void feed_sound();
/// Suspends or resumes the sound (the page was hidden or shown).
void set_sound_paused(bool paused);
/// Shows or hides the scene's own canvas under the UI's (hidden: the UI's canvas draws it all).
void show_scene_canvas(bool shown);
/// The first frame is on the canvas: the loading screen goes.
void game_ready();
/// The game cannot start, for the reason given: the loading screen says so.
void game_failed(const std::string& reason);
/// The game quit (the back key on the hub): the page leaves for the one before it, or says the
/// game has ended and offers to start it again.
void game_ended();

}  // namespace pa::page
