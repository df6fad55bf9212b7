#include "engine/core/json_numbers.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace pa {

std::vector<TextSpan> overflowing_numbers(std::string_view json) {
  std::vector<TextSpan> found;
  for (size_t i = 0; i < json.size();) {
    const char c = json[i];
    if (c == '"') {
      for (++i; i < json.size() && json[i] != '"'; ++i) i += json[i] == '\\';
      ++i;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) {
      ++i;
      continue;
    }
    size_t end = json.find_first_not_of("0123456789+-.eE", i);
    if (end == std::string_view::npos) end = json.size();
    // Only an exponent or hundreds of digits can pass a double's range (1.8e308).
    const std::string_view number = json.substr(i, end - i);
    if ((number.find_first_of("eE") != std::string_view::npos || number.size() > 300) &&
        std::isinf(std::strtod(std::string(number).c_str(), nullptr))) {
      found.push_back({i, number.size()});
    }
    i = end;
  }
  return found;
}

}  // namespace pa
