// How a fall into the river looks: a splash where the hero meets the water; as the chase camera
// follows him down, a veil of foam over the lens while it passes the road's end and the surface
// (so the screen never shows the asphalt from up close or the inside of the road), then the
// river's depths in a murk that darkens as it goes down, with bubbles streaming past the lens and
// rising from the sinking hero. The depths' channel walls repeat downwards, moved by whole
// lengths to stay about the camera, however far the fall goes. It only draws: the fall itself is
// the hero's and the camera's own.
#pragma once

#include "engine/core/math.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"
#include "engine/ui/graphics.h"

namespace pa {

class Riverlook : public Script {
 public:
  Ref<SceneObject> hero;     ///< the hero root, whose plunge makes the splash
  Ref<SceneObject> splash;   ///< a particle system burst at the water's surface
  Ref<SceneObject> bubbles;  ///< a particle system about the camera, streaming past under water
  Ref<SceneObject> trail;    ///< a particle system kept at the sinking hero
  Ref<Image> veil;           ///< foam over the whole screen, faded in and out by height
  /// Screen heights the veil's foam repeats in.
  float veil_tiles = 1.3f;
  /// The river's depths (shown only while the camera is under), and in them the channel's
  /// repeating lengths, each `channel_length` tall, the first one's top at `channel_top`.
  Ref<SceneObject> depths, channel;
  float channel_length = 30;
  float channel_top = -9;
  float bubble_rate = 70;
  float trail_rate = 45;
  float surface = -0.55f;  ///< the water's height
  /// The camera's height over the water below which it sees the depths: the road's height,
  /// where the veil hides everything.
  float murk_above = 0.55f;
  /// The veil covers the lens from `veil_full` down to `veil_clear` (camera heights), fading in
  /// over `veil_fade` above that and out over as much below.
  float veil_full = 1.9f, veil_clear = -0.8f, veil_fade = 0.8f;
  Color murk = Color::rgb8(38, 100, 128);
  /// The murk's colour `deep_below` units under the surface, and on down.
  Color deep_murk = Color::rgb8(16, 46, 72);
  float deep_below = 100;
  /// Under water the view fades into the murk between these distances.
  float murk_start = 4, murk_end = 48;
  int splash_count = 60;

  void inspect(Inspector& in) const override;
  void after_every_frame() override;

  /// How much of the veil shows at a camera height (0 none, 1 all).
  float veil_cover(float height) const;

 private:
  void dive(bool under);
  void follow_down(float height);

  bool under_ = false;
  bool hero_above_ = true;
  Fog fog_above_;
  Color background_above_;
};

}  // namespace pa
