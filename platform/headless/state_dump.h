// State dumps: the whole world as one JSON object (objects, scripts' fields, prefs, log).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pa {

class World;
class Component;

/// Collects log records between dumps, at most kMaxRecords of them: the later ones are only
/// counted, and the dump tells how many it left out.
class LogCollector {
 public:
  static constexpr size_t kMaxRecords = 10000;

  LogCollector();
  ~LogCollector();
  LogCollector(const LogCollector&) = delete;
  LogCollector& operator=(const LogCollector&) = delete;
  /// The records since the previous call, as [{level, text}], and forgets them.
  nlohmann::json take();
  /// Records left out since the previous take(); take() starts the count afresh.
  int64_t dropped() const { return dropped_; }
  int error_count() const { return errors_; }

 private:
  int listener_ = 0;
  std::vector<LogRecord> records_;
  int64_t dropped_ = 0;
  int errors_ = 0;
};

/// The fields a component shows to the inspector, as a JSON object.
nlohmann::json inspect_component(const Component& component);
/// One state dump of the world.
nlohmann::json dump_state(World& world, const std::string& label, LogCollector& log);
/// Dumps as JSON text (indented by `indent`, or on one line when negative). Bytes that are not
/// UTF-8, as in a name a script asked for or a damaged stored value, are written as U+FFFD.
std::string dump_text(const nlohmann::json& dumps, int indent = -1);

}  // namespace pa
