// Input scripts: timed commands that drive a run like a player would (see --help).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "platform/app/options.h"

namespace pa {

class World;

struct ScriptCommand {
  enum class Type { touch, key, tilt, click, slider, send, pause, resume, load, dump };
  Type type = Type::dump;
  int64_t frame = 0;
  int line = 0;
  int touch_id = 0;
  TouchPhase phase = TouchPhase::began;
  Vec3 vec;  ///< touch position (x, y) or tilt
  Key key = Key::Escape;
  bool key_pressed = false;
  std::string name;       ///< object, scene or dump label
  std::string operation;  ///< send: the operation
  std::string arg_type;   ///< send: "", "bool", "int", "float" or "string"
  std::string arg_text;   ///< send: the value as written
  float number = 0;       ///< slider value
  bool arg_bool = false;
  int arg_int = 0;
};

class InputScript {
 public:
  /// Parses a whole script; on failure returns false and `error` names the line.
  bool parse(std::string_view text, std::string& error);
  bool load_file(const std::string& path, std::string& error);
  const std::vector<ScriptCommand>& commands() const { return commands_; }
  /// Frame of the last command, or -1 for an empty script.
  int64_t last_frame() const;
  /// Applies the commands of `frame` to the world, in script order. `dump` commands call
  /// `on_dump` with their label.
  void apply(World& world, int64_t frame, const std::function<void(const std::string&)>& on_dump);

 private:
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
};

}  // namespace pa
