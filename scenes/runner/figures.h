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
/// A leg folded at the knee, the hoof turned up behind: the fallen horse's.
MeshPtr horse_leg_folded();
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

/// The melee enemy's hunched body in `skin` of `cloth`, its hips at the origin (up to y 1.8 of
/// its own figure, set on its feet), with spiked shoulder pads.
MeshPtr brute_body(Color cloth);
/// The brute's head with two curved horns, centred on the origin.
MeshPtr brute_head();
/// A knobbed club along +z from the grip at the origin.
MeshPtr club();
/// Two curved horns for a rider's helmet, centred on the origin.
MeshPtr helmet_horns();
/// A spiked ball.
MeshPtr mace();
/// A dirt bike's frame, tank, seat, fork, bars and exhaust in `paint`, wheels apart.
MeshPtr bike_frame(Color paint);
/// The snow monster's body, chest and head with coal eyes and a frown.
MeshPtr snow_monster();
/// The monster's hammer along +x from the shoulder: the handle and its banded head.
MeshPtr hammer();
/// A car's body, its paint from the texture its colour script gives it.
MeshPtr car_body();
/// A car's cabin with its windows, bumpers and lights.
MeshPtr car_cabin();

}  // namespace pa::runner::figures
