#include "platform/gles/debug_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "platform/app/runtime.h"
#include "platform/gles/object_picking.h"

namespace pa::gles {
namespace {

// One field sits at the top level and one inside a group, so the overlay's indentation can be
// checked: four spaces before phealth, six before armour.
class Gauge : public Script {
 public:
  void inspect(Inspector& in) const override {
    in.field("phealth", 75);
    in.begin_group("bars");
    in.field("armour", 0.5f);
    in.end_group();
  }
};

bool has_line(const std::vector<std::string>& lines, std::string_view needle) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(needle) != std::string::npos; });
}

class PickingTest : public ::testing::Test {
 protected:
  // The pick points below depend on these numbers. The screen is 720 by 1280, so its centre is
  // (360, 640), where the camera at z = -10 sees the hero. The panel lies around (50, 50), well
  // away from the centre, so the two targets do not overlap.
  void SetUp() override {
    world.screen().width = 720;
    world.screen().height = 1280;
    install_services(world);
    SceneObject& cam = world.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.placement().set_position({0, 0, -10});
    cam.add_component<Camera>();
    SceneObject& hero = world.create_object("Playermain");
    hero.add_component<MeshRenderer>(meshes::box(), Material());
    hero.add_component<Gauge>();
    SceneObject& canvas = ui_build::canvas(world, "homeui");
    ui_build::panel(canvas, "Storeb", UiLayout::at({0, 0}, {200, 200}), Color::white());
  }
  World world;
};

TEST_F(PickingTest, UiFirstThenTheNearestProjectedObjectWithinReach) {
  SceneObject* ui = pick_object(world, {50, 50});
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->name(), "Storeb");
  // Reach is measured in pixels from the projected position: half of kPickRadius to the side still
  // hits, and twice the radius finds nothing.
  SceneObject* hero = pick_object(world, {360 + kPickRadius * 0.5f, 640});
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name(), "Playermain");
  EXPECT_EQ(pick_object(world, {360 + kPickRadius * 2, 640}), nullptr);
}

TEST_F(PickingTest, OverlayShowsTimingsAndTheInspectorOfThePickedObject) {
  DebugOverlay overlay;
  for (int i = 0; i < 10; ++i) overlay.record_frame(0.02f);
  FrameStats stats{7, 3, 40};
  std::vector<std::string> lines = overlay.lines(world, {360, 640}, stats);
  EXPECT_TRUE(has_line(lines, "50.0 fps"));
  EXPECT_TRUE(has_line(lines, "20.00 ms"));
  EXPECT_TRUE(has_line(lines, "p95 20.0"));
  EXPECT_TRUE(has_line(lines, "scene 1.00 pinned"));
  EXPECT_TRUE(has_line(lines, "7 draw calls"));
  EXPECT_TRUE(has_line(lines, "Playermain"));
  EXPECT_TRUE(has_line(lines, "Gauge"));
  EXPECT_TRUE(has_line(lines, "    phealth: 75"));
  EXPECT_TRUE(has_line(lines, "      armour: 0.5"));
  EXPECT_TRUE(has_line(overlay.lines(world, {700, 1200}, stats), "nothing under the pointer"));
  for (const std::string& l : lines) EXPECT_LE(l.size(), DebugOverlay::kMaxLineLength);
  EXPECT_LE(lines.size(), DebugOverlay::kMaxLines);
}

TEST(FramePace, KeepsTenSecondsAndReadsTheirPercentiles) {
  FramePace pace;
  EXPECT_EQ(pace.percentile_ms(0.5f), 0);
  pace.add(0.5f);  // a hitch that leaves the window once ten seconds' frames follow
  for (size_t i = 0; i < FramePace::kFrames; ++i) pace.add(i % 10 == 0 ? 0.05f : 1.0f / 60);
  EXPECT_EQ(pace.frames(), FramePace::kFrames);
  EXPECT_NEAR(pace.percentile_ms(0.5f), 1000.0f / 60, 1e-3f);
  // One frame in ten is slow: the 95th percentile and the worst see it, the median does not.
  EXPECT_NEAR(pace.percentile_ms(0.95f), 50, 1e-3f);
  EXPECT_NEAR(pace.worst_ms(), 50, 1e-3f);
  pace.add(0.025f);
  EXPECT_NEAR(pace.recent_mean_ms(2), (25 + 1000.0f / 60) / 2, 1e-3f);
  pace.clear();
  EXPECT_EQ(pace.frames(), 0u);
}

}  // namespace
}  // namespace pa::gles
