// A 64-bit FNV-1a hash of bytes: quick, stable across runs and machines, for telling whether a
// text changed (a level file under a recording of it, a recording's own bytes). Not for secrets.
#pragma once

#include <cstdint>
#include <string_view>

namespace pa {

inline constexpr uint64_t kTextHashStart = 14695981039346656037ull;

/// Hashes `bytes`, continuing from `hash` (start with kTextHashStart).
constexpr uint64_t text_hash(std::string_view bytes, uint64_t hash = kTextHashStart) {
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

}  // namespace pa
