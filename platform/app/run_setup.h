// What every kind of run starts from (headless, windowed, screenshot): the log file, the input
// script, and a world with its first scene.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_storage.h"
#include "engine/scene/world.h"
#include "platform/app/input_script.h"
#include "platform/app/options.h"
#include "platform/app/run_files.h"

namespace pa {

/// Where a run's log lines go while alive: every line to the log file when a path is given, and
/// lines at `terminal_from` or above to standard error (none when it is empty).
class FileLog {
 public:
  FileLog(const std::string& path, std::optional<LogLevel> terminal_from);
  ~FileLog();
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;

  /// Why the log file cannot be written (it is no regular file, its folder is missing...), or
  /// "" when it is written or none was asked for.
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<RunOutputFile> out_;
  std::string error_;
  int listener_ = 0;
};

/// The lowest level a run prints to the terminal: a player's window shows warnings and errors
/// only (a ride logs dozens of information lines a second); a headless run prints everything
/// without a log file and nothing with one.
std::optional<LogLevel> terminal_log_level(const RunOptions& options);

struct PreparedRun {
  std::unique_ptr<FileLog> log;  ///< first, so it outlives the world
  InputScript script;
  std::unique_ptr<World> world;
};

/// Opens the log, reads the input script, creates the world and loads the first scene. False,
/// with the reason on standard error, when the run cannot start (a log or input file that is no
/// regular file, an input script too large or malformed, no such scene or level). A front end with
/// storage of its own for the preference store passes it in `storage`.
bool prepare_run(const RunOptions& options, PreparedRun& run,
                 std::unique_ptr<PreferenceStorage> storage = {});

/// Frames a run lasts: the options' limit, else one second past the script's last command,
/// else ten seconds.
int64_t scripted_frame_count(const RunOptions& options, const InputScript& script);

}  // namespace pa
