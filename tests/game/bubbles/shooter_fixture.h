// A fresh world running the "bubbles" scene on a level text of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "support/app_world.h"

#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/bubbles/BubbleManager.h"
#include "game/bubbles/Levels.h"
#include "game/bubbles/Misc.h"

namespace pa::testing {

/// One level: up to ten rows from the top, the rest empty, then its separator.
inline std::string level(std::initializer_list<const char*> rows) {
  std::string text;
  int n = 0;
  for (const char* r : rows) {
    text += std::string(r) + "\n";
    ++n;
  }
  for (; n < G::rowsInData; ++n) text += "\n";
  return text + "--\n";
}

class ShooterTest : public ::testing::Test {
 protected:
  void TearDown() override {
    world.reset();
    resources::remove_override("leveldata");
  }

  /// Builds the scene on `levels` (the packed file when empty) and runs its first frame.
  void start(const std::string& levels = {}, uint64_t seed = 1) {
    if (!levels.empty()) resources::set_override("leveldata", levels);
    world = app_world(seed);
    ASSERT_TRUE(world->load_scene_now("bubbles"));
    frame();
    manager = world->find("BubbleManager")->get_component<BubbleManager>();
    ASSERT_NE(manager, nullptr);
  }
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) world->frame(1.0f / 60);
  }
  BubbleGrid& grid() { return *manager->grid(); }
  Levels& levels() { return *Levels::Instance(); }
  Vec3 centre(Index cell) { return Misc::IndexToPosition(manager->boundRect(), cell, -1); }
  /// Parks the current shooter, as the colour given, in a cell.
  void park(Index cell, Bubble::Type type) {
    manager->shooter()->type = type;
    const Vec3 at = centre(cell);
    manager->ParkBubble({at.x, at.y});
  }
  /// A bubble put straight into the store.
  Bubble* put(Index cell, Bubble::Type type) {
    Bubble* b = manager->GetOneBubbleAtPosition(centre(cell), type);
    grid().Set(cell, b);
    return b;
  }
  /// Screen pixel of a world point through the main camera.
  Vec2 screen_of(Vec3 w) {
    const Vec3 s = Camera::main()->world_to_screen_point(w);
    return {s.x, s.y};
  }
  /// Aims with a touch at `degrees` from the shooter (began, then lifted away next frame).
  void aim(float degrees) {
    const float a = degrees * kDegToRad;
    const Vec3 at =
        BubbleManager::GetShooterPosition() + Vec3{300 * std::cos(a), 300 * std::sin(a), 0};
    manager->HandleTouchMoved({screen_of(at).x, screen_of(at).y});
  }
  /// Fires and runs frames until the bubble has parked (or a level was started).
  int fly(int max_frames = 240) {
    manager->StartFire();
    int frames = 0;
    while (manager->fired() && frames < max_frames) {
      frame();
      ++frames;
    }
    return frames;
  }
  int objects_named(const std::string& name) const {
    int n = 0;
    for (const auto& o : world->objects())
      if (!o->destroyed() && o->name() == name) ++n;
    return n;
  }

  std::unique_ptr<World> world;
  BubbleManager* manager = nullptr;
};

}  // namespace pa::testing
