#include "platform/app/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "platform/app/run_files.h"

namespace pa {
namespace {

// Splits at any white space, so the carriage return of a Windows line end disappears too. Names
// and values with spaces cannot be written in a script.
std::vector<std::string> split_words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The whole word must be a number that fits T: "12x", "+5" and an overflowing value all fail. It
// is a template because touch ids and frames differ in width.
template <class T>
bool to_int(const std::string& s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// stof throws on text that is no number and on values out of range, and both become false here. It
// does accept "nan" and "inf", which the finite test refuses. out is written only on success.
bool to_float(const std::string& s, float& out) {
  try {
    size_t used = 0;
    float v = std::stof(s, &used);
    if (used != s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
  } catch (...) {
    return false;
  }
}

bool parse_phase(const std::string& s, TouchPhase& out) {
  static const std::pair<const char*, TouchPhase> phases[] = {
      {"began", TouchPhase::began},
      {"moved", TouchPhase::moved},
      {"stationary", TouchPhase::stationary},
      {"ended", TouchPhase::ended},
      {"canceled", TouchPhase::canceled}};
  for (auto& [name, phase] : phases) {
    if (s == name) {
      out = phase;
      return true;
    }
  }
  return false;
}

// Parses the words after "at F"; returns an empty string or the reason it failed.
std::string parse_command(const std::vector<std::string>& w, ScriptCommand& c) {
  using T = ScriptCommand::Type;
  const std::string& verb = w[2];
  // parse passes at least three words, so w[2] exists and n cannot wrap around. "at 30 touch 0
  // began 100 200" has seven words, which gives n = 4.
  size_t n = w.size() - 3;  // words after the verb
  // Returns an empty string when the count fits. Each branch must check the count before it reads
  // w[3] or later words.
  auto need = [&](size_t count, const char* usage) -> std::string {
    return n == count ? "" : std::string("expected: at F ") + usage;
  };
  if (verb == "touch") {
    c.type = T::touch;
    if (auto e = need(4, "touch ID began|moved|stationary|ended|canceled X Y"); !e.empty())
      return e;
    if (!to_int(w[3], c.touch_id) || c.touch_id < 0) return "touch id must be a whole number";
    if (!parse_phase(w[4], c.phase)) return "unknown touch phase " + log::quoted(w[4]);
    if (!to_float(w[5], c.vec.x) || !to_float(w[6], c.vec.y)) return "touch X Y must be numbers";
  } else if (verb == "key") {
    c.type = T::key;
    if (auto e = need(2, "key down|up KEY"); !e.empty()) return e;
    if (w[3] != "down" && w[3] != "up") return "key needs down or up, not " + log::quoted(w[3]);
    c.key_pressed = w[3] == "down";
    if (!parse_key(w[4], c.key)) return "unknown key " + log::quoted(w[4]);
  } else if (verb == "tilt") {
    c.type = T::tilt;
    if (auto e = need(3, "tilt AX AY AZ"); !e.empty()) return e;
    if (!to_float(w[3], c.vec.x) || !to_float(w[4], c.vec.y) || !to_float(w[5], c.vec.z))
      return "tilt needs three numbers";
  } else if (verb == "click") {
    c.type = T::click;
    if (auto e = need(1, "click OBJECTNAME"); !e.empty()) return e;
    c.name = w[3];
  } else if (verb == "slider") {
    c.type = T::slider;
    if (auto e = need(2, "slider OBJECTNAME VALUE"); !e.empty()) return e;
    c.name = w[3];
    if (!to_float(w[4], c.number)) return "slider value must be a number";
  } else if (verb == "send") {
    c.type = T::send;
    // Either no argument or a type with its value. For "at 5 send ball Move int 3", n is 4, w[5]
    // is the type and w[6] the value; with n = 2, arg_type stays empty and apply sends an empty
    // Value.
    if (n != 2 && n != 4) return "expected: at F send OBJECTNAME Operation [TYPE VALUE]";
    c.name = w[3];
    c.operation = w[4];
    if (n == 4) {
      c.arg_type = w[5];
      c.arg_text = w[6];
      if (c.arg_type == "bool") {
        if (w[6] != "true" && w[6] != "false") return "bool value must be true or false";
        c.arg_bool = w[6] == "true";
      } else if (c.arg_type == "int") {
        if (!to_int(w[6], c.arg_int)) return "int value must be a whole number";
      } else if (c.arg_type == "float") {
        // A float argument shares the field number with the slider command.
        if (!to_float(w[6], c.number)) return "float value must be a number";
      } else if (c.arg_type != "string") {
        return "argument type must be bool, int, float or string";
      }
    }
  } else if (verb == "pause" || verb == "resume") {
    c.type = verb == "pause" ? T::pause : T::resume;
    if (auto e = need(0, verb == "pause" ? "pause" : "resume"); !e.empty()) return e;
  } else if (verb == "load") {
    c.type = T::load;
    if (auto e = need(1, "load SCENENAME"); !e.empty()) return e;
    c.name = w[3];
  } else if (verb == "dump") {
    c.type = T::dump;
    if (auto e = need(1, "dump LABEL"); !e.empty()) return e;
    c.name = w[3];
  } else {
    return "unknown command " + log::quoted(verb);
  }
  return "";
}

// When the world's own lookup finds nothing, the first object of that name that is not destroyed
// is taken, whether or not it is active. The result is null if there is none.
SceneObject* find_any(World& world, const std::string& name) {
  if (SceneObject* o = world.find(name)) return o;
  for (auto& o : world.objects()) {
    if (!o->destroyed() && o->name() == name) return o.get();
  }
  return nullptr;
}

}  // namespace

// Replaces any earlier script and rewinds the cursor. It is all or nothing: the first bad line
// empties the list, even if the lines before it were good.
bool InputScript::parse(std::string_view text, std::string& error) {
  commands_.clear();
  next_ = 0;
  int line_no = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // Blank and comment lines are counted too, so the number in an error matches what an editor
    // shows.
    ++line_no;
    // The comment sign works anywhere in a line, even inside a word, so no name in a script can
    // contain it.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    auto words = split_words(line);
    if (words.empty()) {
      if (end == text.size()) break;
      continue;
    }
    ScriptCommand c;
    c.line = line_no;
    std::string reason;
    if (words[0] != "at" || words.size() < 3) {
      reason = "expected \"at FRAME COMMAND ...\"";
    } else if (!to_int(words[1], c.frame) || c.frame < 0 || c.frame > kMaxFrames) {
      reason = "frame must be a whole number from 0 to " + std::to_string(kMaxFrames) + ", not " +
               log::quoted(words[1]);
    } else {
      reason = parse_command(words, c);
    }
    if (!reason.empty()) {
      error = "input script line " + std::to_string(line_no) + ": " + reason;
      commands_.clear();
      return false;
    }
    commands_.push_back(std::move(c));
    if (end == text.size()) break;
  }
  // Commands apply in frame order; lines of one frame keep their order.
  std::stable_sort(
      commands_.begin(), commands_.end(),
      [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
  return true;
}

bool InputScript::load_file(const std::string& path, std::string& error) {
  auto text = read_run_file(path, "input script", kMaxInputScriptBytes, error);
  return text && parse(*text, error);
}

// The list is sorted by frame, so its last entry has the highest one.
int64_t InputScript::last_frame() const { return commands_.empty() ? -1 : commands_.back().frame; }

// Commands for frames before the given one are dropped without being applied. With commands at
// frames 0, 5 and 5, a call for 5 runs the last two in script order, while going from 0 straight
// to 6 would lose both.
void InputScript::apply(World& world, int64_t frame,
                        const std::function<void(const std::string&)>& on_dump) {
  using T = ScriptCommand::Type;
  while (next_ < commands_.size() && commands_[next_].frame < frame) ++next_;
  for (; next_ < commands_.size() && commands_[next_].frame == frame; ++next_) {
    const ScriptCommand& c = commands_[next_];
    Input& input = world.input();
    switch (c.type) {
      case T::touch:
        input.stage_touch(c.touch_id, c.phase, {c.vec.x, c.vec.y});
        break;
      case T::key:
        input.stage_key(c.key, c.key_pressed);
        break;
      case T::tilt:
        input.stage_acceleration(c.vec);
        break;
      case T::click:
        world.ensure_service<UiSystem>().click(c.name);
        break;
      case T::slider:
        world.ensure_service<UiSystem>().set_slider(c.name, c.number);
        break;
      case T::send: {
        SceneObject* target = find_any(world, c.name);
        if (!target) {
          log::error("input", "send: no object named " + log::quoted(c.name));
          break;
        }
        // A string argument is only a view into the command's text, which lives in commands_ and
        // so outlasts the call below.
        Value arg;
        if (c.arg_type == "bool")
          arg = c.arg_bool;
        else if (c.arg_type == "int")
          arg = c.arg_int;
        else if (c.arg_type == "float")
          arg = c.number;
        else if (c.arg_type == "string")
          arg = std::string_view(c.arg_text);
        world.send_message(*target, c.operation, arg);
        break;
      }
      case T::pause:
        world.send_app_pause(true);
        break;
      case T::resume:
        world.send_app_pause(false);
        break;
      case T::load:
        world.load_scene(c.name);
        break;
      case T::dump:
        if (on_dump) on_dump(c.name);
        break;
    }
  }
}

}  // namespace pa
