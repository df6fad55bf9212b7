// What every kind of run starts from (headless, windowed, screenshot): the log file, the input
// script, and a world with its first scene.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "platform/app/input_script.h"
#include "platform/app/options.h"

namespace pa {

/// Sends the log to a file while alive (nothing when the path is empty).
class FileLog {
 public:
  explicit FileLog(const std::string& path);
  ~FileLog();
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;

 private:
  std::ofstream out_;
};

struct PreparedRun {
  std::unique_ptr<FileLog> log;  ///< first, so it outlives the world
  InputScript script;
  std::unique_ptr<World> world;
};

/// Opens the log, reads the input script, creates the world and loads the first scene. False,
/// with the reason on standard error, when the run cannot start.
bool prepare_run(const RunOptions& options, PreparedRun& run);

/// Frames a run lasts: the options' limit, else one second past the script's last command,
/// else ten seconds.
int scripted_frame_count(const RunOptions& options, const InputScript& script);

}  // namespace pa
