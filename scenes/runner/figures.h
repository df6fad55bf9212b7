// The runner's figures as rounded meshes: the war-horse, the riders' bodies and heads, the
// cape and the swords. Each is made once per process (and per colour) and shared.
#pragma once

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace pa::runner::figures {

/// The horse's barrel, chest and rump in one, with its caparison in `cloth`; the rig's
/// coordinates (the body's middle at y 1.3, the chest towards +z).
MeshPtr horse_body(Color cloth);
/// A leg hanging from its hip at the origin to the hoof on the ground 1.05 below.
MeshPtr horse_leg();
/// The neck rising from its root at the origin, and the head at its top, facing +z.
MeshPtr horse_neck_and_head();
/// A tail swept back and down from its root at the origin.
MeshPtr horse_tail();
/// A mane along the neck's crest.
MeshPtr horse_mane();

/// A rider's chest and shoulders in `suit`, the belt at the hips (origin), up to y 0.7.
MeshPtr torso(Color suit);
/// A head with a helmet in `helmet`, its visor and crest, centred on the origin.
MeshPtr head(Color helmet);
/// A cape hanging from the shoulders at the origin, swept back by the ride.
MeshPtr cape(Color cloth);
/// A sword along +z from the hand at the origin: grip, guard and a tapered blade of `blade`.
MeshPtr sword(Color blade);

}  // namespace pa::runner::figures
