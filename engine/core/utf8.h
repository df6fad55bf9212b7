// Checks text for well-formed UTF-8, as every reader of the app's text (the JSON of state dumps,
// the font) expects it.
#pragma once

#include <string_view>

namespace pa {

/// Whether `text` is well-formed UTF-8: no stray or missing continuation bytes, no overlong
/// forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

}  // namespace pa
