/*
 * Reads a string through one cursor, nextChar, which the reading methods share and move forward,
 * so calls of different kinds can be mixed. Each read first passes through open_source, which
 * throws once Close has emptied the optional.
 */
#include "game/bubbles/FastStringReader.h"

#include <algorithm>

namespace pa {

// The length comes from source because s has been moved from; this relies on source being declared
// before sourceLength.
FastStringReader::FastStringReader(std::u16string s)
    : source(std::move(s)), sourceLength(static_cast<int>(source->size())) {}

const std::array<char16_t, 2>& FastStringReader::cr_lf() {
  static const std::array<char16_t, 2> table{u'\n', u'\r'};
  return table;
}

const std::u16string& FastStringReader::open_source() const {
  if (!source)
    throw ObjectDisposedError("MyStringReader", "Cannot read from a closed MyStringReader");
  return *source;
}

// The result is an int so that -1 cannot be mistaken for a character, whose codes run from 0 to
// 65535.
int FastStringReader::Peek() const {
  const std::u16string& s = open_source();
  return nextChar < sourceLength ? s[static_cast<size_t>(nextChar)] : -1;
}

int FastStringReader::Read() {
  const std::u16string& s = open_source();
  return nextChar < sourceLength ? s[static_cast<size_t>(nextChar++)] : -1;
}

int FastStringReader::Read(std::vector<char16_t>* buffer, int index, int count) {
  const std::u16string& s = open_source();
  if (!buffer) throw ArgumentNullError("buffer");
  if (static_cast<int>(buffer->size()) - index < count)
    throw std::invalid_argument("buffer is too small for index and count");
  if (index < 0 || count < 0) throw std::out_of_range("index and count must not be negative");
  // Subtracting count avoids overflow in nextChar + count. With 10 characters, nextChar 8 and
  // count 5, 8 > 5 gives n = 2; at the end n is 0.
  const int n = nextChar > sourceLength - count ? sourceLength - nextChar : count;
  std::copy_n(s.begin() + nextChar, n, buffer->begin() + index);
  nextChar += n;
  return n;
}

std::optional<std::u16string> FastStringReader::ReadLine() {
  const std::u16string& s = open_source();
  // A final line end adds no empty line: "a\n" yields "a", then none.
  if (nextChar >= static_cast<int>(s.size())) return std::nullopt;
  const auto& ends = cr_lf();
  const size_t end =
      s.find_first_of(std::u16string_view(ends.data(), ends.size()), static_cast<size_t>(nextChar));
  if (end == std::u16string::npos) return ReadToEnd();
  // In "a\r\nb" the end is at 1 and two characters long, so reading resumes at 3.
  const size_t end_length = s[end] == u'\r' && end + 1 < s.size() && s[end + 1] == u'\n' ? 2 : 1;
  std::u16string line =
      s.substr(static_cast<size_t>(nextChar), end - static_cast<size_t>(nextChar));
  nextChar = static_cast<int>(end + end_length);
  return line;
}

std::u16string FastStringReader::ReadToEnd() {
  const std::u16string& s = open_source();
  std::u16string rest = s.substr(static_cast<size_t>(std::min(nextChar, sourceLength)));
  nextChar = sourceLength;
  return rest;
}

}  // namespace pa
