// The browser's platform services: an address opens in a new tab through the page (web
// addresses only; the page refuses the rest). A page starts no programs.
#pragma once

#include "engine/app/platform_services.h"

namespace pa {

class BrowserServices : public PlatformServices {
 public:
  void open_address(const std::string& address) override;
};

}  // namespace pa
