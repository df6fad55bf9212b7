// What the UI hides of what is under it: an opaque item over the whole screen hides the scene
// and the items before it; one that lets anything through hides nothing.
#include "platform/gles/ui_pass.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "platform/app/runtime.h"

namespace pa::gles {
namespace {

struct Case {
  const char* what;
  Color color;
  PanelStyle style;
  bool sprite;  ///< an opaque texture
  bool whole, clear;
};

class UiCoverTest : public ::testing::TestWithParam<Case> {};

TEST_P(UiCoverTest, AFullScreenPanelHidesWhatIsUnderIt) {
  const Case& c = GetParam();
  World world;
  world.screen().width = 720;
  world.screen().height = 1280;
  install_services(world);
  SceneObject& canvas = ui_build::canvas(world, "ui");
  ui_build::label(canvas, "under", UiLayout::at({0.5f, 0.5f}, {300, 80}), "UNDER", 40,
                  Color::white());
  SceneObject& cover = ui_build::panel(canvas, "cover", UiLayout::stretch(), c.color, c.style);
  if (c.sprite) {
    cover.get_component<Image>()->sprite =
        Sprite::from_texture(textures::solid(Color::rgb8(10, 20, 30)), 1);
  }
  ui_build::label(canvas, "over", UiLayout::at({0.5f, 0.5f}, {300, 80}), "OVER", 40,
                  Color::white());
  const std::vector<UiDrawItem>& items = world.service<UiSystem>()->draw_list();
  ASSERT_EQ(items.size(), 3u);
  const UiCover got = ui_cover(items, 720, 1280);
  EXPECT_EQ(got.whole, c.whole) << c.what;
  EXPECT_EQ(got.clear, c.clear) << c.what;
  if (c.whole) {
    // The label under it never shows; the plain fill is drawn as a clear, so the label over
    // it comes next; a picture is drawn.
    EXPECT_EQ(got.first, c.clear ? 2u : 1u) << c.what;
  } else {
    EXPECT_EQ(got.first, 0u) << c.what;
  }
}

const Color kOpaque = Color::rgb8(30, 40, 50);

INSTANTIATE_TEST_SUITE_P(
    Panels, UiCoverTest,
    ::testing::Values(Case{"plain opaque fill", kOpaque, {}, false, true, true},
                      Case{"see-through fill", kOpaque.with_alpha(0.9f), {}, false, false, false},
                      Case{"rounded corners", kOpaque, {.corner_radius = 30}, false, false, false},
                      Case{"opaque border",
                           kOpaque,
                           {.border_width = 8, .border_color = Color::white()},
                           false,
                           true,
                           false},
                      Case{"see-through border",
                           kOpaque,
                           {.border_width = 8, .border_color = Color{1, 1, 1, 0.5f}},
                           false,
                           false,
                           false},
                      Case{"opaque picture", Color::white(), {}, true, true, false}));

}  // namespace
}  // namespace pa::gles
