/*
 * Looks a setting up afresh on each call: a value stored by set wins over the environment
 * variable, which wins over the caller's fallback.
 */
#include "engine/app/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace pa::settings {
namespace {

std::map<std::string, std::string, std::less<>>& overrides() {
  static std::map<std::string, std::string, std::less<>> o;
  return o;
}

}  // namespace

// Different keys can share one variable, since each character that is not a letter or digit
// becomes an underscore: "a.b" and "a_b" both give POCKET_ARCADE_A_B.
std::string environment_name(std::string_view key) {
  std::string name = "POCKET_ARCADE_";
  for (char c : key) {
    name += std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                : '_';
  }
  return name;
}

std::string get(std::string_view key, std::string_view fallback) {
  if (auto it = overrides().find(key); it != overrides().end()) return it->second;
  // A variable that exists but is empty counts as set, so the fallback is not used.
  if (const char* env = std::getenv(environment_name(key).c_str())) return env;
  return std::string(fallback);
}

bool get_flag(std::string_view key, bool fallback) {
  std::string v = get(key, fallback ? "1" : "0");
  std::transform(v.begin(), v.end(), v.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Any other text reads as false, not as the fallback.
  return v == "1" || v == "true" || v == "yes" || v == "on";
}

void set(std::string_view key, std::string_view value) {
  overrides()[std::string(key)] = std::string(value);
}

void clear(std::string_view key) {
  if (auto it = overrides().find(key); it != overrides().end()) overrides().erase(it);
}

}  // namespace pa::settings
