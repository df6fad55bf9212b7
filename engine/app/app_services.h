// Application services: quit, opening an address, the screen-sleep flag.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/platform_services.h"

namespace pa {

class AppServices {
 public:
  AppServices();
  ~AppServices();

  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  /// Notes the address and opens it through the front end's platform services. An empty one,
  /// or one starting with "-" (it would read as an option), is refused with a warning. Without
  /// platform services (headless runs, screenshots, tests) it is only noted and logged.
  void open_url(std::string_view address);
  /// Every address asked for, in order.
  const std::vector<std::string>& opened_urls() const { return opened_; }
  /// The front end's way of opening addresses; none notes them only.
  void set_platform_services(std::unique_ptr<PlatformServices> services);
  void set_screen_sleep(bool allowed) { screen_sleep_allowed_ = allowed; }
  bool screen_sleep_allowed() const { return screen_sleep_allowed_; }

 private:
  bool quit_requested_ = false;
  bool screen_sleep_allowed_ = true;
  std::unique_ptr<PlatformServices> platform_;
  std::vector<std::string> opened_;
};

}  // namespace pa
