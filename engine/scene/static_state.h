// Static fields of scripts are process-wide and never reset by a scene load. Tests and fresh
// headless runs reset them through the functions registered here.
#pragma once

#include <functional>

namespace pa::static_state {

/// Registers a function that restores a class's static fields to their initial values.
void add_reset(std::function<void()> reset);
/// Restores every registered class (only for tests and the start of a fresh run).
void reset_all();

/// Registers a reset from a static object: `static StaticReset r{[] { Foo::x = 0; }};`
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { add_reset(std::move(reset)); }
};

}  // namespace pa::static_state
