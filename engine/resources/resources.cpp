#include "engine/resources/resources.h"

#include <map>

namespace pa::resources {
namespace {

std::map<std::string, std::string, std::less<>>& overrides() {
  static std::map<std::string, std::string, std::less<>> o;
  return o;
}

}  // namespace

std::optional<std::string_view> find(std::string_view name) {
  if (auto it = overrides().find(name); it != overrides().end()) return it->second;
  return find_packed(name);
}

std::optional<std::string_view> find_packed(std::string_view name) {
  for (const auto& a : detail::embedded_assets()) {
    if (name == a.name) return std::string_view(reinterpret_cast<const char*>(a.data), a.size);
  }
  return std::nullopt;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const auto& a : detail::embedded_assets()) out.emplace_back(a.name);
  return out;
}

void set_override(std::string name, std::string content) {
  overrides()[std::move(name)] = std::move(content);
}

void remove_override(std::string_view name) {
  if (auto it = overrides().find(name); it != overrides().end()) overrides().erase(it);
}

}  // namespace pa::resources
