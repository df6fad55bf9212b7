/*
 * Works on tables of named operations: describes argument kinds, checks whether a value fits one,
 * finds entries and joins tables.
 */
#include "engine/scene/operations.h"

namespace pa {

const char* arg_kind_name(ArgKind kind) {
  switch (kind) {
    case ArgKind::none:
      return "none";
    case ArgKind::boolean:
      return "bool";
    case ArgKind::integer:
      return "int";
    case ArgKind::real:
      return "float";
    case ArgKind::string:
      return "string";
    case ArgKind::color:
      return "Color";
  }
  return "?";
}

ArgKind kind_of(const Value& value) {
  return static_cast<ArgKind>(value.index());  // variant order matches ArgKind
}

bool accepts(ArgKind kind, const Value& value) {
  ArgKind given = kind_of(value);
  // An int fits a float parameter because value_as converts it; a float is refused for an int.
  return given == kind || (kind == ArgKind::real && given == ArgKind::integer);
}

const OperationEntry* find_operation(const OperationList& table, std::string_view name) {
  // The first match wins, so after join an entry from the first table hides a namesake from the
  // second.
  for (const auto& e : table) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

OperationList join(const OperationList& a, const OperationList& b) {
  OperationList all = a;
  all.insert(all.end(), b.begin(), b.end());
  return all;
}

}  // namespace pa
