// Addresses the runner's menus open: its store page and the privacy-policy page.
#pragma once

#include <string>
#include <string_view>

namespace pa {

inline constexpr std::string_view kRunnerStoreLink = "market://details?id=com.VOLKERNA.morvik";

/// Logs "Rate" and opens the runner's store page (the store app takes it).
void open_runner_store_page(std::string_view script);
/// Logs "read privacy policy" and opens the privacy-policy page in the system browser.
void open_privacy_policy(std::string_view script);

/// The privacy-policy address: the setting "privacy.url", else the page shipped with the game
/// (written out next to the app's temporary files so a browser can open it).
std::string privacy_policy_address();

}  // namespace pa
