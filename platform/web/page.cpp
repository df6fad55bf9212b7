#include "platform/web/page.h"

#include <cstdlib>
#include <string>
#include <type_traits>

extern "C" {
int pa_js_screen_angle();
void pa_js_persist_data();
void pa_js_journal_item(const char* key, int key_length, int type, double number, const char* text,
                        int text_length);
void pa_js_journal_write(int committed);
void pa_js_journal_keep();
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
void journal_write(std::span<const PreferenceItem> items, bool committed) {
  for (const PreferenceItem& item : items) {
    const int type = static_cast<int>(item.value->index());
    const int key_length = static_cast<int>(item.key.size());
    std::visit(
        [&](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            pa_js_journal_item(item.key.data(), key_length, type, 0, v.data(),
                               static_cast<int>(v.size()));
          else
            pa_js_journal_item(item.key.data(), key_length, type, v, nullptr, 0);
        },
        *item.value);
  }
  pa_js_journal_write(committed ? 1 : 0);
}
void journal_keep() { pa_js_journal_keep(); }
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
