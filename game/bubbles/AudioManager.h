// The shooter's sound effects (and one optional music track). Each sound plays on an object of
// its own, named "Audio: " plus the clip's name, that removes itself after the clip's length.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/placement.h"
#include "game/bubbles/Singleton.h"

namespace pa {

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr const char* kTypeName = "AudioManager";

  struct ClipInfo {
    Ref<SoundSource> source;
    /// The volume it was started with.
    float defaultVolume = 1;
  };

  /// Plays once at the manager, full volume.
  SoundSource* Play(const ClipPtr& clip);
  /// Plays at `emitter` and follows it. The sound ends after one pass of the clip, looping or
  /// not. nullptr (with a log line) for a missing clip.
  SoundSource* Play(const ClipPtr& clip, Placement* emitter, float volume, bool isLoop);
  /// Plays once at the manager; `emitter` is not used.
  SoundSource* Play(const ClipPtr& clip, Placement* emitter, float volume);
  /// Plays looping at the manager (still for one pass only); `emitter` is not used.
  SoundSource* PlayLoop(const ClipPtr& clip, Placement* emitter, float volume);
  /// Plays looping at the manager and keeps the source as the music.
  SoundSource* PlayMusic(const ClipPtr& music, float volume);
  /// Ends a source this manager started; any other source is logged and left alone.
  void Stop(SoundSource* toStop);
  /// Pause and resume every listed source except the music.
  void PauseFX();
  void UnpauseFX();
  void PauseMusic();
  void UnpauseMusic();

  const std::vector<ClipInfo>& activeAudio() const { return _activeAudio; }

  void on_create() override;
  void every_frame() override;
  void inspect(Inspector& in) const override;

 private:
  void SetSource(SoundSource& source, const ClipPtr& clip, float volume, bool isLoop);
  /// Drops the entries whose source is gone.
  void UpdateActiveAudio();

  std::vector<ClipInfo> _activeAudio;
  Ref<SoundSource> _activeMusic;
  /// The name of the last sound's holder, its room kept for the next.
  std::string _holderName;
};

}  // namespace pa
