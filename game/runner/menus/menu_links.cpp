#include "game/runner/menus/menu_links.h"

#include <filesystem>
#include <fstream>

#include "engine/app/settings.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"

namespace pa {

std::string privacy_policy_address() {
  std::string configured = settings::get("privacy.url", "");
  if (!configured.empty()) return configured;
  auto page = resources::find("privacy.html");
  if (!page) {
    log::error("menus", "the privacy page privacy.html is missing from the packed assets");
    return "";
  }
  std::error_code ec;
  auto path = std::filesystem::temp_directory_path(ec) / "pocket-arcade-privacy.html";
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(page->data(), static_cast<std::streamsize>(page->size()));
  if (ec || !out) {
    log::error("menus", "cannot write the privacy page to " + path.string());
    return "";
  }
  return "file://" + path.string();
}

void open_runner_store_page(std::string_view script) {
  log::info(script, "Rate");
  world().app().open_url(kRunnerStoreLink);
}

void open_privacy_policy(std::string_view script) {
  log::info(script, "read privacy policy");
  std::string address = privacy_policy_address();
  if (!address.empty()) world().app().open_url(address);
}

}  // namespace pa
