// Reading the level configuration: JSON, checked field by field, bad entries skipped.
#include "engine/levels/level_config.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/core/json_numbers.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace pa {
namespace {

// Turns JSON text into a LevelConfig, or into nothing when the document as a whole cannot be used.
// load_level_config fetches an asset's text and hands it to parse_level_config, which reads the
// groups before the levels, because each level's group id is looked up among the groups already
// kept. Every array element gets its own EntryReader, which carries the place for log messages and
// a failure flag that read_group and read_level test before giving an entry. A bad entry costs
// just itself, while a bad document costs the whole result.
constexpr std::string_view kModule = "levels";
using json = nlohmann::json;

// The JSON reader refuses a whole document for one number past what a double holds ("order":
// 1e999). Such a number is swapped, before the parse, for a string of as many bytes (so error
// positions stay true) that the entry readers recognise and report in their entry's place.
constexpr char kTooLargeFill = '~';

bool is_too_large_mark(const json& v) {
  if (!v.is_string()) return false;
  const std::string& s = v.get_ref<const std::string&>();
  return s.size() >= 3 && s.find_first_not_of(kTooLargeFill) == std::string::npos;
}

std::string mark_too_large_numbers(std::string_view text) {
  std::string out(text);
  // Every such number is at least "1e309" long, so its mark is a string of three or more.
  for (const TextSpan& number : overflowing_numbers(text)) {
    out.replace(number.offset, number.size,
                '"' + std::string(number.size - 2, kTooLargeFill) + '"');
  }
  return out;
}

struct EntryReader {
  std::string_view source;
  std::string place;  // e.g. "levels[3]"
  bool ok = true;

  void fail(std::string_view what) {
    log::error(kModule,
               std::string(source) + ": " + place + ": " + std::string(what) + "; entry skipped");
    ok = false;
  }
  const json* field(const json& entry, const char* key, bool required) {
    auto it = entry.find(key);
    if (it == entry.end()) {
      if (required) fail(std::string("missing \"") + key + "\"");
      return nullptr;
    }
    if (is_too_large_mark(*it)) {
      fail(std::string("\"") + key + "\" is a number too large to read");
      return nullptr;
    }
    return &*it;
  }
  int integer(const json& entry, const char* key, bool required, int fallback = 0) {
    const json* v = field(entry, key, required);
    if (!v) return fallback;
    if (!v->is_number_integer()) {
      fail(std::string("\"") + key + "\" is not a whole number");
      return fallback;
    }
    // Read wide first: a narrowing read would wrap 4294967298 round to 2.
    const bool fits = v->is_number_unsigned()
                          ? v->get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
                          : v->get<int64_t>() >= INT_MIN && v->get<int64_t>() <= INT_MAX;
    if (!fits) {
      fail(std::string("\"") + key + "\" is beyond the whole numbers a level can hold");
      return fallback;
    }
    return v->get<int>();
  }
  std::string text(const json& entry, const char* key, bool required) {
    const json* v = field(entry, key, required);
    if (!v) return {};
    if (!v->is_string()) {
      fail(std::string("\"") + key + "\" is not a string");
      return {};
    }
    return v->get<std::string>();
  }
};

std::optional<LevelGroup> read_group(const json& entry, EntryReader& r) {
  if (!entry.is_object()) {
    r.fail("not an object");
    return std::nullopt;
  }
  LevelGroup g{.id = r.integer(entry, "id", true), .name = r.text(entry, "name", true)};
  // Both fields are read before this test, so an entry lacking id and name logs both.
  if (!r.ok) return std::nullopt;
  return g;
}

std::optional<LevelEntry> read_level(const json& entry, EntryReader& r) {
  if (!entry.is_object()) {
    r.fail("not an object");
    return std::nullopt;
  }
  LevelEntry level;
  level.name = r.text(entry, "name", true);
  level.scene = r.text(entry, "scene", true);
  level.argument = r.text(entry, "argument", false);
  level.group_id = r.integer(entry, "group", true);
  level.order = r.integer(entry, "order", false);
  level.file = r.text(entry, "file", false);
  if (!r.ok) return std::nullopt;
  if (level.name.empty()) r.fail("empty \"name\"");
  if (level.scene.empty()) r.fail("empty \"scene\"");
  std::string type = r.text(entry, "type", false);
  if (!type.empty()) {
    auto parsed = parse_level_type(type);
    if (!parsed)
      r.fail("unknown type \"" + type + "\"");
    else
      level.type = *parsed;
  }
  if (const json* ext = r.field(entry, "extension", false)) {
    if (!ext->is_array()) r.fail("\"extension\" is not a list of scene names");
    for (const json& scene : ext->is_array() ? *ext : json::array()) {
      if (!scene.is_string() || scene.get_ref<const std::string&>().empty() ||
          is_too_large_mark(scene)) {
        r.fail("\"extension\" holds something that is not a scene name");
        break;
      }
      level.extension.push_back(scene.get<std::string>());
    }
  }
  if (!r.ok) return std::nullopt;
  return level;
}

// The array under `key`, or null (logged) when the document has none.
const json* top_array(const json& doc, const char* key, std::string_view source) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array()) {
    log::error(kModule, std::string(source) + ": no \"" + key + "\" list");
    return nullptr;
  }
  return &*it;
}

}  // namespace

std::string_view level_type_name(LevelType type) {
  switch (type) {
    case LevelType::playable:
      return "playable";
    case LevelType::other:
      return "other";
    case LevelType::extra:
      return "extra";
  }
  return "playable";
}

// Compares against level_type_name, so the spellings live in one place. A new enumerator has to be
// added to this list as well as to that switch, or its name will not parse.
std::optional<LevelType> parse_level_type(std::string_view name) {
  for (LevelType t : {LevelType::playable, LevelType::other, LevelType::extra}) {
    if (level_type_name(t) == name) return t;
  }
  return std::nullopt;
}

// Linear scan. The result points into `levels`, so adding to or replacing that vector invalidates
// it.
const LevelEntry* LevelConfig::find_level(std::string_view name) const {
  for (const LevelEntry& l : levels) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

// Parsing rejects repeated group ids but not repeated group names, so the first match in list
// order decides.
const LevelGroup* LevelConfig::find_group(std::string_view name) const {
  for (const LevelGroup& g : groups) {
    if (g.name == name) return &g;
  }
  return nullptr;
}

const LevelGroup* LevelConfig::find_group(int id) const {
  for (const LevelGroup& g : groups) {
    if (g.id == id) return &g;
  }
  return nullptr;
}

std::optional<LevelConfig> parse_level_config(std::string_view text, std::string_view source) {
  if (text.size() > kMaxLevelConfigBytes) {
    log::error(kModule, std::string(source) + ": holds " + std::to_string(text.size()) +
                            " bytes, more than the " + std::to_string(kMaxLevelConfigBytes >> 20) +
                            " MiB a level configuration may hold; configuration skipped");
    return std::nullopt;
  }
  json doc;
  try {
    doc = json::parse(mark_too_large_numbers(text));
  } catch (const json::parse_error& e) {
    log::error(kModule, std::string(source) + ": not valid JSON at byte " + std::to_string(e.byte) +
                            "; configuration skipped");
    return std::nullopt;
  } catch (const json::out_of_range&) {
    // The parser's other refusal: a number past what a double holds.
    log::error(kModule, std::string(source) + ": holds a number too large to read; configuration " +
                            "skipped");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    log::error(kModule, std::string(source) + ": not a JSON object; configuration skipped");
    return std::nullopt;
  }
  const json* groups = top_array(doc, "groups", source);
  const json* levels = top_array(doc, "levels", source);
  if (!groups || !levels) return std::nullopt;

  LevelConfig config;
  for (size_t i = 0; i < groups->size(); ++i) {
    EntryReader r{.source = source, .place = "groups[" + std::to_string(i) + "]"};
    auto group = read_group((*groups)[i], r);
    if (group && config.find_group(group->id)) {
      r.fail("group id " + std::to_string(group->id) + " given twice");
      continue;
    }
    if (group) config.groups.push_back(std::move(*group));
  }
  for (size_t i = 0; i < levels->size(); ++i) {
    EntryReader r{.source = source, .place = "levels[" + std::to_string(i) + "]"};
    auto level = read_level((*levels)[i], r);
    if (!level) continue;
    if (config.find_level(level->name)) {
      r.fail("level name \"" + level->name + "\" given twice");
      continue;
    }
    if (!config.find_group(level->group_id)) {
      // Kept: it still loads by name; it only has no group to navigate in.
      log::warning(kModule, std::string(source) + ": " + r.place + ": level \"" + level->name +
                                "\" names group " + std::to_string(level->group_id) +
                                ", which is not configured");
    }
    config.levels.push_back(std::move(*level));
  }
  return config;
}

std::optional<LevelConfig> load_level_config(std::string_view asset) {
  auto text = resources::find(asset);
  if (!text) {
    log::error(kModule, "no level configuration \"" + std::string(asset) + "\"");
    return std::nullopt;
  }
  return parse_level_config(*text, asset);
}

}  // namespace pa
