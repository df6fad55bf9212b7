// A log line of texts and numbers built in place, so lines written on the frame path stay off
// the heap. It lives until the end of the statement that logs it; a line longer than its
// buffer is cut short.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <type_traits>

namespace pa {

/// A number written as std::to_string writes it: fixed, with six decimals.
struct SixDecimals {
  double value;
};

class LogLine {
 public:
  template <class... Parts>
  explicit LogLine(const Parts&... parts) {
    (append(parts), ...);
  }
  operator std::string_view() const { return {buf_, size_}; }

 private:
  void append(std::string_view text) { size_ += text.copy(buf_ + size_, sizeof buf_ - size_); }
  void append(const char* text) { append(std::string_view(text)); }
  void append(SixDecimals n) {
#ifndef __cpp_lib_to_chars
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", n.value);
    append(std::string_view(text));
#else
    auto [end, error] =
        std::to_chars(buf_ + size_, buf_ + sizeof buf_, n.value, std::chars_format::fixed, 6);
    if (error == std::errc()) size_ = static_cast<size_t>(end - buf_);
#endif
  }
  template <class N>
  requires std::is_arithmetic_v<N>
  void append(N value) {
#ifndef __cpp_lib_to_chars
    // A C++ library without to_chars for floating point (the browser build's): the shortest
    // text that reads back as the same value, as to_chars would write it.
    if constexpr (std::is_floating_point_v<N>) {
      char text[32];
      for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<N>(std::strtod(text, nullptr)) == value) break;
      }
      append(std::string_view(text));
    } else
#endif
    {
      auto [end, error] = std::to_chars(buf_ + size_, buf_ + sizeof buf_, value);
      if (error == std::errc()) size_ = static_cast<size_t>(end - buf_);
    }
  }

  char buf_[160];
  size_t size_ = 0;
};

}  // namespace pa
