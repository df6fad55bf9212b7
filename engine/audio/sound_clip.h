// Sound clips: mono float samples at the engine's one sample rate, shared between sources.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pa {

/// Every clip and the mixer's output run at this rate.
inline constexpr int kSampleRate = 44100;

class SoundClip {
 public:
  /// A clip of mono samples in [-1, 1]; non-finite samples are logged and replaced by silence.
  SoundClip(std::string name, std::vector<float> samples);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  int frame_count() const { return static_cast<int>(samples_.size()); }
  /// Length in seconds.
  float length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

/// Clips are immutable once made and shared by every source that plays them.
using ClipPtr = std::shared_ptr<const SoundClip>;

/// Makes a shared clip (see the SoundClip constructor).
ClipPtr make_clip(std::string name, std::vector<float> samples);

}  // namespace pa
