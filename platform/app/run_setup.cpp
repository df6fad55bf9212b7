#include "platform/app/run_setup.h"

#include <charconv>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/levels/level_manager.h"
#include "platform/app/runtime.h"

namespace pa {
namespace {

constexpr int kDefaultFrames = 600;

// `which` is a level name, or a number counting the configuration's playable levels from 1.
bool start_level(const std::string& which) {
  LevelManager& manager = levels();
  const LevelEntry* level = manager.find_level(which);
  int n = 0;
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
  return script.last_frame() >= 0 ? script.last_frame() + 1 + static_cast<int64_t>(options.fps)
                                  : kDefaultFrames;
}

}  // namespace pa
