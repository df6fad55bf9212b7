// A script that writes "<label>.<hook>" to a shared list for every hook it gets, so a test can
// pin the exact order of hooks across frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/world.h"

namespace pa::testing {

class Recorder : public Script {
 public:
  Recorder(std::vector<std::string>& out, std::string label)
      : out_(out), label_(std::move(label)) {}

  /// Runs once in this script's next every_frame (after it is recorded).
  std::function<void(Recorder&)> on_next_frame;

  void on_create() override { note("on_create"); }
  void on_enable() override { note("on_enable"); }
  void on_disable() override { note("on_disable"); }
  void before_first_frame() override { note("before_first_frame"); }
  void every_step() override { note("every_step"); }
  void every_frame() override {
    note("every_frame");
    if (auto action = std::exchange(on_next_frame, nullptr)) action(*this);
  }
  void after_every_frame() override { note("after_every_frame"); }
  void on_destroy() override { note("on_destroy"); }

 private:
  void note(const char* hook) { out_.push_back(label_ + "." + hook); }
  std::vector<std::string>& out_;
  std::string label_;
};

}  // namespace pa::testing
