// Profile keys: "levelprofile/<kind>/<level>/<property>", the level name escaped so that the
// first '/' after it always ends it ("%2F" for '/', "%25" for '%').
#include "engine/levels/level_profile.h"

#include "engine/prefs/preference_store.h"

namespace pa {
namespace {

// Stores each level's booleans, strings and completed flag as ordinary entries of a preference
// store. Getters and setters build a key from kind, escaped level name and property, then make one
// store call; booleans and the completed flag are kept as integers. for_each_entry goes the other
// way, splitting stored keys back into those parts, so any change to the key layout must be made
// on both sides.
constexpr std::string_view kBool = "bool/";
constexpr std::string_view kString = "string/";
constexpr std::string_view kCompleted = "completed/";

// '%' has to be escaped along with '/', or two names could share a key: "a/b" becomes "a%2Fb",
// while a level really named "a%2Fb" becomes "a%252Fb".
void append_escaped(std::string& out, std::string_view level) {
  for (char c : level) {
    if (c == '/')
      out += "%2F";
    else if (c == '%')
      out += "%25";
    else
      out += c;
  }
}

// A single left-to-right pass, so output is not decoded again: "a%252Fb" yields '%' from "%25",
// then copies "2Fb", giving "a%2Fb". A '%' that starts neither sequence is copied as it is.
std::string unescape(std::string_view escaped) {
  std::string out;
  for (size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '%' && escaped.substr(i, 3) == "%2F") {
      out += '/';
      i += 2;
    } else if (escaped[i] == '%' && escaped.substr(i, 3) == "%25") {
      out += '%';
      i += 2;
    } else {
      out += escaped[i];
    }
  }
  return out;
}

// Built in one buffer per thread, so reads and rewrites of known keys do not allocate.
const std::string& key(std::string_view kind, std::string_view level,
                       std::string_view property = {}) {
  // The next call on the same thread overwrites the returned string, so use it at once and never
  // hold two keys together.
  thread_local std::string buffer;
  buffer.assign(kLevelProfileKeyPrefix);
  buffer += kind;
  append_escaped(buffer, level);
  // The property is not escaped; it may contain '/', because reading splits at the first one after
  // the level.
  if (kind != kCompleted) {
    buffer += '/';
    buffer += property;
  }
  return buffer;
}

}  // namespace

bool is_level_profile_key(std::string_view k) { return k.starts_with(kLevelProfileKeyPrefix); }

bool LevelProfile::get_bool(std::string_view level, std::string_view property) const {
  // The kind is part of the key, so a boolean and a string may share level and property names
  // without clashing.
  return store_->get_int(key(kBool, level, property)) != 0;
}

void LevelProfile::set_bool(std::string_view level, std::string_view property, bool value) {
  store_->set_int(key(kBool, level, property), value ? 1 : 0);
}

const std::string& LevelProfile::get_string(std::string_view level,
                                            std::string_view property) const {
  return store_->get_string(key(kString, level, property));
}

void LevelProfile::set_string(std::string_view level, std::string_view property,
                              std::string_view value) {
  store_->set_string(key(kString, level, property), value);
}

bool LevelProfile::is_completed(std::string_view level) const {
  return store_->get_int(key(kCompleted, level)) != 0;
}

void LevelProfile::set_completed(std::string_view level, bool completed) {
  store_->set_int(key(kCompleted, level), completed ? 1 : 0);
}

void LevelProfile::for_each_entry(
    const std::function<void(ProfileEntryKind, std::string_view, std::string_view, bool,
                             std::string_view)>& fn) const {
  store_->for_each_entry([&](std::string_view k, const PreferenceValue& value) {
    if (!is_level_profile_key(k)) return;
    std::string_view rest = k.substr(kLevelProfileKeyPrefix.size());
    ProfileEntryKind kind;
    if (rest.starts_with(kBool)) {
      kind = ProfileEntryKind::boolean;
      rest.remove_prefix(kBool.size());
    } else if (rest.starts_with(kString)) {
      kind = ProfileEntryKind::string;
      rest.remove_prefix(kString.size());
    } else if (rest.starts_with(kCompleted)) {
      kind = ProfileEntryKind::completed;
      rest.remove_prefix(kCompleted.size());
    } else {
      return;  // not written by this code
    }
    std::string_view level = rest, property;
    if (kind != ProfileEntryKind::completed) {
      size_t slash = rest.find('/');
      // Without a separator there is no property to report, so the entry is passed over.
      if (slash == std::string_view::npos) return;
      level = rest.substr(0, slash);
      property = rest.substr(slash + 1);
    }
    // get_if gives null for another stored type, so a mismatched value is reported as false or as
    // empty text.
    const int* flag = std::get_if<int>(&value);
    const std::string* text = std::get_if<std::string>(&value);
    // The unescaped level is a temporary that dies when this call ends; `fn` must copy the name if
    // it wants to keep it.
    fn(kind, unescape(level), property, flag && *flag != 0, text ? *text : std::string_view{});
  });
}

}  // namespace pa
