/*
 * Turns the level text into LevelData grids and serves them by number. GetLevel triggers Load on
 * first use; Load decodes the text, reads it line by line through a FastStringReader, cleans each
 * line and copies it into a row. The parsed list is then kept and reused.
 */
#include "game/bubbles/Levels.h"

#include <algorithm>

#include "engine/resources/resources.h"
#include "engine/scene/inspector.h"
#include "engine/scene/static_state.h"
#include "game/bubbles/FastStringReader.h"

namespace pa {

namespace {

const static_state::StaticReset reset_singleton{[] { Singleton<Levels>::ResetStatics(); }};

// Level files are UTF-8 on disk and one character per cell here; malformed bytes become
// U+FFFD so that each still fills exactly one cell, and a leading byte-order mark is dropped.
std::u16string decode_utf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  if (text.starts_with("\xEF\xBB\xBF")) i = 3;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character, such as a stray continuation byte.
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x6  ? 1
                      : (lead >> 4) == 0xE  ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    // A sequence cut off by the end of the text also lands here; one byte is replaced and the next
    // is tried as a new lead.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid || code > 0x10FFFF) {
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    // Code points above U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, which gives D83D and
    // DE00.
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
  // The backward search stops at first, so a line of nothing but white space gives an empty range.
  auto last = std::find_if_not(line.rbegin(), std::make_reverse_iterator(first), is_white_space);
  std::u16string cleaned(first, last.base());
  std::erase(cleaned, u' ');
  return cleaned;
}

}  // namespace

int Levels::Count() const { return _levels ? static_cast<int>(_levels->size()) : 0; }

// The returned pointer points into _levels; it stays good because Load returns early once _loaded
// is set and does not rebuild the list.
const LevelData* Levels::GetLevel(int number) {
  if (!_loaded) Load();
  if (!_levels || number >= Count()) return nullptr;
  return &(*_levels)[static_cast<size_t>(number)];
}

void Levels::Load() {
  if (_loaded) return;
  // The list exists even if the fetch below fails, so Count() is then 0 and GetLevel returns
  // nullptr.
  _levels.emplace();
  if (!data) {
    if (auto text = resources::find("leveldata")) data = std::string(*text);
  }
  if (!data) {
    log::error("Levels", "no level file \"leveldata\"; the board stays empty");
    return;
  }
  FastStringReader reader(decode_utf8(*data));
  int line_number = 0;
  for (;;) {
    LevelData level;
    bool complete = true;
    bool well_formed = true;
    for (int row = 0; row < G::rowsInData; ++row) {
      const auto line = reader.ReadLine();
      if (!line) {
        complete = false;
        break;
      }
      ++line_number;
      const std::u16string cells = clean(*line);
      if (cells.size() > static_cast<size_t>(G::cols)) {
        log::error("Levels", "leveldata line " + std::to_string(line_number) + " holds " +
                                 std::to_string(cells.size()) + " cells, more than " +
                                 std::to_string(G::cols) + "; its level is skipped");
        well_formed = false;
        // The level's remaining lines must still be read, or the next level would start at the
        // wrong line.
        continue;
      }
      // Cells beyond a short line keep the "-" set by LevelData's constructor, as do rows 10 to
      // 14, which the file does not supply.
      std::copy(cells.begin(), cells.end(), level.data[static_cast<size_t>(row)].begin());
    }
    // A level cut short by the end of the text is dropped.
    if (!complete) break;
    if (well_formed) _levels->push_back(level);
    if (!reader.ReadLine()) break;
    ++line_number;
  }
  reader.Close();
  // Set even when no level was complete, so the same text is not parsed again.
  _loaded = true;
  if (_levels->empty()) log::warning("Levels", "leveldata holds no complete level");
}

void Levels::before_first_frame() { object().set_keep_across_loads(true); }

void Levels::inspect(Inspector& in) const {
  in.field("current", _current);
  in.field("Count", Count());
}

}  // namespace pa
