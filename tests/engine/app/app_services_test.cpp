// Opening addresses: noted always, checked, and handed to the front end's platform services;
// without them (tests, headless runs) only noted.
#include "engine/app/app_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pa {
namespace {

struct HandedAddresses : PlatformServices {
  explicit HandedAddresses(std::vector<std::string>& handed) : handed(handed) {}
  void open_address(const std::string& address) override { handed.push_back(address); }
  std::vector<std::string>& handed;
};

TEST(OpenUrl, WithoutPlatformServicesIsOnlyNoted) {
  AppServices app;
  LogCapture log;
  app.open_url("market://details?id=com.VOLKERNA.morvik");
  EXPECT_EQ(app.opened_urls(),
            (std::vector<std::string>{"market://details?id=com.VOLKERNA.morvik"}));
  EXPECT_EQ(log.count(LogLevel::info, "open address (recorded)"), 1);
  EXPECT_EQ(log.count(LogLevel::warning), 0);
}

TEST(OpenUrl, ThePlatformGetsTheAddressButNeverOneThatReadsAsAnOption) {
  AppServices app;
  LogCapture log;
  std::vector<std::string> handed;
  app.set_platform_services(std::make_unique<HandedAddresses>(handed));
  app.open_url("privacy.html");
  app.open_url("--help");
  app.open_url("-x");
  app.open_url("");
  EXPECT_EQ(handed, std::vector<std::string>{"privacy.html"});
  EXPECT_EQ(log.count(LogLevel::warning, "refused"), 3);
  EXPECT_EQ(app.opened_urls().size(), 4u) << "every address asked for is noted";
}

TEST(QuitAndScreenSleep, AreFlagsTheFrontEndReads) {
  AppServices app;
  EXPECT_FALSE(app.quit_requested());
  app.request_quit();
  EXPECT_TRUE(app.quit_requested());
  app.set_screen_sleep(false);
  EXPECT_FALSE(app.screen_sleep_allowed());
}

}  // namespace
}  // namespace pa
