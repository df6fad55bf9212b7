#include "platform/headless/headless_driver.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "platform/headless/input_script.h"
#include "platform/headless/runtime.h"
#include "platform/headless/state_dump.h"

namespace pa {
namespace {

constexpr int kDefaultFrames = 600;

// Sends the log to a file for the run's lifetime.
class FileLog {
 public:
  explicit FileLog(const std::string& path) {
    if (path.empty()) return;
    out_.open(path, std::ios::trunc);
    if (!out_) {
      log::error("headless", "cannot write the log file " + path);
      return;
    }
    log::set_sink([this](const LogRecord& r) {
      out_ << '[' << log::level_name(r.level) << "] " << r.module << ": " << r.text << '\n';
      out_.flush();
    });
  }
  ~FileLog() {
    if (out_.is_open()) log::set_sink({});
  }

 private:
  std::ofstream out_;
};

}  // namespace

int run_headless(const RunOptions& options) {
  FileLog file_log(options.log_file);
  InputScript script;
  if (!options.input_file.empty()) {
    std::string error;
    if (!script.load_file(options.input_file, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  int frames = options.frame_limit();
  if (frames < 0) {
    frames = script.last_frame() >= 0 ? script.last_frame() + 1 + static_cast<int>(options.fps)
                                      : kDefaultFrames;
  }

  LogCollector log_records;
  auto world = create_world(options);
  if (!world->load_scene_now(options.scene)) {
    std::fprintf(stderr, "no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  nlohmann::json dumps = nlohmann::json::array();
  auto dump = [&](const std::string& label) {
    dumps.push_back(dump_state(*world, label, log_records));
  };
  const float dt = 1.0f / options.fps;
  int frame = 0;
  for (; frame < frames && !world->quit_requested(); ++frame) {
    script.apply(*world, frame, dump);
    world->frame(dt);
  }
  dump("final");

  if (options.dump_file.empty()) {
    std::cout << dumps.back().dump(2) << '\n';
  } else {
    std::ofstream out(options.dump_file, std::ios::trunc);
    out << dumps.dump(2) << '\n';
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", options.dump_file.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace pa
