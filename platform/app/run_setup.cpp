#include "platform/app/run_setup.h"

#include <charconv>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "engine/levels/unpacked_level.h"
#include "platform/app/runtime.h"

namespace pa {
namespace {

// Ten seconds at the default 60 frames a second; the count is fixed, so another rate changes the
// duration.
constexpr int kDefaultFrames = 600;

// `which` is a level name, or a number counting the configuration's playable levels from 1.
bool start_level(const std::string& which) {
  LevelManager& manager = levels();
  const LevelEntry* level = manager.find_level(which);
  int n = 0;
  // A level's name wins over a number. The number counts only when the whole text parses: "3" can
  // pick the third playable level, while "3b" stops at the b and is refused, as is a number too
  // large for int.
  auto [end, ec] = std::from_chars(which.data(), which.data() + which.size(), n);
  if (!level && ec == std::errc() && end == which.data() + which.size()) {
    level = manager.playable_level(n);
  }
  if (!level) {
    std::fprintf(stderr, "no level \"%s\" in the level configuration\n", which.c_str());
    return false;
  }
  if (!manager.start_level(level->name)) {
    std::fprintf(stderr, "level \"%s\" cannot start (see the log)\n", level->name.c_str());
    return false;
  }
  return true;
}

// The level file at `path`, checked as the packed ones are, made a playable level of the
// configuration (of no group, named by its file name) and started.
bool start_level_file(const std::string& path) {
  const UnpackedLevelFormat* format = unpacked_level_format();
  if (!format) {
    std::fprintf(stderr, "no game here plays level files\n");
    return false;
  }
  std::string error;
  std::optional<std::string> text = read_run_file(path, "level file", format->max_bytes, error);
  if (!text) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  const std::vector<std::string> problems = format->check(*text, path);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "level file %s cannot be played (%zu problem%s)\n",
                 log::quoted(path).c_str(), problems.size(), problems.size() == 1 ? "" : "s");
    return false;
  }
  LevelManager& manager = levels();
  const std::string name = unpacked_level_name(path);
  if (manager.find_level(name)) {
    std::fprintf(stderr, "level file %s has the name of a configured level; rename the file\n",
                 log::quoted(path).c_str());
    return false;
  }
  const std::string file = std::string(kUnpackedLevelFolder) + name;
  format->install(file, std::move(*text));
  LevelConfig config = manager.config();
  config.levels.push_back({.name = name,
                           .scene = format->scene,
                           .argument = std::string(kUnpackedLevelArgument),
                           .group_id = 0,
                           .type = LevelType::playable,
                           .order = 0,
                           .file = file});
  manager.set_config(std::move(config));
  return start_level(name);
}

}  // namespace

FileLog::FileLog(const std::string& path, std::optional<LogLevel> terminal_from) {
  log::set_terminal_level(terminal_from);
  if (path.empty()) return;
  out_ = RunOutputFile::open(path, "the log file", error_);
  if (!out_) return;
  listener_ = log::add_listener([this](const LogRecord& r) {
    out_->write('[' + std::string(log::level_name(r.level)) + "] " + r.module + ": " + r.text +
                '\n');
  });
}

FileLog::~FileLog() {
  // Zero means no listener was added: the path was empty or the file did not open.
  if (listener_ != 0) log::remove_listener(listener_);
  log::set_terminal_level(LogLevel::info);
}

std::optional<LogLevel> terminal_log_level(const RunOptions& options) {
  if (!options.headless) return LogLevel::warning;
  if (options.log_file.empty()) return LogLevel::info;
  return std::nullopt;
}

bool prepare_run(const RunOptions& options, PreparedRun& run,
                 std::unique_ptr<PreferenceStorage> storage) {
  run.log = std::make_unique<FileLog>(options.log_file, terminal_log_level(options));
  if (!run.log->error().empty()) {
    std::fprintf(stderr, "%s\n", run.log->error().c_str());
    return false;
  }
  if (!options.input_file.empty()) {
    std::string error;
    if (!run.script.load_file(options.input_file, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
  }
  run.world = create_world(options, std::move(storage));
  if (!options.level_file.empty()) return start_level_file(options.level_file);
  if (!options.level.empty()) return start_level(options.level);
  if (!run.world->load_scene_now(options.scene)) {
    std::fprintf(stderr, "no scene named %s\n", log::quoted(options.scene).c_str());
    return false;
  }
  return true;
}

int64_t scripted_frame_count(const RunOptions& options, const InputScript& script) {
  int64_t frames = options.frame_limit();
  if (frames >= 0) return frames;
  // With the last command on frame 299 at 60 frames a second: 299 + 1 + 60 = 360 frames.
  return script.last_frame() >= 0 ? script.last_frame() + 1 + static_cast<int64_t>(options.fps)
                                  : kDefaultFrames;
}

}  // namespace pa
