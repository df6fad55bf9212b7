// What the fuzzers feed with arbitrary bytes, and the tests replay saved inputs through: each
// entry point must return, whatever the bytes, without a crash or a sanitizer report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pa::fuzz {

using Bytes = std::span<const uint8_t>;

/// The bubble game's level file, then the same bytes as the level game's configuration.
void level_file(Bytes data);
/// An input script, parsed and, when it parses, played on a fresh headless world.
void input_script(Bytes data);
/// A preference store opened from a damaged file: the first byte says whether the rest is
/// split into the database, its write-ahead journal and the copy of its last good state.
void damaged_store(Bytes data);
/// A ghost recording of the tilt-ball, as text and as the bits behind a sound header.
void ghost_recording(Bytes data);

struct Target {
  const char* name;
  void (*run)(Bytes data);
};
inline constexpr Target kTargets[] = {{"level_file", level_file},
                                      {"input_script", input_script},
                                      {"damaged_store", damaged_store},
                                      {"ghost_recording", ghost_recording}};

}  // namespace pa::fuzz
