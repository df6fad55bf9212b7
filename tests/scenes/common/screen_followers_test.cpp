// The scene pieces every game uses: what follows the window as it turns or shrinks, and what a
// level root brings with it while it is active.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "scenes/common/canvas_fit.h"
#include "scenes/common/oriented_layout.h"
#include "scenes/common/scene_gravity.h"
#include "scenes/common/show_while_active.h"
#include "scenes/common/touch_size.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

class ScreenFollowers : public WorldTest {
 protected:
  void Turn(int width, int height) {
    world().screen().width = width;
    world().screen().height = height;
    Frames(1);
  }
  /// A canvas built switched off, as a scene builds it: its scripts start once it is shown.
  SceneObject& Canvas() {
    SceneObject& o = world().create_object("canvas");
    o.set_active(false);
    o.add_component<pa::Canvas>();
    return o;
  }
  SceneObject& Element(SceneObject& canvas, UiLayout layout) {
    SceneObject& o = world().create_object("element", &canvas.placement());
    o.add_component<UiRect>(layout);
    return o;
  }
};

TEST_F(ScreenFollowers, CanvasFitTellsOfEachTurnOnceAndKeepsTheReferenceAreaWhole) {
  SceneObject& canvas = Canvas();
  std::vector<bool> turns;
  auto& fit = canvas.add_component<CanvasFit>();
  fit.on_turn = [&](bool landscape) { turns.push_back(landscape); };
  fit.canvas = canvas.get_component<pa::Canvas>();
  canvas.set_active(true);
  Frames(3);
  Turn(1280, 720);
  Frames(3);
  Turn(720, 1280);
  EXPECT_EQ(turns, (std::vector<bool>{false, true, false}));

  // A long phone scales with its width, a landscape window with its height.
  Turn(1080, 2400);
  EXPECT_FLOAT_EQ(canvas.get_component<pa::Canvas>()->match_width_or_height, 0);
  Turn(1280, 720);
  EXPECT_FLOAT_EQ(canvas.get_component<pa::Canvas>()->match_width_or_height, 1);
}

TEST_F(ScreenFollowers, OrientedLayoutTakesTheLayoutOfTheScreenItIsOn) {
  const UiLayout portrait = UiLayout::at({0.5f, 0}, {200, 80}, {0, 100});
  const UiLayout landscape = UiLayout::at({1, 0}, {200, 80}, {-150, 60});
  SceneObject& canvas = Canvas();
  SceneObject& element = Element(canvas, portrait);
  lay_out_landscape(element, landscape);
  canvas.set_active(true);
  auto& rect = *element.get_component<UiRect>();
  EXPECT_EQ(rect.layout.anchor_min, portrait.anchor_min);
  Turn(1280, 720);
  EXPECT_EQ(rect.layout.anchor_min, landscape.anchor_min);
  EXPECT_EQ(rect.layout.anchored_position, landscape.anchored_position);
  Turn(720, 1280);
  EXPECT_EQ(rect.layout.anchored_position, portrait.anchored_position);
}

TEST_F(ScreenFollowers, TouchSizeGrowsAControlOnlyWhereItWouldBeTooSmallForAFinger) {
  SceneObject& canvas = Canvas();
  SceneObject& element = Element(canvas, UiLayout::at({0.5f, 0.5f}, {44, 44}));
  element.add_component<TouchSize>();
  canvas.set_active(true);
  auto& rect = *element.get_component<UiRect>();
  Turn(360, 640);  // half a canvas unit per pixel: 48 pixels are 96 units
  EXPECT_EQ(rect.layout.size_delta, (Vec2{96, 96}));
  Turn(1440, 2560);  // two pixels per unit: 44 units are already 88 pixels
  EXPECT_EQ(rect.layout.size_delta, (Vec2{44, 44}));
}

TEST_F(ScreenFollowers, ALevelRootBringsItsGravityAndBackdropOnlyWhileActive) {
  PhysicsWorld& physics = world().ensure_service<PhysicsWorld>();
  physics.set_gravity({0, -3, 0});
  SceneObject& backdrop = world().create_object("backdrop");
  backdrop.set_active(false);
  SceneObject& root = world().create_object("root");
  root.set_active(false);
  root.add_component<SceneGravity>().gravity = {0, 0, -14};
  root.add_component<ShowWhileActive>().shown = backdrop;

  root.set_active(true);
  Frames(1);
  EXPECT_EQ(physics.gravity(), (Vec3{0, 0, -14}));
  EXPECT_TRUE(backdrop.active_self());
  root.set_active(false);
  Frames(1);
  EXPECT_EQ(physics.gravity(), (Vec3{0, -3, 0}));
  EXPECT_FALSE(backdrop.active_self());
}

}  // namespace
}  // namespace pa::testing
