#include "platform/web/page.h"

#include <cstdlib>

extern "C" {
int pa_js_screen_angle();
void pa_js_persist_data();
void pa_js_journal_commit(const char* batch);
char* pa_js_journal_read();
int pa_js_journal_pending();
void pa_js_keep_screen_awake(int awake);
void pa_js_open_address(const char* address);
int pa_js_open_sound(int sample_rate);
void pa_js_feed_sound();
void pa_js_set_sound_paused(int paused);
void pa_js_show_scene_canvas(int shown);
void pa_js_game_ready();
void pa_js_game_ended();
void pa_js_game_failed(const char* reason);
}

namespace pa::page {

int screen_angle() { return pa_js_screen_angle(); }
void persist_data() { pa_js_persist_data(); }
void journal_commit(const std::string& batch) { pa_js_journal_commit(batch.c_str()); }
std::string journal_read() {
  char* text = pa_js_journal_read();
  std::string out = text;
  std::free(text);
  return out;
}
int journal_pending() { return pa_js_journal_pending(); }
void keep_screen_awake(bool awake) { pa_js_keep_screen_awake(awake ? 1 : 0); }
void open_address(const std::string& address) { pa_js_open_address(address.c_str()); }
bool open_sound(int sample_rate) { return pa_js_open_sound(sample_rate) != 0; }
void feed_sound() { pa_js_feed_sound(); }
void set_sound_paused(bool paused) { pa_js_set_sound_paused(paused ? 1 : 0); }
void show_scene_canvas(bool shown) { pa_js_show_scene_canvas(shown ? 1 : 0); }
void game_ready() { pa_js_game_ready(); }
void game_ended() { pa_js_game_ended(); }
void game_failed(const std::string& reason) { pa_js_game_failed(reason.c_str()); }

}  // namespace pa::page
