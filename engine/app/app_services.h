// Application services: quit, opening an address, the screen-sleep flag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

class AppServices {
 public:
  void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  /// Opens an address with the system's opener, in a process spawned without a shell; the
  /// address is one argument and is never interpreted. When recording (headless and tests) it
  /// is only noted.
  void open_url(std::string_view address);
  const std::vector<std::string>& opened_urls() const { return opened_; }
  void set_recording(bool recording) { recording_ = recording; }
  /// The program that opens addresses (found on PATH); "xdg-open" unless set.
  void set_opener(std::string program) { opener_ = std::move(program); }
  /// Hands addresses to `opener` instead of a spawned program (a front end with its own way of
  /// opening pages, such as the browser's).
  void set_url_opener(std::function<void(const std::string&)> opener) {
    url_opener_ = std::move(opener);
  }
  void set_screen_sleep(bool allowed) { screen_sleep_allowed_ = allowed; }
  bool screen_sleep_allowed() const { return screen_sleep_allowed_; }

 private:
  void reap_children();
  bool quit_requested_ = false;
  bool recording_ = true;
  bool screen_sleep_allowed_ = true;
  std::string opener_ = "xdg-open";
  std::function<void(const std::string&)> url_opener_;
  std::vector<std::string> opened_;
  std::vector<int> children_;  // openers not yet reaped
};

}  // namespace pa
