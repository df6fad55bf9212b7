/*
 * Fills numbered placeholders in messages and passes them to the engine log under the tag "D". A
 * failed assert is logged too and can stop game time.
 */
#include "game/bubbles/D.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace pa {

void D::log(std::string_view, const std::vector<std::string>&) {}

void D::warn(std::string_view format, const std::vector<std::string>& paramList) {
  log::warning("D", Format(format, paramList));
}

void D::error(std::string_view format, const std::vector<std::string>& paramList) {
  log::error("D", Format(format, paramList));
}

void(D::assert)(bool condition, std::string_view assertString, bool pauseOnFail) {
  if (condition) return;
  log::error("D", "assert failed! " + std::string(assertString));
  // With no world there is no clock to stop, so the log line is all that happens.
  if (pauseOnFail && World::exists()) world().time().set_time_scale(0);
}

std::string D::Format(std::string_view format, const std::vector<std::string>& paramList) {
  std::string out;
  size_t i = 0;
  while (i < format.size()) {
    const size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
    // An empty "{}" is rejected here, since std::stoul throws when given no digits.
    if (close != std::string_view::npos && close > i + 1) {
      const std::string_view digits = format.substr(i + 1, close - i - 1);
      if (digits.find_first_not_of("0123456789") == std::string_view::npos) {
        const size_t n = std::stoul(std::string(digits));
        if (n < paramList.size()) {
          out += paramList[n];
          // Jumping past the brace keeps inserted text from being scanned again: a parameter
          // holding "{1}" appears literally.
          i = close + 1;
          continue;
        }
      }
    }
    out += format[i++];
  }
  return out;
}

}  // namespace pa
