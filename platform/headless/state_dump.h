// State dumps: the whole world as one JSON object (objects, scripts' fields, prefs, log).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pa {

class World;
class Component;

/// Collects log records between dumps.
class LogCollector {
 public:
  LogCollector();
  ~LogCollector();
  LogCollector(const LogCollector&) = delete;
  LogCollector& operator=(const LogCollector&) = delete;
  /// The records since the previous call, as [{level, text}], and forgets them.
  nlohmann::json take();
  int error_count() const { return errors_; }

 private:
  int listener_ = 0;
  std::vector<LogRecord> records_;
  int errors_ = 0;
};

/// The fields a component shows to the inspector, as a JSON object.
nlohmann::json inspect_component(const Component& component);
/// One state dump of the world.
nlohmann::json dump_state(World& world, const std::string& label, LogCollector& log);

}  // namespace pa
