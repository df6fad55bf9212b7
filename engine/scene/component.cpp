/*
 * Reports changes in a component's effective activity to its hook, and derives a printable class
 * name from its runtime type. Enabling, attaching and hierarchy changes meet in
 * refresh_activation, which compares the present state with the last one reported.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace pa {

Component::~Component() = default;

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refresh_activation();
}

void Component::refresh_activation() {
  if (!owner_) return;
  // was_active_ stays untouched here, so a later refresh still sees the difference.
  if (owner_->world().building()) {
    owner_->world().defer_activation(*owner_, *this);
    return;
  }
  bool now = active_and_enabled();
  if (now == was_active_) return;
  // Stored before the hook runs, so a hook that re-enters through set_enabled compares against the
  // new state.
  was_active_ = now;
  ++owner_->world().structure_version_;
  on_activation_changed(now);
}

std::string_view Component::type_name() const {
  static std::unordered_map<std::type_index, std::string> names;
  std::type_index key(typeid(*this));
  auto it = names.find(key);
  if (it != names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : typeid(*this).name();
  std::free(demangled);
  // Keep the class name only: "pa::game::Playercntl" -> "Playercntl".
  size_t depth = 0, cut = 0;
  // A "::" inside template brackets does not move the cut: "pa::Box<pa::Item>" cuts at 4 and gives
  // "Box<pa::Item>".
  for (size_t i = 0; i < full.size(); ++i) {
    if (full[i] == '<') ++depth;
    if (full[i] == '>') --depth;
    if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') cut = i + 2;
  }
  // Map elements keep their address on rehash, so views returned earlier stay valid.
  return names.emplace(key, full.substr(cut)).first->second;
}

}  // namespace pa
