// Operations reachable by name: named messages, delayed calls and UI bindings use one table per
// script class, built with `op("Name", &Class::Name)`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace pa {

class Script;

/// An operation's argument: none, or one bool / int / float / string / Color.
using Value = std::variant<std::monostate, bool, int, float, std::string_view, Color>;

enum class ArgKind { none, boolean, integer, real, string, color };

const char* arg_kind_name(ArgKind kind);
ArgKind kind_of(const Value& value);

struct OperationEntry {
  std::string_view name;
  ArgKind kind = ArgKind::none;
  std::function<void(Script&, const Value&)> invoke;
};

using OperationList = std::vector<OperationEntry>;

namespace detail {

template <class A>
constexpr ArgKind arg_kind_for() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return ArgKind::boolean;
  else if constexpr (std::is_same_v<D, int>)
    return ArgKind::integer;
  else if constexpr (std::is_same_v<D, float>)
    return ArgKind::real;
  else if constexpr (std::is_same_v<D, std::string_view> || std::is_same_v<D, std::string>)
    return ArgKind::string;
  else if constexpr (std::is_same_v<D, Color>)
    return ArgKind::color;
  else
    static_assert(sizeof(A) == 0, "operations take no argument or a bool/int/float/string/Color");
}

template <class A>
auto value_as(const Value& v) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, float>) {
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return std::get<float>(v);
  } else if constexpr (std::is_same_v<D, std::string>) {
    return std::string(std::get<std::string_view>(v));
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    return std::get<std::string_view>(v);
  } else {
    return std::get<D>(v);
  }
}

}  // namespace detail

/// Table entry for an operation with no argument; any return value is dropped.
template <class S, class R>
OperationEntry op(std::string_view name, R (S::*fn)()) {
  return {name, ArgKind::none, [fn](Script& s, const Value&) { (static_cast<S&>(s).*fn)(); }};
}

/// Table entry for an operation with one argument.
template <class S, class R, class A>
OperationEntry op(std::string_view name, R (S::*fn)(A)) {
  return {name, detail::arg_kind_for<A>(),
          [fn](Script& s, const Value& v) { (static_cast<S&>(s).*fn)(detail::value_as<A>(v)); }};
}

/// Whether `value` may be passed to an operation taking `kind` (an int may go to a float).
bool accepts(ArgKind kind, const Value& value);

/// Finds an entry by name in a table; nullptr when absent. Does not allocate.
const OperationEntry* find_operation(const OperationList& table, std::string_view name);

/// Joins tables, e.g. a base table with a class's own entries.
OperationList join(const OperationList& a, const OperationList& b);

}  // namespace pa
