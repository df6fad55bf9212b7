/*
 * Once a frame the aim line is walked again from the manager's shooting angle and the dots are
 * laid along it. An empty path doubles as the hidden state: a dot without a point on the path is
 * switched off. Path does the same walk for a given angle and leaves the dots alone.
 */
#include "game/bubbles/AimGuide.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace pa {

std::vector<Vec3> AimGuide::Path(float degrees, size_t most) const {
  std::vector<Vec3> path;
  FillPath(degrees, most, path);
  return path;
}

void AimGuide::FillPath(float degrees, size_t most, std::vector<Vec3>& path) const {
  path.clear();
  if (!manager) return;
  const LBRect& board = manager->boundRect();
  // Inset by a radius because the path follows the bubble's centre, not its edge.
  const float left = board.left() + G::radius, right = board.right() - G::radius;
  const float top = board.top() - G::radius;
  Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  // From the cannon's muzzle, not from under the shooter bubble.
  Vec3 p = BubbleManager::GetShooterPosition() + Vec3{d.x, d.y, 0} * (2 * G::radius - spacing);
  // The start is one spacing short of 2 * G::radius because the loop steps before it stores.
  int rebounds = 0;
  while (path.size() < most) {
    p = p + Vec3{d.x * spacing, d.y * spacing, 0};
    if (p.x < left || p.x > right) {
      if (++rebounds > 1) break;
      const float wall = p.x < left ? left : right;
      // Mirrors the overshoot: with the wall at 100, a step to 110 comes back to 90.
      p.x = 2 * wall - p.x;
      d.x = -d.x;
    }
    // Tested after the mirroring, so a rebound is checked at its final position.
    if (p.y > top || manager->IsCollidingOthers(p, manager->collisionEpsilon)) break;
    path.push_back(p);
  }
}

void AimGuide::after_every_frame() {
  const Input& input = world().input();
  bool shown = manager && manager->aiming() && input.touch_count() > 0;
  if (shown) {
    const Touch& touch = input.touch(0);
    shown = (touch.phase == TouchPhase::began || touch.phase == TouchPhase::moved ||
             touch.phase == TouchPhase::stationary) &&
            !ui().is_over_ui(touch.position);
  }
  _path.clear();
  if (shown) FillPath(manager->shootingAngle(), dots.size(), _path);
  for (size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i]) continue;
    SceneObject& dot = dots[i]->object();
    dot.set_active(i < _path.size());
    if (i >= _path.size()) continue;
    dot.placement().set_position({_path[i].x, _path[i].y, -0.5f});
    // Fading with distance, so the near part of the line reads first.
    dots[i]->color.a = 0.95f - 0.6f * static_cast<float>(i) / static_cast<float>(dots.size());
  }
}

}  // namespace pa
