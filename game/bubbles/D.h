// Debug-output wrappers. The names are parenthesised in declarations and calls, e.g.
// `(D::assert)(ok, "why")`, so that the standard assert macro cannot expand them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pa {

struct D {
  /// Does nothing: debug chatter stays out of the log.
  static void log(std::string_view format, const std::vector<std::string>& paramList = {});
  /// Logs `format` with "{0}", "{1}", ... replaced by the parameters.
  static void warn(std::string_view format, const std::vector<std::string>& paramList = {});
  static void error(std::string_view format, const std::vector<std::string>& paramList = {});
  /// On a false condition logs "assert failed! " + assertString; with pauseOnFail the game's
  /// time stops so the state can be looked at.
  static void(assert)(bool condition, std::string_view assertString, bool pauseOnFail);
  static void(assert)(bool condition) { (assert)(condition, "", true); }
  static void(assert)(bool condition, std::string_view assertString) {
    (assert)(condition, assertString, false);
  }

  /// `format` with its "{n}" placeholders filled; unknown placeholders stay as written.
  static std::string Format(std::string_view format, const std::vector<std::string>& paramList);
};

}  // namespace pa
