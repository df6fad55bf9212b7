// Salvage that needs neither SQLite nor an intact file: every sealed row whose seal holds,
// wherever its bytes lie in the file or in the committed frames of its log. Records are looked
// for at every offset, so a header that lies about the file's size or its pages, a b-tree root
// that was wiped and a page whose cell index was hit all leave the rows themselves readable.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/prefs/sqlite/found_row.h"

namespace pa {

/// Every row in `bytes` whose seal holds (rows may repeat, in older and newer versions).
std::vector<FoundRow> find_sealed_rows(std::span<const uint8_t> bytes);

/// What a write-ahead log holds, judged as SQLite replays it.
struct LogFrames {
  std::vector<std::span<const uint8_t>> committed;  ///< pages of every commit, replayed or not
  int replayed_commits = 0;  ///< commits SQLite replays: up to the first frame that fails
  int later_commits = 0;     ///< commits after that frame, which SQLite drops
  int damaged_frame = -1;    ///< the first frame whose checksum fails, -1 when none does
};

/// Reads a log: the pages of its committed frames of the current generation (the salt of its
/// header), including those SQLite no longer replays because a frame before them was damaged.
/// Nothing when its header is not a log's.
LogFrames read_log_frames(std::span<const uint8_t> log);

}  // namespace pa
