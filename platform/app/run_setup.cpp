#include "platform/app/run_setup.h"

#include <cstdio>

#include "engine/core/log.h"
#include "platform/app/runtime.h"

namespace pa {
namespace {

constexpr int kDefaultFrames = 600;

}  // namespace

FileLog::FileLog(const std::string& path) {
  if (path.empty()) return;
  out_.open(path, std::ios::trunc);
  if (!out_) {
    log::error("run", "cannot write the log file " + path);
    return;
  }
  log::set_sink([this](const LogRecord& r) {
    out_ << '[' << log::level_name(r.level) << "] " << r.module << ": " << r.text << '\n';
    out_.flush();
  });
}

FileLog::~FileLog() {
  if (out_.is_open()) log::set_sink({});
}

bool prepare_run(const RunOptions& options, PreparedRun& run) {
  run.log = std::make_unique<FileLog>(options.log_file);
  if (!options.input_file.empty()) {
    std::string error;
    if (!run.script.load_file(options.input_file, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
  }
  run.world = create_world(options);
  if (!run.world->load_scene_now(options.scene)) {
    std::fprintf(stderr, "no scene named \"%s\"\n", options.scene.c_str());
    return false;
  }
  return true;
}

int scripted_frame_count(const RunOptions& options, const InputScript& script) {
  int frames = options.frame_limit();
  if (frames >= 0) return frames;
  return script.last_frame() >= 0 ? script.last_frame() + 1 + static_cast<int>(options.fps)
                                  : kDefaultFrames;
}

}  // namespace pa
