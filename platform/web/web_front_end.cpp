#include "platform/web/web_front_end.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/settings.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/prefs/file_storage.h"
#include "engine/prefs/preference_location.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "platform/app/run_setup.h"
#include "platform/gles/debug_overlay.h"
#include "platform/gles/render_scale.h"
#include "platform/gles/screen_renderer.h"
#include "platform/headless/state_dump.h"
#include "platform/web/browser_canvas.h"
#include "platform/web/browser_input.h"
#include "platform/web/browser_services.h"
#include "platform/web/browser_storage.h"
#include "platform/web/page.h"

namespace pa {
namespace {

// The folder the page mounts on the browser's IndexedDB before the app starts.
constexpr const char* kDataFolder = "/data";
// Dots per inch of one CSS pixel: about a phone's density-independent pixel.
constexpr float kScreenDotsPerPixel = 160;

class WebSession {
 public:
  explicit WebSession(const RunOptions& options)
      : options_(options),
        scale_({.pinned = options.render_scale, .target_ms = options.frame_budget_ms}) {}
  // Each renderer lets its GL objects go in its own canvas's context.
  ~WebSession() {
    if (scene_renderer_) scene_canvas_.make_current();
    scene_renderer_.reset();
    canvas_.make_current();
    renderer_.reset();
  }

  /// Why the game cannot start, or "" once it has.
  std::string start() {
    if (!canvas_.ok()) return canvas_.error();
    // Each canvas has a context of its own, and so a renderer with its own programs and copies.
    canvas_.make_current();
    renderer_ = std::make_unique<gles::ScreenRenderer>();
    if (!renderer_->ready()) return "this browser's WebGL2 did not build the game's shaders";
    if (scene_canvas_.ok()) {
      scene_canvas_.make_current();
      scene_renderer_ = std::make_unique<gles::ScreenRenderer>();
      if (!scene_renderer_->ready()) scene_renderer_.reset();
    }
    if (!scene_renderer_) {
      log::warning("web", "no second WebGL2 canvas: the scene keeps the screen's resolution");
      page::show_scene_canvas(false);
    }
    auto file = open_file_storage(preference_file(options_.data_dir));
    std::unique_ptr<PreferenceStorage> storage;
    if (file) storage = std::make_unique<BrowserStorage>(std::move(file), persist_);
    if (!prepare_run(options_, run_, std::move(storage))) {
      return "nothing to start as the address asks (see the console)";
    }
    world().app().set_platform_services(std::make_unique<BrowserServices>());
    journal_waiting_changes();
    input_ = std::make_unique<BrowserInput>(world().input(), canvas_);
    listen_to_page();
    if (!page::open_sound(kSampleRate)) log::warning("audio", "no Web Audio: the game runs silent");
    last_ = emscripten_get_now();
    return "";
  }

  World& world() { return *run_.world; }

  void frame() {
    double now = emscripten_get_now();
    float dt = static_cast<float>((now - last_) / 1000.0);
    last_ = now;
    if (hidden_) return;
    update_surface();
    follow_screen_sleep();
    overlay_.record_frame(dt);
    scale_.record_frame(dt);
    input_->stage_frame(dt);
    run_.script.apply(world(), frame_++, [](const std::string&) {});
    double begin = emscripten_get_now();
    draw_ms_ = 0;
    world().frame(dt, [this] {
      double drawing = emscripten_get_now();
      draw();
      draw_ms_ = emscripten_get_now() - drawing;
    });
    double busy = emscripten_get_now() - begin;
    // Means over about two seconds, for the page's tools.
    constexpr double kBlend = 1.0 / 120;
    mean_frame_ms_ += (busy - mean_frame_ms_) * kBlend;
    mean_draw_ms_ += (draw_ms_ - mean_draw_ms_) * kBlend;
    mean_journal_ms_ += (journal_ms_ - mean_journal_ms_) * kBlend;
    journal_ms_ = 0;
    page::feed_sound();
    persist_.after_frame(now / 1000.0);
    if (frame_ == 1) page::game_ready();
    if (world().quit_requested()) quit();
  }

  void press_back() { input_->press_back(); }

  // The page is going away (closed, reloaded, navigated from): nothing saved may be lost. The
  // flush puts what is unsaved in the journal's page storage before it returns; should the
  // store refuse it, the journal puts there what it holds of the waiting changes. The copy of
  // the folder may not end before the page does.
  void page_hide() {
    if (handed_over_) return;
    PreferenceStore* store = world().service<PreferenceStore>();
    if (store != nullptr && !store->flush()) page::journal_keep();
    persist_.persist_now();
  }

  /// Whether everything the game has changed is in IndexedDB: what a killed browser keeps.
  bool saved() {
    PreferenceStore* store = world().service<PreferenceStore>();
    return (store == nullptr || !store->has_unsaved_changes()) && page::journal_pending() == 0;
  }

  // Another tab takes over the saving: this one pauses as if sent to the background, saves,
  // and runs no more frames, so it writes nothing after the other has read the store.
  void hand_over() {
    if (handed_over_) return;
    set_hidden(true);
    page_hide();
    handed_over_ = true;
    emscripten_cancel_main_loop();
  }

  /// Mean milliseconds a frame keeps the page busy, and of that the drawing's share and the
  /// journal's.
  std::string frame_times() const {
    return std::to_string(mean_frame_ms_) + " " + std::to_string(mean_draw_ms_) + " " +
           std::to_string(mean_journal_ms_);
  }

  /// The pace of the frames kept so far (see FramePace) and the scene's resolution: frames,
  /// median, 95th percentile and worst interval in milliseconds, the scene's scale, whether it
  /// adapts, and its pixels. `restart` forgets the frames so far first.
  std::string frame_pace(bool restart) {
    gles::FramePace& pace = overlay_.pace();
    if (restart) pace.clear();
    return std::to_string(pace.frames()) + " " + std::to_string(pace.percentile_ms(0.5f)) + " " +
           std::to_string(pace.percentile_ms(0.95f)) + " " + std::to_string(pace.worst_ms()) + " " +
           std::to_string(scale_.scale()) + " " + (scale_.adapting() ? "1" : "0") + " " +
           std::to_string(stats_.scene_width) + " " + std::to_string(stats_.scene_height);
  }

  std::string dump(const std::string& label) { return dump_text(dump_state(world(), label, log_)); }

  // One command of the input scripts' language (without its "at F"), applied before the next
  // frame; the parse error, or "". Dumps are read with dump() instead.
  std::string command(const std::string& line) {
    InputScript one;
    std::string error;
    if (!one.parse("at 0 " + line, error)) return error;
    one.apply(world(), 0, [](const std::string&) {});
    return "";
  }

  // A UI element's rectangle in CSS pixels from the canvas's top left: where a finger goes.
  std::string css_rect(const std::string& name) {
    SceneObject* object = world().find(name);
    UiRect* rect = object != nullptr ? object->get_component<UiRect>() : nullptr;
    if (rect == nullptr) return "";
    return css_text(rect->screen_rect());
  }

  // Every control a finger can press now, one a line: its name, then its rectangle as
  // css_rect gives it.
  std::string css_controls() {
    std::string lines;
    for (const ReachableControl& c : ui().reachable_controls()) {
      lines += c.object->name() + " " + css_text(c.rect) + "\n";
    }
    return lines;
  }

 private:
  // A screen rectangle in CSS pixels from the canvas's top left: "x y width height".
  std::string css_text(const Rect& r) const {
    double k = 1.0 / canvas_.pixel_ratio();
    return std::to_string(r.x * k) + " " + std::to_string((canvas_.height() - r.y - r.height) * k) +
           " " + std::to_string(r.width * k) + " " + std::to_string(r.height * k);
  }

  // A commit comes at most every half second of play, and a killed browser keeps only what is
  // in IndexedDB: so what a frame changed goes into the journal at its end, commit or not.
  void journal_waiting_changes() {
    PreferenceStore* store = world().service<PreferenceStore>();
    if (store == nullptr || !store->persistent()) return;
    store->set_pending_listener([this](std::span<const PreferenceItem> items) {
      double begin = emscripten_get_now();
      page::journal_write(items, false);
      journal_ms_ += emscripten_get_now() - begin;
    });
  }

  void listen_to_page() {
    auto visibility = [](int, const EmscriptenVisibilityChangeEvent* e, void* self) -> EM_BOOL {
      static_cast<WebSession*>(self)->set_hidden(e->hidden != 0);
      return EM_FALSE;
    };
    emscripten_set_visibilitychange_callback(this, EM_FALSE, visibility);
    auto key = [](int type, const EmscriptenKeyboardEvent* e, void* self) -> EM_BOOL {
      return static_cast<WebSession*>(self)->key(type, *e);
    };
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, key);
  }

  EM_BOOL key(int type, const EmscriptenKeyboardEvent& e) {
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e.repeat && std::string_view(e.key) == "F3") {
      overlay_.toggle();
      return EM_TRUE;
    }
    return input_->on_key(type, e) ? EM_TRUE : EM_FALSE;
  }

  // A hidden page (another tab, the phone locked) is a phone app sent to the background.
  void set_hidden(bool hidden) {
    if (hidden == hidden_ || handed_over_) return;
    hidden_ = hidden;
    if (hidden) input_->release_all();
    page::set_sound_paused(hidden);
    world().send_app_pause(hidden);
    if (hidden) {
      persist_.persist_now();
      page::keep_screen_awake(false);
    } else {
      screen_awake_ = !world().app().screen_sleep_allowed();
      page::keep_screen_awake(screen_awake_);
      last_ = emscripten_get_now();  // the hidden time is no frame time
    }
  }

  void update_surface() {
    canvas_.follow_page();
    if (scene_renderer_) scene_canvas_.follow_page(scale_.scale());
    Screen& screen = world().screen();
    screen.width = canvas_.width();
    screen.height = canvas_.height();
    screen.dpi = kScreenDotsPerPixel * static_cast<float>(canvas_.pixel_ratio());
  }

  void follow_screen_sleep() {
    bool awake = !world().app().screen_sleep_allowed();
    if (awake == screen_awake_) return;
    screen_awake_ = awake;
    page::keep_screen_awake(awake);
  }

  void draw() {
    const Screen& s = world().screen();
    if (scene_renderer_) {
      // The scene into its canvas at the scale's resolution, which the page stretches over the
      // screen; the UI over it at the screen's own.
      scene_canvas_.make_current();
      stats_ = scene_renderer_->draw(world(), scene_canvas_.width(), scene_canvas_.height(), 1,
                                     gles::Layers::scene);
      canvas_.make_current();
      const gles::FrameStats ui = renderer_->draw(world(), s.width, s.height, 1, gles::Layers::ui);
      stats_.draw_calls += ui.draw_calls;
      stats_.quads += ui.quads;
    } else {
      stats_ = renderer_->draw(world(), s.width, s.height);
    }
    if (!overlay_.visible()) return;
    std::vector<std::string> lines = overlay_.lines(world(), input_->pointer(), stats_, scale_);
    renderer_->paint_screen(
        s.width, s.height, [&](gles::Painter& p) { overlay_.paint(p, lines, s.height); }, stats_);
  }

  void quit() {
    // A page cannot close itself: the game stops, and the page steps back or offers a restart.
    emscripten_cancel_main_loop();
    page_hide();
    page::set_sound_paused(true);
    page::keep_screen_awake(false);
    log::info("web", "the game has ended");
    page::game_ended();
  }

  RunOptions options_;
  LogCollector log_;  // first: it sees every record of the run
  // The UI's canvas (the touches' too) over the scene's.
  BrowserCanvas scene_canvas_{{.selector = "#scene", .see_through = false, .depth = true}};
  BrowserCanvas canvas_{{.selector = "#canvas", .see_through = true, .depth = false}};
  std::unique_ptr<gles::ScreenRenderer> renderer_;
  std::unique_ptr<gles::ScreenRenderer> scene_renderer_;
  PersistSchedule persist_;
  PreparedRun run_;
  std::unique_ptr<BrowserInput> input_;
  gles::DebugOverlay overlay_;
  gles::RenderScale scale_;
  gles::FrameStats stats_;
  double last_ = 0;
  double draw_ms_ = 0, mean_frame_ms_ = 0, mean_draw_ms_ = 0;
  double journal_ms_ = 0, mean_journal_ms_ = 0;
  int64_t frame_ = 0;
  bool hidden_ = false;
  bool screen_awake_ = false;
  bool handed_over_ = false;
};

// The page lives as long as the session: it is never destroyed.
WebSession* session = nullptr;
std::string reply;  // what the last query returned, kept for the page to read
std::vector<float> sound;

}  // namespace

int run_web(RunOptions options) {
  options.headless = false;
  options.data_dir = kDataFolder;
  // The privacy page is served beside the game.
  if (settings::get("privacy.url", "").empty()) settings::set("privacy.url", "privacy.html");
  session = new WebSession(options);
  if (std::string why = session->start(); !why.empty()) {
    log::error("web", why);
    page::game_failed(why);
    delete session;
    session = nullptr;
    return 2;
  }
  emscripten_set_main_loop([] { session->frame(); }, 0, 0);
  return 0;
}

}  // namespace pa

// The page's calls into the app.
extern "C" {

// Fills the page's next block of sound; `sounding` gets how many of its frames carried sound.
EMSCRIPTEN_KEEPALIVE float* pa_web_sound(int frames, int* sounding) {
  pa::sound.resize(static_cast<size_t>(frames) * 2);
  *sounding = pa::audio_output().read_output(pa::sound.data(), frames);
  return pa::sound.data();
}

EMSCRIPTEN_KEEPALIVE int pa_web_sound_queued() { return pa::audio_output().queued_frames(); }

EMSCRIPTEN_KEEPALIVE void pa_web_back() {
  if (pa::session != nullptr) pa::session->press_back();
}

EMSCRIPTEN_KEEPALIVE void pa_web_page_hide() {
  if (pa::session != nullptr) pa::session->page_hide();
}

// Another tab of the game takes over: this one saves and stops (the page waits for the copy
// of the data folder with Module.whenSaved before it lets the other tab start).
EMSCRIPTEN_KEEPALIVE void pa_web_hand_over() {
  if (pa::session != nullptr) pa::session->hand_over();
}

EMSCRIPTEN_KEEPALIVE int pa_web_saved() { return pa::session != nullptr && pa::session->saved(); }

EMSCRIPTEN_KEEPALIVE const char* pa_web_dump(const char* label) {
  pa::reply = pa::session != nullptr ? pa::session->dump(label) : "";
  return pa::reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pa_web_command(const char* line) {
  pa::reply = pa::session != nullptr ? pa::session->command(line) : "the game has not started";
  return pa::reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pa_web_frame_times() {
  pa::reply = pa::session != nullptr ? pa::session->frame_times() : "";
  return pa::reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pa_web_frame_pace(int restart) {
  pa::reply = pa::session != nullptr ? pa::session->frame_pace(restart != 0) : "";
  return pa::reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pa_web_controls() {
  pa::reply = pa::session != nullptr ? pa::session->css_controls() : "";
  return pa::reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* pa_web_rect(const char* name) {
  pa::reply = pa::session != nullptr ? pa::session->css_rect(name) : "";
  return pa::reply.c_str();
}
}
