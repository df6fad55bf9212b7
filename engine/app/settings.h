// App settings: values the app is configured with rather than built with (ad unit, privacy
// page...). A setting "ads.unit_id" reads the environment variable POCKET_ARCADE_ADS_UNIT_ID,
// else a value set in code (tests), else the given default.
#pragma once

#include <string>
#include <string_view>

namespace pa::settings {

/// The setting's value, or `fallback` when it is not set anywhere.
std::string get(std::string_view key, std::string_view fallback);
/// True for "1", "true", "yes" or "on" (any case); `fallback` when not set.
bool get_flag(std::string_view key, bool fallback);
/// Sets a value for this process (overrides the environment); for tests and tools.
void set(std::string_view key, std::string_view value);
void clear(std::string_view key);
/// The environment variable that holds `key`.
std::string environment_name(std::string_view key);

}  // namespace pa::settings
