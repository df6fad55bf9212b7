// The desktop's platform services: an address is opened by the system's opener (xdg-open),
// started without a shell with the address as its one argument, so nothing in it is ever
// interpreted.
#pragma once

#include <string>
#include <vector>

#include "engine/app/platform_services.h"

namespace pa {

class DesktopServices : public PlatformServices {
 public:
  /// `opener` is found on PATH.
  explicit DesktopServices(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  void open_address(const std::string& address) override;

 private:
  /// Reaps the openers that have ended, without waiting for the others.
  void reap_openers();

  std::string opener_;
  std::vector<int> openers_;  // started, not yet reaped
};

}  // namespace pa
