// Numbers of a JSON text that no double holds (1e999). The JSON reader refuses a whole text for
// one without saying where, so the readers that report a problem by its place find them first.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace pa {

/// Where a number stands in a text: its first byte and its length.
struct TextSpan {
  size_t offset = 0;
  size_t size = 0;
};

/// Every number of `json` past a double's range, in order; what stands in strings is passed by.
std::vector<TextSpan> overflowing_numbers(std::string_view json);

}  // namespace pa
