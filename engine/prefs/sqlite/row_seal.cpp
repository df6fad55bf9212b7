#include "engine/prefs/sqlite/row_seal.h"

#include <array>
#include <bit>
#include <cstring>

namespace pa {
namespace {

constexpr std::array<uint32_t, 256> make_table() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kTable = make_table();

uint32_t crc_update(uint32_t crc, const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) crc = kTable[(crc ^ p[i]) & 0xff] ^ (crc >> 8);
  return crc;
}

uint32_t crc_of_u32(uint32_t crc, uint32_t v) {
  const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                  static_cast<unsigned char>(v >> 16),
                                  static_cast<unsigned char>(v >> 24)};
  return crc_update(crc, bytes, 4);
}

// The commit number, the class, the key's length and bytes, then the value: an int or float as
// its four bytes, a string as its bytes.
uint32_t row_crc(std::string_view key, const PreferenceValue& value, uint32_t commit) {
  uint32_t crc = crc_of_u32(~0u, commit);
  const unsigned char cls = static_cast<unsigned char>(value.index());
  crc = crc_update(crc, &cls, 1);
  crc = crc_of_u32(crc, static_cast<uint32_t>(key.size()));
  crc = crc_update(crc, key.data(), key.size());
  if (const int* i = std::get_if<int>(&value)) return ~crc_of_u32(crc, static_cast<uint32_t>(*i));
  if (const float* f = std::get_if<float>(&value))
    return ~crc_of_u32(crc, std::bit_cast<uint32_t>(*f));
  const std::string& s = std::get<std::string>(value);
  return ~crc_update(crc, s.data(), s.size());
}

int64_t pack(uint32_t commit, uint32_t crc) {
  return static_cast<int64_t>((static_cast<uint64_t>(commit) << 32) | crc);
}

// Flips one bit of `bits` at a time, true (the bit left flipped) when `holds` then does.
template <class Holds>
bool try_each_bit(unsigned char* bits, size_t size, Holds&& holds) {
  for (size_t i = 0; i < size; ++i) {
    for (int b = 0; b < 8; ++b) {
      bits[i] ^= static_cast<unsigned char>(1u << b);
      if (holds()) return true;
      bits[i] ^= static_cast<unsigned char>(1u << b);
    }
  }
  return false;
}

}  // namespace

int64_t seal_row(std::string_view key, const PreferenceValue& value, uint32_t commit) {
  return pack(commit, row_crc(key, value, commit));
}

bool seal_holds(std::string_view key, const PreferenceValue& value, int64_t seal) {
  return seal_row(key, value, sealed_commit(seal)) == seal;
}

bool repair_one_bit(std::string& key, PreferenceValue& value, int64_t& seal) {
  uint32_t commit = sealed_commit(seal);
  const uint32_t crc = static_cast<uint32_t>(seal);
  // The CRC itself took the flip: the row is whole.
  if (std::popcount(row_crc(key, value, commit) ^ crc) == 1) {
    seal = seal_row(key, value, commit);
    return true;
  }
  const auto holds = [&] { return row_crc(key, value, commit) == crc; };
  if (key.size() > kLongestRepaired) return false;
  bool mended = try_each_bit(reinterpret_cast<unsigned char*>(key.data()), key.size(), holds);
  if (!mended) {
    mended = std::visit(
        [&](auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>) {
            return v.size() <= kLongestRepaired &&
                   try_each_bit(reinterpret_cast<unsigned char*>(v.data()), v.size(), holds);
          } else {
            unsigned char bytes[sizeof(T)];
            std::memcpy(bytes, &v, sizeof(T));
            const auto holds_as_value = [&] {
              std::memcpy(&v, bytes, sizeof(T));
              return holds();
            };
            if (try_each_bit(bytes, sizeof(T), holds_as_value)) return true;
            std::memcpy(&v, bytes, sizeof(T));
            return false;
          }
        },
        value);
  }
  if (!mended) {
    unsigned char bytes[4];
    std::memcpy(bytes, &commit, 4);
    mended = try_each_bit(bytes, 4, [&] {
      std::memcpy(&commit, bytes, 4);
      return holds();
    });
    if (!mended) std::memcpy(&commit, bytes, 4);
  }
  if (mended) seal = pack(commit, crc);
  return mended;
}

}  // namespace pa
