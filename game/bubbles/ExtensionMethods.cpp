#include "game/bubbles/ExtensionMethods.h"

namespace bubbles {

void ExtensionMethods::SetX(pa::Placement& trans, float x) {
  pa::Vec3 p = trans.position();
  p.x = x;
  trans.set_position(p);
}

void ExtensionMethods::MoveBy(pa::Placement& trans, float dx, float dy, float dz) {
  MoveBy(trans, pa::Vec3{dx, dy, dz});
}

void ExtensionMethods::MoveBy(pa::Placement& trans, pa::Vec3 dv) {
  trans.set_position(trans.position() + dv);
}

void ExtensionMethods::MoveBy(pa::Placement& trans, pa::Vec2 dv) { MoveBy(trans, dv.x, dv.y, 0); }

}  // namespace bubbles
