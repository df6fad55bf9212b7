// The skies behind the tilt-ball levels, one per look: a sky in its gradient, a far skyline in
// its haze and a nearer skyline in front of it, each drifting at its own rate as the camera
// moves (`Parallax`), so the backdrop has depth. The skylines repeat seamlessly across; all
// three are meshes coloured by their vertices, cheap to fill however much of the screen they
// cover.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "scenes/tiltball/level_data.h"

namespace pa::tiltball {

namespace art {
/// The sky of a look: the lower part of a unit square facing the camera, from its low colour at
/// the foot to its top colour, which is the camera's clear colour above it.
MeshPtr sky(Look look);
Color sky_top(Look look);
/// A skyline of a look, `layer` 0 far and 1 near: three periods of it across, centred, a period
/// one unit wide; its foot at y 0, its crests up to about half a unit.
MeshPtr skyline(Look look, int layer);
}  // namespace art

/// Keeps a skyline layer, a child of the camera, at the foot of its view, scaled by the view's
/// height (and a little by its width), sunk by `foot` of that scale below the view's lower edge,
/// and slides it across by the camera's x, `rate` of its width per world unit: the nearer a
/// layer, the higher its rate.
class Parallax : public Script {
 public:
  Ref<Camera> camera;
  float rate = 0.004f;
  float foot = 0.2f;

  void every_frame() override;
};

}  // namespace pa::tiltball
