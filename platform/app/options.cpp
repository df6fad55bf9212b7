#include "platform/app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/log.h"

namespace pa {
namespace {

// Accepts a word only if all of it is a number. Floating types go through stod, whose exceptions
// become false, and "inf" and "nan" are refused. Whole numbers use from_chars, which reports
// overflow and takes no leading plus sign.
template <class T>
bool parse_number(const std::string& s, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used != s.size() || !std::isfinite(v)) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
  }
}

// Splits at the first x; a second one stays in the height and makes it fail, as in "1x2x3". The
// longer and shorter sides are checked against separate limits, so a size that fits lying down
// also fits upright.
bool parse_size(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  if (!parse_number(s.substr(0, x), w) || !parse_number(s.substr(x + 1), h)) return false;
  return w > 0 && h > 0 && std::max(w, h) <= kMaxScreenLong && std::min(w, h) <= kMaxScreenShort;
}

// "auto" adapts (0); otherwise a number from kMinRenderScale to 1.
bool parse_render_scale(const std::string& s, float& out) {
  if (s == "auto") {
    out = 0;
    return true;
  }
  float v = 0;
  if (!parse_number(s, v) || v < kMinRenderScale || v > 1) return false;
  out = v;
  return true;
}

std::string render_scale_error(const std::string& given) {
  static_assert(kMinRenderScale == 0.25f, "the message names the smallest scale");
  return "--render-scale needs auto or a number from 0.25 to 1, not " + log::quoted(given);
}

// Rounds up, so 0.5 seconds at 25 frames per second give 13 frames and not 12. The small amount
// taken off absorbs floating-point error: 0.07 * 100 comes out just above 7 and would otherwise
// count as 8.
int64_t frames_in(double seconds, float fps) {
  return static_cast<int64_t>(std::ceil(seconds * fps - 1e-9));
}

}  // namespace

// A frame count wins over a duration when both are given. The result -1 means that neither was,
// and the caller has to choose the length.
int64_t RunOptions::frame_limit() const {
  if (frames >= 0) return frames;
  if (seconds >= 0) return frames_in(seconds, fps);
  return -1;
}

ParsedOptions parse_options(const std::vector<std::string>& args) {
  ParsedOptions r;
  RunOptions& o = r.options;
  std::string seconds_text;
  bool render_scale_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = log::quoted(a) + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
      o.scene_given = true;
    } else if (a == "--level") {
      if (!value(o.level)) return r;
      if (o.level.empty()) r.error = "--level needs a number or a level name";
    } else if (a == "--level-file") {
      if (!value(o.level_file)) return r;
      if (o.level_file.empty()) r.error = "--level-file needs the path of a level file";
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!parse_number(v, o.seed)) r.error = "--seed needs a whole number, not " + log::quoted(v);
    } else if (a == "--frames") {
      if (!value(v)) return r;
      if (!parse_number(v, o.frames) || o.frames < 0 || o.frames > kMaxFrames)
        r.error = "--frames needs a count from 0 to " + std::to_string(kMaxFrames) + ", not " +
                  log::quoted(v);
    } else if (a == "--seconds") {
      if (!value(v)) return r;
      if (!parse_number(v, o.seconds) || o.seconds < 0)
        r.error = "--seconds needs a positive number, not " + log::quoted(v);
      seconds_text = v;
    } else if (a == "--fps") {
      if (!value(v)) return r;
      if (!parse_number(v, o.fps) || o.fps < 1 || o.fps > 1000)
        r.error = "--fps needs a number from 1 to 1000, not " + log::quoted(v);
    } else if (a == "--screen") {
      if (!value(v)) return r;
      if (!parse_size(v, o.width, o.height)) {
        r.error = "--screen needs WxH of at most " + std::to_string(kMaxScreenLong) + "x" +
                  std::to_string(kMaxScreenShort) + " (either way up), not " + log::quoted(v);
      }
      o.screen_given = true;
    } else if (a == "--input") {
      if (!value(o.input_file)) return r;
    } else if (a == "--dump") {
      if (!value(o.dump_file)) return r;
    } else if (a == "--data-dir") {
      if (!value(o.data_dir)) return r;
    } else if (a == "--log") {
      if (!value(o.log_file)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--frame-budget") {
      if (!value(v)) return r;
      if (!parse_number(v, o.frame_budget_ms) || o.frame_budget_ms < 1 || o.frame_budget_ms > 1000)
        r.error = "--frame-budget needs milliseconds from 1 to 1000, not " + log::quoted(v);
    } else if (a == "--render-scale") {
      if (!value(v)) return r;
      if (!parse_render_scale(v, o.render_scale)) r.error = render_scale_error(v);
      render_scale_given = true;
    } else {
      r.error = "unknown option " + log::quoted(a) + " (see --help)";
    }
    if (!r.error.empty()) return r;
  }
  const int starts =
      (o.scene_given ? 1 : 0) + (o.level.empty() ? 0 : 1) + (o.level_file.empty() ? 0 : 1);
  if (starts > 1) {
    r.error = "--scene, --level and --level-file each say where to start: give one";
  }
  // A headless run draws nothing, so it would have no picture to write.
  if (r.error.empty() && o.headless && !o.screenshot.empty()) {
    r.error =
        "--screenshot draws the frames, which a --headless run does not: leave out one of "
        "them";
  }
  if (const char* env = std::getenv(kRenderScaleVariable);
      r.error.empty() && env && !render_scale_given && *env) {
    if (!parse_render_scale(env, o.render_scale)) {
      r.error = render_scale_error(env) + " (from $" + kRenderScaleVariable + ")";
    }
  }
  // Checked once the frame rate is known, whichever came first.
  if (r.error.empty() && o.seconds >= 0 && o.seconds * o.fps > static_cast<double>(kMaxFrames)) {
    r.error = "--seconds " + log::quoted(seconds_text) + " is longer than the longest run (" +
              std::to_string(kMaxFrames) + " frames)";
  }
  return r;
}

ParsedOptions parse_options(int argc, char** argv) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse_options(args);
}

// The text is a raw literal, so its spacing and line breaks are printed as they stand. Limits such
// as the largest frame count and screen size are typed in by hand: a change to kMaxFrames,
// kMaxScreenLong or kMaxScreenShort needs the same change here, and so does a new option or script
// command.
std::string help_text() {
  return R"(Pocket Arcade: a road runner-fighter, a tilt-ball game and a bubble shooter.

Play:        pocket-arcade [--scene NAME | --level N|NAME | --level-file PATH] [--data-dir DIR]
Screenshot:  pocket-arcade --scene NAME [--input FILE] --frames N --screenshot out.png
Headless:    pocket-arcade --headless (--scene NAME | --level N|NAME | --level-file PATH)
                           [--seed N] [--frames N | --seconds S] [--fps F] [--screen WxH]
                           [--input FILE] [--dump FILE] [--data-dir DIR] [--log FILE]

Options:
  --headless        run the deterministic simulation without window or sound device
  --scene NAME      scene to start in (default: hub)
  --level N|NAME    start in a level of the level game: the N-th playable level of its
                    configuration (from 1), or the level of that name
  --level-file PATH start in the tilt-ball level of a level file that is not packed (JSON,
                    as in assets/levels/), checked as the packed ones: its problems are
                    printed with the file and the place, and the run does not start
  --seed N          seed of the random generator (default: 1)
  --frames N        number of frames to run (at most 1000000000000)
  --seconds S       run S seconds of frames at the fixed frame rate
  --fps F           fixed frame rate of headless runs and screenshots (default: 60)
  --screen WxH      screen size in pixels, up to 7680x4320 either way up (headless default:
                    720x1280, a portrait phone)
  --input FILE      input script: one command per line, applied at the start of frame F
  --dump FILE       write every state dump as a JSON array (default: final dump to stdout)
  --data-dir DIR    where the preference store lives (headless default: a temporary store;
                    desktop default: $POCKET_ARCADE_DATA, else $XDG_DATA_HOME/pocket-arcade,
                    else ~/.local/share/pocket-arcade)
  --log FILE        write the log to FILE instead of standard error
  --screenshot PNG  render the frames in a window of their own (not with --headless), write
                    the last one as PNG and quit
  --render-scale S  the 3D scene's resolution, each way, as a share of the screen's: auto
                    (default) adapts it to hold 60 frames a second, never below 0.5; a
                    number from 0.25 to 1 pins it ($POCKET_ARCADE_RENDER_SCALE, where this
                    is not given). Menus and text always keep the screen's resolution.
  --frame-budget MS the frame time the adapting scale aims at (default: 16.7, 60 frames a
                    second; 33.3 holds 30)
  --help            this text

A headless run without --frames or --seconds lasts until one second after the input
script's last command (or 10 seconds without a script).

Input script commands ('#' starts a comment; F is the 0-based frame):
  at F touch ID began|moved|stationary|ended|canceled X Y   (pixels, origin bottom left)
  at F key down|up Escape|Left|Right|Up|Down|A|D
  at F tilt AX AY AZ                                        (acceleration in g)
  at F click OBJECTNAME          press the active UI button of that name
  at F slider OBJECTNAME VALUE   move that slider (0..1)
  at F send OBJECTNAME Operation [bool|int|float|string VALUE]
  at F pause | resume            app sent to the background / brought back
  at F load SCENENAME
  at F dump LABEL                write a state dump now
)";
}

}  // namespace pa
