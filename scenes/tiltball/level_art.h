// The look of the tilt-ball levels: platforms of earth under a bevelled lip of grass (or sand),
// spinning coins, glowing rings, the finish flag and the gate with its lamps, and the ball's
// pointer. Meshes and textures are made once per process and shared.
#pragma once

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "scenes/tiltball/level_data.h"

namespace pa::tiltball::art {

/// The ground's face towards the camera, `length` by `thickness`, bevelled, its texture
/// coordinates in world units (one texture repeat every two units).
MeshPtr ground_block(float length, float thickness);
/// The lip along a platform's top edge: a rounded strip `length` long with a scalloped fringe
/// hanging over the face.
MeshPtr ground_lip(float length);
/// Earth (or canyon rock) for the faces, tiling.
TexturePtr ground_texture(Look look);
/// A coin standing on its edge in the level plane, its face towards the camera.
MeshPtr coin();
/// Turns a coin's child "face" once a second about the level's up (z), looping.
std::shared_ptr<const AnimationClip> coin_spin();
/// A soft glow disc facing the camera (y), fading to its rim.
MeshPtr glow_disc();
/// The finish flag's pole with its knob and a chequered cloth, standing along +z.
MeshPtr finish_flag();
/// The gate's frame: two posts and a lintel round an opening `height` tall along z.
MeshPtr gate_frame(float height);
/// A gate bar, a round steel rod `length` long along z.
MeshPtr gate_bar(float length);
/// A lamp bulb on the gate's lintel.
MeshPtr lamp();
/// The ball's pointer: an arrow along its local +y.
MeshPtr pointer();

}  // namespace pa::tiltball::art
