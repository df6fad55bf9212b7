// The command line shared by every kind of run: headless, desktop and browser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pa {

/// The longest run, in frames (over five centuries at 60 frames a second): counts and frame
/// numbers past it are refused rather than wrapped.
inline constexpr int64_t kMaxFrames = 1'000'000'000'000;
/// The largest screen, and so screenshot: an 8K display, either way up.
inline constexpr int kMaxScreenLong = 7680;
inline constexpr int kMaxScreenShort = 4320;
/// The smallest scale the 3D scene may be pinned at.
inline constexpr float kMinRenderScale = 0.25f;
/// Where --render-scale is not given, this environment setting may give it.
inline constexpr const char* kRenderScaleVariable = "POCKET_ARCADE_RENDER_SCALE";

struct RunOptions {
  bool headless = false;
  bool help = false;
  std::string scene = "hub";
  bool scene_given = false;
  /// Start in this level of the level configuration instead of a scene: a number counts the
  /// playable levels from 1, anything else is a level name. Empty: start in `scene`.
  std::string level;
  /// Start in the level of this level file, which is not packed (checked as the packed ones).
  std::string level_file;
  uint64_t seed = 1;
  int64_t frames = -1;  ///< frames to run; -1: until --seconds, the input script's end, or forever
  double seconds = -1;  ///< game seconds at the fixed frame time; -1 when not given
  float fps = 60;       ///< fixed frame rate of headless runs and screenshots
  int width = 720;      ///< screen size in pixels (headless default: a portrait phone)
  int height = 1280;
  bool screen_given = false;
  std::string input_file;
  std::string dump_file;
  std::string data_dir;
  std::string log_file;
  std::string screenshot;  ///< desktop: write the last rendered frame here and quit
  /// The share of the screen's resolution (each way) the 3D scene is drawn at: 0 adapts it to
  /// the frame budget, a number from kMinRenderScale to 1 pins it. The UI keeps full resolution.
  float render_scale = 0;
  /// The frame time the adapting scale aims at, in milliseconds (60 frames a second).
  float frame_budget_ms = 1000.0f / 60;

  /// Frames the run lasts, or -1 for no limit.
  int64_t frame_limit() const;
};

struct ParsedOptions {
  RunOptions options;
  std::string error;  ///< empty when the command line was understood
};

ParsedOptions parse_options(const std::vector<std::string>& args);
ParsedOptions parse_options(int argc, char** argv);
/// The text of `--help`.
std::string help_text();

}  // namespace pa
