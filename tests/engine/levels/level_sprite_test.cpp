// Package sprites: their state as the UI draws it, animations on game time, and the listing of
// the sprites below an object.
#include "engine/levels/level_sprite.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

namespace pa {
namespace {

constexpr float kFrame = 1.0f / 60;

// A finish-screen-like display: a star display with three stars, one nested deeper, and a text.
class LevelSprites : public ::testing::Test {
 protected:
  LevelSprites()
      : canvas(ui_build::canvas(world, "canvas")),
        root(ui_build::group(canvas, "root", UiLayout::stretch())),
        display(add_level_sprite(root, "display", UiLayout::at({0.5f, 0.5f}, {300, 100}),
                                 Color::white())),
        star0(add_level_sprite(display.object(), "star0", UiLayout::at({0.5f, 0.5f}, {40, 40}),
                               Color::white())),
        holder(ui_build::group(display.object(), "holder", UiLayout::stretch())),
        star1(add_level_sprite(holder, "star1", UiLayout::at({0.5f, 0.5f}, {40, 40}),
                               Color::white())),
        star2(add_level_sprite(display.object(), "star2", UiLayout::at({0.5f, 0.5f}, {40, 40}),
                               Color::white())),
        title(add_level_text_sprite(root, "title", UiLayout::at({0.5f, 1}, {400, 60}), "1-1", 40)) {
    world.frame(kFrame);  // hooks of the new objects run
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.frame(kFrame);
  }
  const UiDrawItem* drawn(const LevelSprite& s) {
    for (const UiDrawItem& item : ui().draw_list()) {
      if (&item.graphic->object() == &s.object()) return &item;
    }
    return nullptr;
  }

  World world;
  SceneObject& canvas;
  SceneObject& root;
  LevelSprite& display;
  LevelSprite& star0;
  SceneObject& holder;
  LevelSprite& star1;
  LevelSprite& star2;
  LevelTextSprite& title;
};

TEST_F(LevelSprites, SpritesBelowAnObjectComeDepthFirstInChildOrder) {
  holder.set_active(false);
  std::vector<LevelSprite*> below = sprites_below(display.object());
  EXPECT_EQ(below, (std::vector<LevelSprite*>{&star0, &star1, &star2})) << "hidden ones count";
  EXPECT_EQ(sprites_below(root).size(), 5u);
  EXPECT_TRUE(sprites_below(star0.object()).empty());
}

TEST_F(LevelSprites, TintVisibilityAndTextAreWhatTheUiDraws) {
  title.set_tint({1, 0, 0, 0.5f});
  title.set_text("LEVEL 2");
  ASSERT_TRUE(drawn(title));
  EXPECT_EQ(drawn(title)->color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(title.text(), "LEVEL 2");

  display.set_visible(false);
  EXPECT_FALSE(display.visible());
  EXPECT_EQ(drawn(display), nullptr);
  EXPECT_NE(drawn(star0), nullptr) << "hiding a sprite leaves the sprites below it shown";
}

TEST_F(LevelSprites, InputEventsNoneLetsTouchesThroughUntilAFlagIsSetAgain) {
  // The stars lie on one another: star2 is on top, star1 just below it.
  Vec2 centre = star2.object().get_component<UiRect>()->screen_rect().center();
  EXPECT_EQ(&ui().hit_test(centre)->object(), &star2.object());
  star2.set_input_events(InputEvents::none);
  EXPECT_EQ(&ui().hit_test(centre)->object(), &star1.object());
  star2.set_input_events(InputEvents::click | InputEvents::touch);
  EXPECT_EQ(&ui().hit_test(centre)->object(), &star2.object());
  // A text lets touches through on its own, and a flag does not change that, also when the
  // flags are set as the sprite is built, before its hooks have run.
  title.set_input_events(InputEvents::all);
  EXPECT_FALSE(title.graphic()->raycast_target);
  LevelTextSprite& fresh =
      add_level_text_sprite(root, "fresh", UiLayout::at({0.5f, 0.5f}, {100, 40}), "new", 20);
  fresh.set_input_events(InputEvents::none);
  fresh.set_input_events(InputEvents::hover);
  world.frame(kFrame);
  EXPECT_FALSE(fresh.graphic()->raycast_target);
}

TEST_F(LevelSprites, AnimationsRunOnGameTimeAndHoldWhilePaused) {
  Rect start = drawn(star0)->rect;
  star0.animate_move({-150, 700, 0}, 1);
  star0.animate_rotate({0, 0, 90}, 1);
  star0.animate_color({1, 1, 1, 0}, 1);
  frames(30);
  EXPECT_NEAR(star0.position().x, -75, 0.5f);
  EXPECT_NEAR(star0.position().y, 350, 0.5f);
  EXPECT_NEAR(star0.tint().a, 0.5f, 0.01f);
  EXPECT_NEAR(star0.euler_angles().z, 45, 0.5f);

  world.time().set_time_scale(0);
  Vec3 held = star0.position();
  frames(60);
  EXPECT_EQ(star0.position(), held);
  EXPECT_NEAR(star0.tint().a, 0.5f, 0.01f);

  world.time().set_time_scale(1);
  frames(31);
  EXPECT_EQ(star0.position(), (Vec3{-150, 700, 0}));
  EXPECT_EQ(star0.tint(), (Color{1, 1, 1, 0}));
  EXPECT_NEAR(star0.euler_angles().z, 90, 0.01f);
  EXPECT_EQ(tween::count(star0.object()), 0);

  // The UI draws the sprite moved by its position (canvas units, here one per pixel) and
  // turned by its rotation: its x axis now points up the screen.
  const UiDrawItem* item = drawn(star0);
  ASSERT_TRUE(item);
  EXPECT_NEAR(item->rect.x - start.x, -150 * item->scale, 0.01f);
  EXPECT_NEAR(item->rect.y - start.y, 700 * item->scale, 0.01f);
  EXPECT_NEAR(item->turn.x, 0, 1e-4f);
  EXPECT_NEAR(item->turn.y, 1, 1e-4f);
}

TEST_F(LevelSprites, EasingShapesTheWayAndZeroDurationJumpsAtTheNextFrame) {
  star1.animate_move({0, 100, 0}, 1, EaseType::ease_in_sine);
  star2.animate_color({1, 1, 1, 0}, 0);
  frames(30);
  EXPECT_NEAR(star1.position().y, 100 * ease(EaseType::ease_in_sine, 0.5f), 0.5f);
  EXPECT_EQ(star2.tint().a, 0);
}

// The value tween the finish animation starts on a sprite's object reaches its tint handler.
TEST_F(LevelSprites, AValueTweenDrivesTheTintThroughOnTintChange) {
  tween::value_to(display.object(), {.from = display.tint(),
                                     .to = {1, 1, 1, 0},
                                     .time = 0.5f,
                                     .delay = 1,
                                     .easetype = EaseType::ease_in_quint,
                                     .onupdate = "OnTintChange"});
  frames(59);
  EXPECT_EQ(display.tint(), Color::white()) << "still waiting for its delay";
  frames(32);
  EXPECT_EQ(display.tint(), (Color{1, 1, 1, 0}));
}

}  // namespace
}  // namespace pa
