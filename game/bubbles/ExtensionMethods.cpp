/*
 * Each helper reads the world position, changes the copy and writes it back; the float and Vec2
 * forms of MoveBy end in the Vec3 one.
 */
#include "game/bubbles/ExtensionMethods.h"

namespace pa {

void ExtensionMethods::SetX(Placement& trans, float x) {
  Vec3 p = trans.position();
  p.x = x;
  trans.set_position(p);
}

void ExtensionMethods::MoveBy(Placement& trans, float dx, float dy, float dz) {
  MoveBy(trans, Vec3{dx, dy, dz});
}

void ExtensionMethods::MoveBy(Placement& trans, Vec3 dv) {
  trans.set_position(trans.position() + dv);
}

void ExtensionMethods::MoveBy(Placement& trans, Vec2 dv) { MoveBy(trans, dv.x, dv.y, 0); }

}  // namespace pa
