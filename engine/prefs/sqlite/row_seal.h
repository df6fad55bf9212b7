// Every row of the store carries a seal: the number of the commit that wrote it and a CRC-32 of
// that number, the row's key, its class and its value. A row whose bytes changed is known by
// itself wherever it is found (in the table, on a page no b-tree reaches, in the log, in the
// last good copy), and of two sound rows of one key the one written last is the one to keep.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/preference_storage.h"

namespace pa {

/// The seal as stored: the commit number in the high 32 bits, the CRC in the low ones.
int64_t seal_row(std::string_view key, const PreferenceValue& value, uint32_t commit);

/// The commit number a seal names (meaningful only once the seal holds).
inline uint32_t sealed_commit(int64_t seal) {
  return static_cast<uint32_t>(static_cast<uint64_t>(seal) >> 32);
}

/// Whether the seal holds for the key and value.
bool seal_holds(std::string_view key, const PreferenceValue& value, int64_t seal);

/// Mends a row whose seal does not hold where one bit of the key, the value or the seal was
/// flipped (the CRC tells which); true, with the row and seal mended, when one was. Keys and
/// strings of more than kLongestRepaired bytes are not tried (the CRC is no longer sure there).
bool repair_one_bit(std::string& key, PreferenceValue& value, int64_t& seal);
inline constexpr size_t kLongestRepaired = 256;

}  // namespace pa
