/*
 * Turns the world into one JSON object by walking its live objects and letting each component
 * describe itself to an inspector that builds JSON. Preferences, level state and the level profile
 * come from their services, and the dump is still made when one of those is absent. Taking a dump
 * drains the log collector, so successive dumps carry successive stretches of the log.
 */
#include "platform/headless/state_dump.h"

#include <cmath>

#include "engine/audio/master_volume.h"
#include "engine/levels/level_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

using nlohmann::json;

// Components go in as plain numbers, without number(), so a NaN or infinity here is written as
// null.
json vec(Vec3 v) { return json::array({v.x, v.y, v.z}); }

// JSON has no NaN or infinity; show them as strings rather than failing the dump.
json number(double v) {
  if (std::isfinite(v)) return v;
  return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
}

// Builds nested JSON from a flat sequence of calls. The top of stack_ is the group being filled,
// with root_ at the bottom. The raw pointers hold because a container gains members only while it
// is on top, when no pointer into it is left on the stack.
class JsonInspector : public Inspector {
 public:
  JsonInspector() { stack_.push_back(&root_); }
  // Moves the tree out, so an inspector serves for one component only.
  json take() { return std::move(root_); }

  void field(std::string_view name, bool v) override { put(name, v); }
  void field(std::string_view name, int v) override { put(name, v); }
  void field(std::string_view name, float v) override { put(name, number(v)); }
  void field(std::string_view name, double v) override { put(name, number(v)); }
  void field(std::string_view name, std::string_view v) override { put(name, std::string(v)); }
  void field(std::string_view name, Vec2 v) override { put(name, json::array({v.x, v.y})); }
  void field(std::string_view name, Vec3 v) override { put(name, vec(v)); }
  void field(std::string_view name, Color v) override {
    put(name, json::array({v.r, v.g, v.b, v.a}));
  }
  void field(std::string_view name, const SceneObject* target) override {
    // A destroyed target reads as null, the same as no target.
    put(name, target && !target->destroyed() ? json(target->path()) : json(nullptr));
  }
  void begin_group(std::string_view name) override {
    json& parent = *stack_.back();
    // Inside a list the group's name is dropped and an object appended; otherwise the new group
    // replaces whatever stood under that name.
    json& child = parent.is_array() ? parent.emplace_back(json::object())
                                    : (parent[std::string(name)] = json::object());
    stack_.push_back(&child);
  }
  void end_group() override {
    // The root stays even after a surplus end_group(), so put() has a container to write to.
    if (stack_.size() > 1) stack_.pop_back();
  }

 private:
  void put(std::string_view name, json v) {
    json& top = *stack_.back();
    // A group "hp" given unnamed 3 and 5 becomes "hp": [3, 5]. Named fields put into it before the
    // first unnamed one are discarded by the change.
    if (name.empty()) {
      // Unnamed fields turn the group into a list.
      if (!top.is_array()) top = json::array();
      top.push_back(std::move(v));
    } else {
      top[std::string(name)] = std::move(v);
    }
  }
  json root_ = json::object();
  std::vector<json*> stack_;
};

json dump_prefs(World& world) {
  json out = json::object();
  auto* store = world.service<PreferenceStore>();
  if (!store) return out;
  store->for_each_entry([&](std::string_view key, const PreferenceValue& value) {
    if (is_level_profile_key(key)) return;  // shown as the level profile
    json entry;
    // The type is written beside the value, since an int 1 and a float 1 are different entries.
    // Whatever is neither int nor float must be a string, or std::get throws.
    if (auto* i = std::get_if<int>(&value)) {
      entry = {{"type", "int"}, {"value", *i}};
    } else if (auto* f = std::get_if<float>(&value)) {
      entry = {{"type", "float"}, {"value", number(*f)}};
    } else {
      entry = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    out[std::string(key)] = std::move(entry);
  });
  return out;
}

json or_null(const std::string& s) { return s.empty() ? json(nullptr) : json(s); }

json dump_levels(World& world) {
  auto* manager = world.service<LevelManager>();
  // Null tells that there is no level manager, as opposed to a manager with no current level,
  // which gives an object with null members.
  if (!manager) return nullptr;
  const LevelGroup* group = manager->current_group();
  return {{"level", or_null(manager->current_level_name())},
          {"argument", manager->current_argument()},
          {"group", group ? json(group->name) : json(nullptr)},
          {"groupId", group ? json(group->id) : json(nullptr)},
          {"extensionStep", manager->extension_step()}};
}

// level name -> {"completed", "booleans": {name: bool}, "strings": {name: text}}
json dump_level_profile(World& world) {
  json out = json::object();
  auto* store = world.service<PreferenceStore>();
  if (!store) return out;
  LevelProfile(*store).for_each_entry([&](ProfileEntryKind kind, std::string_view level,
                                          std::string_view property, bool flag,
                                          std::string_view text) {
    json& entry = out[std::string(level)];
    // A key just created by operator[] is null. Filling in the defaults then gives each level the
    // same three members: one with a single string entry still shows completed as false and empty
    // booleans.
    if (entry.is_null()) {
      entry = {{"completed", false}, {"booleans", json::object()}, {"strings", json::object()}};
    }
    switch (kind) {
      case ProfileEntryKind::completed:
        entry["completed"] = flag;
        break;
      case ProfileEntryKind::boolean:
        entry["booleans"][std::string(property)] = flag;
        break;
      case ProfileEntryKind::string:
        entry["strings"][std::string(property)] = std::string(text);
        break;
    }
  });
  return out;
}

}  // namespace

LogCollector::LogCollector() {
  // The callback captures this, so the collector must stay in place and unregister in its
  // destructor. Of 10003 records since the last take(), the first 10000 are kept and dropped_ is
  // 3.
  listener_ = log::add_listener([this](const LogRecord& r) {
    if (records_.size() < kMaxRecords) {
      records_.push_back(r);
    } else {
      ++dropped_;
    }
    // Counts errors whose records were left out too, and take() does not reset it, so it is a
    // total over the collector's life.
    if (r.level == LogLevel::error) ++errors_;
  });
}

LogCollector::~LogCollector() { log::remove_listener(listener_); }

json LogCollector::take() {
  json out = json::array();
  for (const auto& r : records_) {
    out.push_back({{"level", log::level_name(r.level)}, {"module", r.module}, {"text", r.text}});
  }
  records_.clear();
  dropped_ = 0;
  return out;
}

json inspect_component(const Component& component) {
  JsonInspector in;
  component.inspect(in);
  return in.take();
}

json dump_state(World& world, const std::string& label, LogCollector& log) {
  json objects = json::array();
  for (const auto& o : world.objects()) {
    if (o->destroyed()) continue;
    const Placement& p = o->placement();
    json scripts = json::object();
    json components = json::object();
    for (const auto& c : o->components()) {
      if (c->destroyed()) continue;
      json fields = inspect_component(*c);
      // A script is listed even without fields, so its presence shows; another component appears
      // only if it reports something. Both are keyed by type name, so of two alike on one object
      // the later one stands.
      if (dynamic_cast<const Script*>(c.get())) {
        scripts[std::string(c->type_name())] = std::move(fields);
      } else if (!fields.empty()) {
        components[std::string(c->type_name())] = std::move(fields);
      }
    }
    json entry = {{"path", o->path()},
                  {"name", o->name()},
                  {"tag", o->tag()},
                  {"active", o->active_self()},
                  {"activeInHierarchy", o->active_in_hierarchy()},
                  {"position", vec(p.position())},
                  {"euler", vec(p.euler_angles())},
                  {"scripts", std::move(scripts)}};
    if (!components.empty()) entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
  }
  // A braced list is evaluated left to right, so log.dropped() is read before log.take() sets it
  // to zero; with the two swapped the dump would report 0.
  return {{"label", label},
          {"frame", world.time().frame_count()},
          {"time", world.time().time()},
          {"timeScale", world.time().time_scale()},
          {"scene", world.scene_name()},
          {"masterVolume", number(master_volume())},
          {"prefs", dump_prefs(world)},
          {"levels", dump_levels(world)},
          {"levelProfile", dump_level_profile(world)},
          {"objects", std::move(objects)},
          {"logDropped", log.dropped()},
          {"log", log.take()}};
}

std::string dump_text(const nlohmann::json& dumps, int indent) {
  // Text outside ASCII stays as UTF-8 instead of escapes. The library's default error handler
  // would throw on invalid bytes.
  return dumps.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pa
