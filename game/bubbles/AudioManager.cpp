#include "game/bubbles/AudioManager.h"

#include <algorithm>

#include "engine/scene/inspector_ref.h"
#include "engine/scene/static_state.h"

namespace pa {

namespace {
const static_state::StaticReset reset_singleton{[] { Singleton<AudioManager>::ResetStatics(); }};

// Sounds playing at once that the manager keeps room for; more still play.
constexpr size_t kSoundsAtOnce = 64;

// Resumes a paused source where it stopped; one that ended starts again.
void resume(SoundSource& source) {
  // A source still playing is left alone, so resuming without an earlier pause does not disturb
  // it.
  if (source.is_playing()) return;
  if (source.is_paused())
    source.unpause();
  else
    source.play();
}
}  // namespace

void AudioManager::on_create() {
  _activeAudio.clear();
  _activeAudio.reserve(kSoundsAtOnce);
  placement().reserve_children(kSoundsAtOnce);
  placement().set_position({0, 0, 0});
}

void AudioManager::every_frame() { UpdateActiveAudio(); }

SoundSource* AudioManager::Play(const ClipPtr& clip) { return Play(clip, &placement(), 1, false); }

SoundSource* AudioManager::Play(const ClipPtr& clip, Placement*, float volume) {
  return Play(clip, &placement(), volume, false);
}

SoundSource* AudioManager::PlayLoop(const ClipPtr& clip, Placement*, float volume) {
  return Play(clip, &placement(), volume, true);
}

SoundSource* AudioManager::PlayMusic(const ClipPtr& music, float volume) {
  SoundSource* source = Play(music, &placement(), volume, true);
  // Only the latest track is kept apart from the effects. A missing clip stores null here, and
  // pausing the music then does nothing.
  _activeMusic = source;
  return source;
}

SoundSource* AudioManager::Play(const ClipPtr& clip, Placement* emitter, float volume,
                                bool isLoop) {
  if (!clip) {
    log::warning("AudioManager", "no clip to play; the sound is skipped");
    return nullptr;
  }
  Placement& at = emitter ? *emitter : placement();
  _holderName.assign("Audio: ").append(clip->name());
  SceneObject& holder = world().create_object(_holderName);
  holder.placement().set_position(at.position());
  holder.placement().set_parent(&at, true);
  auto& source = holder.add_component<SoundSource>();
  SetSource(source, clip, volume, isLoop);
  source.play();
  // A looping sound ends here too: every sound lasts one pass of its clip.
  world().destroy(holder, clip->length());
  _activeAudio.push_back({&source, volume});
  return &source;
}

void AudioManager::SetSource(SoundSource& source, const ClipPtr& clip, float volume, bool isLoop) {
  source.set_spatial(true);  // logarithmic roll-off between the two distances
  source.set_doppler_level(0.2f);
  source.set_distances(150, 1500);
  source.set_clip(clip);
  source.set_loop(isLoop);
  source.set_volume(volume);
}

void AudioManager::Stop(SoundSource* toStop) {
  // A null argument must match nothing: without the toStop test it would equal an entry whose
  // source is already gone, and that null source would be dereferenced below.
  auto it = std::find_if(_activeAudio.begin(), _activeAudio.end(),
                         [&](const ClipInfo& c) { return toStop && c.source.get() == toStop; });
  if (it == _activeAudio.end()) {
    log::warning("AudioManager", "Stop: the source was not started here (or is gone)");
    return;
  }
  // Destroying the holder takes the source with it; the entry itself stays until the next
  // UpdateActiveAudio.
  world().destroy_now(it->source->object());
}

void AudioManager::PauseFX() {
  for (const ClipInfo& c : _activeAudio) {
    if (c.source && !(c.source == _activeMusic)) c.source->pause();
  }
}

void AudioManager::UnpauseFX() {
  for (const ClipInfo& c : _activeAudio) {
    if (c.source && !(c.source == _activeMusic)) resume(*c.source);
  }
}

void AudioManager::PauseMusic() {
  if (_activeMusic) _activeMusic->pause();
}

void AudioManager::UnpauseMusic() {
  if (_activeMusic) resume(*_activeMusic);
}

void AudioManager::UpdateActiveAudio() {
  std::erase_if(_activeAudio, [](const ClipInfo& c) { return !c.source; });
}

void AudioManager::inspect(Inspector& in) const {
  in.field("_activeAudio", static_cast<int>(_activeAudio.size()));
  in.field("_activeMusic", _activeMusic);
}

}  // namespace pa
