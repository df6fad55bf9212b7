#include "engine/prefs/sqlite/page_salvage.h"

#include <bit>
#include <cstring>

namespace pa {
namespace {

// An SQLite varint: 1 to 9 bytes, big-endian, seven bits a byte but the ninth; 0 when it
// runs past the end.
size_t read_varint(std::span<const uint8_t> b, size_t at, uint64_t& out) {
  out = 0;
  for (size_t i = 0; i < 9; ++i) {
    if (at + i >= b.size()) return 0;
    const uint8_t c = b[at + i];
    if (i == 8) {
      out = (out << 8) | c;
      return 9;
    }
    out = (out << 7) | (c & 0x7f);
    if (!(c & 0x80)) return i + 1;
  }
  return 0;
}

// Bytes a column of this serial type takes; -1 for the reserved types.
int64_t column_size(uint64_t serial) {
  static constexpr int64_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0, -1, -1};
  if (serial < 12) return kSizes[serial];
  return static_cast<int64_t>((serial - 12) / 2);
}

bool is_integer(uint64_t serial) {
  return (serial >= 1 && serial <= 6) || serial == 8 || serial == 9;
}
bool is_text(uint64_t serial) { return serial >= 13 && serial % 2 == 1; }

int64_t read_integer(const uint8_t* p, uint64_t serial) {
  if (serial == 8) return 0;
  if (serial == 9) return 1;
  const int64_t n = column_size(serial);
  uint64_t v = (p[0] & 0x80) ? ~uint64_t{0} : 0;  // sign-extended
  for (int64_t i = 0; i < n; ++i) v = (v << 8) | p[i];
  return static_cast<int64_t>(v);
}

// A record of four columns — text key, integer type, value, integer seal — starting at `at`.
bool parse_row(std::span<const uint8_t> b, size_t at, RawRow& raw) {
  uint64_t header = 0;
  size_t n = read_varint(b, at, header);
  if (n == 0 || header < 5 || header > 37 || at + header > b.size()) return false;
  uint64_t serial[4];
  size_t p = at + n;
  for (uint64_t& s : serial) {
    if (p >= at + header) return false;
    const size_t k = read_varint(b, p, s);
    if (k == 0) return false;
    p += k;
  }
  if (p != at + header) return false;
  if (!is_text(serial[0]) || !(serial[1] == 8 || serial[1] == 9 || serial[1] == 1) ||
      !is_integer(serial[3]))
    return false;
  if (!is_integer(serial[2]) && serial[2] != 7 && !is_text(serial[2])) return false;
  uint64_t body = 0;
  for (uint64_t s : serial) body += static_cast<uint64_t>(column_size(s));
  if (at + header + body > b.size()) return false;
  const uint8_t* c = b.data() + at + header;
  const auto text = [&](uint64_t s) {
    return std::string_view(reinterpret_cast<const char*>(c), static_cast<size_t>(column_size(s)));
  };
  raw = RawRow{};
  raw.key = text(serial[0]);
  c += column_size(serial[0]);
  raw.type = read_integer(c, serial[1]);
  c += column_size(serial[1]);
  if (is_integer(serial[2])) {
    raw.held = RawRow::Class::integer;
    raw.integer = read_integer(c, serial[2]);
  } else if (serial[2] == 7) {
    raw.held = RawRow::Class::real;
    raw.real = std::bit_cast<double>(static_cast<uint64_t>(read_integer(c, 6)));
  } else {
    raw.held = RawRow::Class::text;
    raw.text = text(serial[2]);
  }
  c += column_size(serial[2]);
  raw.seal = read_integer(c, serial[3]);
  return true;
}

uint32_t big_endian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

uint32_t little_endian(const uint8_t* p) {
  return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

// The log's running checksum over `n` bytes (a multiple of 8), in the byte order its magic
// number names.
void log_checksum(bool big, const uint8_t* p, size_t n, uint32_t& s1, uint32_t& s2) {
  for (size_t i = 0; i + 8 <= n; i += 8) {
    const uint32_t x0 = big ? big_endian(p + i) : little_endian(p + i);
    const uint32_t x1 = big ? big_endian(p + i + 4) : little_endian(p + i + 4);
    s1 += x0 + s2;
    s2 += x1 + s1;
  }
}

constexpr size_t kLogHeader = 32;
constexpr size_t kFrameHeader = 24;

}  // namespace

std::vector<FoundRow> find_sealed_rows(std::span<const uint8_t> bytes) {
  std::vector<FoundRow> found;
  RawRow raw;
  for (size_t at = 0; at + 6 <= bytes.size(); ++at) {
    if (!parse_row(bytes, at, raw)) continue;
    std::optional<FoundRow> row = judge_row(raw);
    // Only a seal that holds as found: mending a record met at an arbitrary offset is a guess.
    if (row && row->proof == FoundRow::Proof::sealed) found.push_back(std::move(*row));
  }
  return found;
}

LogFrames read_log_frames(std::span<const uint8_t> log) {
  LogFrames out;
  if (log.size() < kLogHeader) return out;
  const uint32_t magic = big_endian(log.data());
  if (magic != 0x377f0682 && magic != 0x377f0683) return out;
  const bool big = magic & 1;
  const uint32_t page_size = big_endian(log.data() + 8);
  if (page_size < 512 || page_size > 65536 || !std::has_single_bit(page_size)) return out;
  uint32_t s1 = 0, s2 = 0;
  log_checksum(big, log.data(), 24, s1, s2);
  const bool header_sound = s1 == big_endian(log.data() + 24) && s2 == big_endian(log.data() + 28);
  // A header whose checksum fails may have lost its salt: the first frame's is the generation's.
  const uint8_t* salt = log.data() + 16;
  if (!header_sound && log.size() >= kLogHeader + kFrameHeader) salt = log.data() + kLogHeader + 8;
  const size_t frame_size = kFrameHeader + page_size;
  std::vector<std::span<const uint8_t>> pending;
  bool chain_holds = header_sound;
  if (!header_sound) out.damaged_frame = 0;
  for (size_t at = kLogHeader, i = 0; at + frame_size <= log.size(); at += frame_size, ++i) {
    const uint8_t* frame = log.data() + at;
    if (std::memcmp(frame + 8, salt, 8) != 0) break;  // an older generation's frames follow
    if (chain_holds) {
      log_checksum(big, frame, 8, s1, s2);
      log_checksum(big, frame + kFrameHeader, page_size, s1, s2);
      if (s1 != big_endian(frame + 16) || s2 != big_endian(frame + 20)) {
        chain_holds = false;
        out.damaged_frame = static_cast<int>(i);
      }
    }
    pending.push_back(std::span(frame + kFrameHeader, page_size));
    if (big_endian(frame + 4) == 0) continue;  // not the last frame of a commit
    ++(chain_holds ? out.replayed_commits : out.later_commits);
    out.committed.insert(out.committed.end(), pending.begin(), pending.end());
    pending.clear();
  }
  return out;
}

}  // namespace pa
