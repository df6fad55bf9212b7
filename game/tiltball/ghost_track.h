// A recorded run of the ball, one pose per physics step, as compact text for the preference
// store. Each pose is quantised (positions to 1/256 unit, the roll to half a degree) and each
// value coded as the change of its change since the step before (a rolling or falling ball's
// speed changes little from step to step), zigzagged and written as an Exp-Golomb code, so a
// step costs a few bits; the bits go into the text as base64 behind a header:
//
//   ghost1:<level file hash, 16 hex>:<steps>:<check, 8 hex>:<base64 bits>
//
// The level file's hash ties a recording to the level it was made on; the check (a hash of the
// steps and the bits) finds a recording damaged since. Both are read before anything is played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace pa {

/// Where the ball is, and how far it has rolled about the level's depth axis (the world y axis,
/// the only one it turns about), in degrees, counted on past a full turn.
struct GhostPose {
  Vec3 position{};
  float roll = 0;
};

/// The longest run kept, in steps (ten minutes), and the most bits it may take.
inline constexpr int kMaxGhostSteps = 30000;
inline constexpr size_t kMaxGhostBytes = 48 * 1024;
/// The grain of a kept pose: what a replayed pose may differ from the recorded one by (half of
/// it, as a pose is rounded to the nearest step of its grain).
inline constexpr float kGhostPositionGrain = 1.0f / 256;
inline constexpr float kGhostRollGrain = 0.5f;

/// A recording's text: the header for `steps` poses on the level file of hash `level_hash`,
/// then `bits` (as GhostWriter codes them).
std::string ghost_text(uint64_t level_hash, int steps, std::span<const uint8_t> bits);

/// The roll of a rotation about the world y axis, in degrees, carried on from `before` so that
/// it never jumps by a turn.
float roll_about_depth(Quat rotation, float before);

namespace ghost_detail {
/// The four quantised channels of a pose and what the coder carries from step to step.
struct Channels {
  int64_t value[4] = {};
  int64_t change[4] = {};
};
}  // namespace ghost_detail

/// Takes poses step by step into bits, in memory reserved at once: adding a pose never
/// allocates.
class GhostWriter {
 public:
  GhostWriter();
  /// Forgets what was recorded; keeps the memory.
  void clear();
  /// Adds the next step's pose; false (and nothing added) once the run is too long to keep.
  bool add(const GhostPose& pose);
  int steps() const { return steps_; }
  /// Whether a pose was refused: the recording stops short of the run.
  bool full() const { return full_; }
  /// The recording as kept in the store, tied to the level file of hash `level_hash`.
  std::string text(uint64_t level_hash) const;

 private:
  void put_bit(bool bit);
  void put_code(uint64_t value);
  std::vector<uint8_t> bytes_;
  int bit_count_ = 0;  ///< bits used in the last byte
  int steps_ = 0;
  bool full_ = false;
  ghost_detail::Channels last_;
};

/// Plays a kept recording back, pose by pose, without allocating once it is loaded.
class GhostReader {
 public:
  enum class Fault {
    none,
    other_level,  ///< made on another version of the level file
    damaged,      ///< not a recording, cut short or altered
  };
  /// Reads `text` and checks it whole, against the level file's hash `level_hash`; on a fault
  /// the reader holds nothing and `why` says what was wrong.
  Fault load(std::string_view text, uint64_t level_hash, std::string& why);
  /// Steps of the loaded recording; 0 when none is loaded.
  int steps() const { return steps_; }
  /// Back to the first pose.
  void rewind();
  /// The next pose; false past the last one.
  bool next(GhostPose& pose);

 private:
  bool get_bit(bool& bit);
  bool get_code(uint64_t& value);
  bool decode(GhostPose& pose);
  std::vector<uint8_t> bytes_;
  size_t bit_ = 0;
  int steps_ = 0;
  int read_ = 0;
  ghost_detail::Channels last_;
};

}  // namespace pa
