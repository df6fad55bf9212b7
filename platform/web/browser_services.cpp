#include "platform/web/browser_services.h"

#include "platform/web/page.h"

namespace pa {

void BrowserServices::open_address(const std::string& address) { page::open_address(address); }

}  // namespace pa
