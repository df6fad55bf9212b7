// Static fields of scripts are process-wide and never reset by a scene load. Tests and fresh
// headless runs reset them through the functions registered here.
#pragma once

#include <functional>
#include <tuple>

namespace pa::static_state {

/// Registers a function that restores a class's static fields to their initial values.
void add_reset(std::function<void()> reset);
/// Restores every registered class (only for tests and the start of a fresh run).
void reset_all();

/// Registers a reset from a static object: `static StaticReset r{[] { Foo::x = 0; }};`
struct StaticReset {
  explicit StaticReset(std::function<void()> reset) { add_reset(std::move(reset)); }
};

/// Registers a reset of `fields` to the values they hold when it is made, so an initial value is
/// written once, where the field is defined. Declare it after those definitions in the same
/// file: `const static_state::Initial initial{Foo::x, Foo::y};`
template <class... T>
struct Initial {
  explicit Initial(T&... fields) {
    add_reset([targets = std::tie(fields...), values = std::tuple<T...>(fields...)]() mutable {
      targets = values;
    });
  }
};

}  // namespace pa::static_state
