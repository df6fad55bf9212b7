#include "game/bubbles/level_file.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "game/bubbles/FastStringReader.h"

namespace pa {

namespace {

// Lines named one by one in a warning of one kind; past them, one line says how many more.
constexpr int kLinesNamed = 5;

// Warnings of one kind, the first few naming their lines, then a count of the rest.
class Reports {
 public:
  explicit Reports(std::string what) : what_(std::move(what)) {}
  void add(const std::string& place) {
    if (++count_ <= kLinesNamed) log::warning("Levels", "leveldata " + place + ": " + what_);
  }
  ~Reports() {
    if (count_ > kLinesNamed) {
      log::warning("Levels", "leveldata: " + std::to_string(count_ - kLinesNamed) +
                                 " more like the above: " + what_);
    }
  }

 private:
  std::string what_;
  int count_ = 0;
};

// Level files are UTF-8 on disk and one character per cell here; malformed bytes become
// U+FFFD so that each still fills exactly one cell, and a leading byte-order mark is dropped.
// The lines (from 1, ended as FastStringReader ends them) that held malformed bytes go to
// `bad_lines`.
std::u16string decode_utf8(std::string_view text, std::vector<int>& bad_lines) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  int line = 1;
  auto malformed = [&] {
    if (bad_lines.empty() || bad_lines.back() != line) bad_lines.push_back(line);
    out.push_back(u'\uFFFD');
    ++i;
  };
  if (text.starts_with("\xEF\xBB\xBF")) i = 3;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == '\n' || (lead == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      malformed();
      continue;
    }
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid || code > 0x10FFFF) {
      malformed();
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

bool is_white_space(char16_t c) {
  return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' ||
         c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' ||
         c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

// Trimmed at both ends, then every space removed; other white space inside stays a cell.
std::u16string clean(const std::u16string& line) {
  auto first = std::find_if_not(line.begin(), line.end(), is_white_space);
  auto last = std::find_if_not(line.rbegin(), std::make_reverse_iterator(first), is_white_space);
  std::u16string cleaned(first, last.base());
  std::erase(cleaned, u' ');
  return cleaned;
}

std::string lines(int first, int last) {
  return first == last ? "line " + std::to_string(first)
                       : "lines " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

LevelFile parse_level_file(std::string_view text) {
  LevelFile file;
  std::vector<int> bad_lines;
  FastStringReader reader(decode_utf8(text, bad_lines));
  {
    Reports not_utf8("holds bytes that are not UTF-8 (each is one bubble of a drawn colour)");
    for (int line : bad_lines) not_utf8.add(lines(line, line));
  }
  std::vector<int> empty_levels;  // their first lines
  int line_number = 0;
  for (;;) {
    LevelData level;
    const int first_line = line_number + 1;
    int rows = 0;
    bool bubble = false;
    bool well_formed = true;
    for (; rows < G::rowsInData; ++rows) {
      const auto line = reader.ReadLine();
      if (!line) break;
      ++line_number;
      const std::u16string cells = clean(*line);
      if (cells.size() > static_cast<size_t>(G::cols)) {
        log::error("Levels", "leveldata line " + std::to_string(line_number) + " holds " +
                                 std::to_string(cells.size()) + " cells, more than " +
                                 std::to_string(G::cols) + "; its level is skipped");
        well_formed = false;
        continue;
      }
      bubble =
          bubble || std::any_of(cells.begin(), cells.end(), [](char16_t c) { return c != u'-'; });
      std::copy(cells.begin(), cells.end(), level.data[static_cast<size_t>(rows)].begin());
    }
    if (rows < G::rowsInData) {
      // A blank line at the very end is an editor's habit; a cut with bubbles in it is not.
      if (bubble) {
        log::warning("Levels", "leveldata ends within a level: " + lines(first_line, line_number) +
                                   (first_line == line_number ? " is" : " are") + " dropped");
      }
      break;
    }
    if (well_formed) {
      file.levels.push_back(level);
      file.any_bubble = file.any_bubble || bubble;
      if (!bubble) empty_levels.push_back(first_line);
    }
    if (!reader.ReadLine()) break;
    ++line_number;
  }
  reader.Close();
  // Editors end the last line; a text that stops inside one was most likely cut short.
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') {
    log::warning("Levels", "leveldata " + lines(line_number, line_number) +
                               " has no line end: the file may have been cut short");
  }
  // A file with no bubble at all is reported once, by the caller.
  if (file.any_bubble) {
    Reports empty("a level with no bubble: its board starts empty");
    for (int first : empty_levels) empty.add(lines(first, first + G::rowsInData - 1));
  }
  return file;
}

}  // namespace pa
