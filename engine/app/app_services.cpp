#include "engine/app/app_services.h"

#include "engine/core/log.h"

namespace pa {

AppServices::AppServices() = default;
AppServices::~AppServices() = default;

void AppServices::set_platform_services(std::unique_ptr<PlatformServices> services) {
  platform_ = std::move(services);
}

void AppServices::open_url(std::string_view address) {
  opened_.emplace_back(address);
  if (!platform_) {
    log::info("app", "open address (recorded): " + std::string(address));
    return;
  }
  if (address.empty() || address.front() == '-') {
    log::warning("app", "refused to open an address that reads as an option");
    return;
  }
  platform_->open_address(std::string(address));
}

}  // namespace pa
