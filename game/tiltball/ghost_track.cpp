#include "game/tiltball/ghost_track.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/text_hash.h"

namespace pa {
namespace {

using ghost_detail::Channels;

constexpr std::string_view kMagic = "ghost1";
constexpr int kChannels = 4;
/// Kept values stay well inside 32 bits (a position of 8 million units, millions of turns).
constexpr int64_t kLargestValue = int64_t{1} << 31;
/// No code of a kept recording has more leading zeros than this: more is damage.
constexpr int kLongestCode = 40;
/// A step's worst case, in bytes: four codes of 2 x 34 bits, rounded up.
constexpr size_t kWorstStep = 36;

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

int64_t quantise(float value, float grain) {
  if (!std::isfinite(value)) return 0;
  const double q = std::round(static_cast<double>(value) / grain);
  return static_cast<int64_t>(std::fmax(-kLargestValue + 1, std::fmin(kLargestValue - 1, q)));
}

void quantise(const GhostPose& pose, int64_t (&out)[kChannels]) {
  out[0] = quantise(pose.position.x, kGhostPositionGrain);
  out[1] = quantise(pose.position.y, kGhostPositionGrain);
  out[2] = quantise(pose.position.z, kGhostPositionGrain);
  out[3] = quantise(pose.roll, kGhostRollGrain);
}

uint64_t zigzag(int64_t v) {
  return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63);
}
int64_t unzigzag(uint64_t u) { return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1); }

/// What the check covers: the level, the steps and the bits.
uint32_t check_of(std::string_view hash, std::string_view steps, std::span<const uint8_t> bytes) {
  uint64_t h = text_hash(hash);
  h = text_hash(":", h);
  h = text_hash(steps, h);
  h = text_hash(":", h);
  h = text_hash(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), h);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

template <class T>
bool read_number(std::string_view text, T& out, int base) {
  if (text.empty()) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

float roll_about_depth(Quat rotation, float before) {
  const float degrees = 2 * std::atan2(rotation.y, rotation.w) * 180 / std::numbers::pi_v<float>;
  return before + std::remainder(degrees - before, 360.0f);
}

GhostWriter::GhostWriter() { bytes_.reserve(kMaxGhostBytes); }

void GhostWriter::clear() {
  bytes_.clear();
  bit_count_ = 0;
  steps_ = 0;
  full_ = false;
  last_ = {};
}

void GhostWriter::put_bit(bool bit) {
  if (bit_count_ == 0) bytes_.push_back(0);
  if (bit) bytes_.back() |= static_cast<uint8_t>(0x80u >> bit_count_);
  bit_count_ = (bit_count_ + 1) % 8;
}

void GhostWriter::put_code(uint64_t value) {
  // Exp-Golomb: as many zeros as value + 1 has bits after its first, then value + 1 itself.
  const uint64_t v = value + 1;
  const int width = std::bit_width(v);
  for (int i = 1; i < width; ++i) put_bit(false);
  for (int i = width - 1; i >= 0; --i) put_bit((v >> i) & 1);
}

bool GhostWriter::add(const GhostPose& pose) {
  if (full_ || steps_ >= kMaxGhostSteps || bytes_.size() + kWorstStep > kMaxGhostBytes) {
    full_ = true;
    return false;
  }
  int64_t q[kChannels];
  quantise(pose, q);
  for (int c = 0; c < kChannels; ++c) {
    const int64_t change = q[c] - last_.value[c];
    put_code(zigzag(change - last_.change[c]));
    last_.change[c] = change;
    last_.value[c] = q[c];
  }
  ++steps_;
  return true;
}

std::string ghost_text(uint64_t level_hash, int steps, std::span<const uint8_t> bits) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(level_hash));
  const std::string count = std::to_string(steps);
  char check[9];
  std::snprintf(check, sizeof check, "%08x", check_of(hash, count, bits));
  std::string out;
  out.reserve(kMagic.size() + 40 + (bits.size() + 2) / 3 * 4);
  out.append(kMagic).append(":").append(hash).append(":").append(count).append(":");
  out.append(check).append(":");
  for (size_t i = 0; i < bits.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bits.size() - i);
    uint32_t group = static_cast<uint32_t>(bits[i]) << 16;
    if (n > 1) group |= static_cast<uint32_t>(bits[i + 1]) << 8;
    if (n > 2) group |= bits[i + 2];
    for (size_t k = 0; k <= n; ++k) out += kBase64[(group >> (18 - 6 * k)) & 63];
  }
  return out;
}

std::string GhostWriter::text(uint64_t level_hash) const {
  return ghost_text(level_hash, steps_, bytes_);
}

GhostReader::Fault GhostReader::load(std::string_view text, uint64_t level_hash, std::string& why) {
  bytes_.clear();
  steps_ = 0;
  rewind();
  const auto damaged = [&](std::string reason) {
    bytes_.clear();
    steps_ = 0;
    why = std::move(reason);
    return Fault::damaged;
  };
  std::string_view field[5];
  for (int i = 0; i < 5; ++i) {
    const size_t colon = i < 4 ? text.find(':') : text.size();
    if (colon == std::string_view::npos) return damaged("not a recording");
    field[i] = text.substr(0, colon);
    text.remove_prefix(i < 4 ? colon + 1 : colon);
  }
  uint64_t hash = 0;
  uint32_t check = 0;
  int steps = 0;
  if (field[0] != kMagic || field[1].size() != 16 || !read_number(field[1], hash, 16) ||
      field[3].size() != 8 || !read_number(field[3], check, 16) ||
      !read_number(field[2], steps, 10) || steps < 1 || steps > kMaxGhostSteps) {
    return damaged("not a recording");
  }
  const std::string_view base64 = field[4];
  if (base64.size() > (kMaxGhostBytes + 2) / 3 * 4 || base64.size() % 4 == 1) {
    return damaged("its bits are cut off or too many");
  }
  bytes_.reserve(base64.size() * 3 / 4);
  uint32_t group = 0;
  int bits = 0;
  for (char c : base64) {
    const int v = base64_value(c);
    if (v < 0) return damaged("its bits hold a character that is not base64");
    group = (group << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes_.push_back(static_cast<uint8_t>(group >> bits));
    }
  }
  if (check_of(field[1], field[2], bytes_) != check) return damaged("its check does not match");
  if (hash != level_hash) {
    bytes_.clear();
    why = "it was made on another version of the level file";
    return Fault::other_level;
  }
  // Every pose is read once here, so playing the recording cannot run into damage.
  steps_ = steps;
  GhostPose pose;
  while (read_ < steps_) {
    if (!decode(pose)) return damaged("its bits end before its last step");
  }
  if (bytes_.size() * 8 - bit_ >= 8) return damaged("bits follow its last step");
  rewind();
  return Fault::none;
}

void GhostReader::rewind() {
  bit_ = 0;
  read_ = 0;
  last_ = {};
}

bool GhostReader::get_bit(bool& bit) {
  if (bit_ >= bytes_.size() * 8) return false;
  bit = (bytes_[bit_ / 8] >> (7 - bit_ % 8)) & 1;
  ++bit_;
  return true;
}

bool GhostReader::get_code(uint64_t& value) {
  int zeros = 0;
  bool bit = false;
  while (true) {
    if (!get_bit(bit)) return false;
    if (bit) break;
    if (++zeros > kLongestCode) return false;
  }
  uint64_t v = 1;
  for (int i = 0; i < zeros; ++i) {
    if (!get_bit(bit)) return false;
    v = (v << 1) | (bit ? 1 : 0);
  }
  value = v - 1;
  return true;
}

bool GhostReader::decode(GhostPose& pose) {
  int64_t q[kChannels];
  for (int c = 0; c < kChannels; ++c) {
    uint64_t code = 0;
    if (!get_code(code)) return false;
    const int64_t change = last_.change[c] + unzigzag(code);
    const int64_t value = last_.value[c] + change;
    if (change <= -2 * kLargestValue || change >= 2 * kLargestValue || value <= -kLargestValue ||
        value >= kLargestValue) {
      return false;
    }
    last_.change[c] = change;
    last_.value[c] = value;
    q[c] = value;
  }
  pose.position = {static_cast<float>(q[0]) * kGhostPositionGrain,
                   static_cast<float>(q[1]) * kGhostPositionGrain,
                   static_cast<float>(q[2]) * kGhostPositionGrain};
  pose.roll = static_cast<float>(q[3]) * kGhostRollGrain;
  ++read_;
  return true;
}

bool GhostReader::next(GhostPose& pose) {
  if (read_ >= steps_) return false;
  return decode(pose);
}

}  // namespace pa
