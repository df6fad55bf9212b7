// The animation player: a component holding named clips and their playback state. The
// AnimationSystem advances every player on game time and writes the animated local placements
// of the player's object and its descendants.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace pa {

/// One clip's playback state on one player.
struct AnimationState {
  AnimationClipPtr clip{};
  /// Seconds into the clip; loops keep it within one back-and-forth cycle (two lengths).
  float time = 0;
  /// Playback rate; negative plays backwards.
  float speed = 1;
  /// Blend weight in [0, 1]; cross-fades move it.
  float weight = 0;
  /// Playing (being advanced and sampled).
  bool enabled = false;
  /// Overrides the clip's own wrap mode when set.
  std::optional<WrapMode> wrap_override{};

  const std::string& name() const { return clip->name(); }
  WrapMode wrap_mode() const { return wrap_override.value_or(clip->wrap_mode()); }
  /// Time within the clip after wrapping, in [0, length].
  float local_time() const;
};

class AnimationPlayer : public Component {
 public:
  /// Default cross-fade time in seconds.
  static constexpr float kCrossFade = 0.3f;

  AnimationPlayer();
  ~AnimationPlayer() override;

  /// Adds a clip under its own name; a clip of the same name is replaced (and stopped). The
  /// first clip added becomes the default clip unless one is set. A null clip is logged.
  void add_clip(AnimationClipPtr clip);
  /// The clip played when the player becomes active, if `play_automatically`.
  void set_default_clip(std::string_view name);
  const std::string& default_clip() const { return default_clip_; }
  /// Play the default clip whenever the player becomes active (from its next frame on).
  bool play_automatically = true;

  /// Plays `name` from its start at full weight and stops every other clip and the queue.
  /// An unknown name is logged and ignored (false).
  bool play(std::string_view name);
  /// Plays the default clip; false when there is none.
  bool play();
  /// Plays `name` once every clip playing now has ended or been stopped (queued clips start in
  /// order).
  bool queue(std::string_view name);
  /// Fades `name` in (from its start unless it already plays) and every other clip out over
  /// `seconds` of game time; faded-out clips stop. Drops the queue.
  bool cross_fade(std::string_view name, float seconds = kCrossFade);
  /// Stops every clip and drops the queue; the pose stays where it is.
  void stop();
  /// Stops one clip.
  void stop(std::string_view name);

  bool is_playing(std::string_view name) const;
  /// Any clip playing.
  bool is_playing() const;
  bool has_clip(std::string_view name) const { return find(name) != nullptr; }
  /// The clip's length in seconds; 0 and a warning for an unknown clip.
  float clip_length(std::string_view name) const;
  /// Playback rate of a clip (1 is normal); unknown names are logged.
  void set_speed(std::string_view name, float speed);
  /// Overrides a clip's wrap mode on this player; unknown names are logged.
  void set_wrap_mode(std::string_view name, WrapMode mode);
  /// Moves a clip's time (seconds); unknown names are logged.
  void set_time(std::string_view name, float seconds);
  /// A clip's state, or nullptr for an unknown name.
  const AnimationState* state(std::string_view name) const { return find(name); }
  const std::vector<AnimationState>& states() const { return states_; }
  /// Names waiting in the queue, first to start first.
  /// Clip names waiting to play, first to play first.
  const std::vector<std::string>& queued() const { return queue_; }

  /// Advances every playing clip by `dt` seconds and writes the blended pose. Called by the
  /// AnimationSystem each frame with the scaled frame time.
  void advance(float dt);

  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;
  void on_activation_changed(bool now_active) override;

 private:
  struct Fade {
    float target = 1;
    float rate = 0;  // weight per second; 0 means no fade running
  };
  struct Binding {
    std::vector<Ref<SceneObject>> targets;  // one per track of the clip
    bool warned = false;                    // a missing child is reported once per clip
  };
  struct Accumulator;

  AnimationState* find(std::string_view name);
  const AnimationState* find(std::string_view name) const;
  AnimationState* find_or_warn(std::string_view name, std::string_view action);
  size_t index_of(const AnimationState& s) const;
  void start(AnimationState& s, float weight);
  void halt(AnimationState& s);
  void reserve_for(size_t index);
  void bind(size_t index);
  void step_fades(float dt);
  void step_times(float dt);
  void start_queued();
  void write_pose();

  std::vector<AnimationState> states_;
  std::vector<Fade> fades_;
  std::vector<Binding> bindings_;
  std::vector<std::string> queue_;  // a short FIFO that keeps its storage between plays
  std::string default_clip_;
  bool autoplay_pending_ = false;
  std::vector<Accumulator> scratch_;    // reused by write_pose
  std::vector<AnimationState*> ended_;  // reused by advance
};

}  // namespace pa
