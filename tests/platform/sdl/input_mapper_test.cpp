/*
 * Drives an InputMapper with hand-built SDL events and reads the result from the engine's Input.
 * feed() lets the mapper stage an event, and the checks see touches, keys and tilt only after
 * sample() has moved Input on by a frame. The mapper keeps state between events, such as which
 * finger owns which id and which steering keys are held, so the order of the feeds matters.
 */
#include "platform/sdl/input_mapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input/input.h"

namespace pa {
namespace {

SDL_Event mouse_button(Uint32 type, int x, int y, Uint32 which = 0,
                       Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window from its top left, not in points: (0.25,
// 0.25) on the 800 × 600 surface becomes (200, 450).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.repeat = repeat;
  return e;
}

class InputMapperTest : public ::testing::Test {
 protected:
  // A 400×300 point window drawn at twice the pixels, as on a high-DPI screen.
  void SetUp() override { mapper.set_surface(400, 300, 800, 600); }
  void feed(const SDL_Event& e) { mapper.handle(e, input); }
  void sample() { input.sample(); }

  InputMapper mapper;
  Input input;
};

TEST_F(InputMapperTest, MouseIsTouchZeroInDrawablePixelsFromTheBottomLeft) {
  feed(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 50));
  sample();
  ASSERT_EQ(input.touch_count(), 1);
  EXPECT_EQ(input.touch(0).id, 0);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::began);
  // Points are doubled and y is flipped against the 600 pixel height: 100 * 2 = 200 and 600 - 50 *
  // 2 = 500.
  EXPECT_EQ(input.touch(0).position, (Vec2{200, 500}));

  feed(mouse_motion(110, 60));
  sample();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::moved);
  EXPECT_EQ(input.touch(0).position, (Vec2{220, 480}));
  // Moving down the window lowers y: 480 - 500 = -20.
  EXPECT_EQ(input.touch(0).delta, (Vec2{20, -20}));

  feed(mouse_button(SDL_MOUSEBUTTONUP, 110, 60));
  sample();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::ended);
  // An ended touch is reported for one frame and is gone at the next sample.
  sample();
  EXPECT_EQ(input.touch_count(), 0);
}

TEST_F(InputMapperTest, AClickOrTapWithinOneFrameBeginsAndThenEnds) {
  const std::vector<std::pair<SDL_Event, SDL_Event>> presses = {
      {mouse_button(SDL_MOUSEBUTTONDOWN, 100, 50), mouse_button(SDL_MOUSEBUTTONUP, 100, 50)},
      {finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERUP, 7, 0.5f, 0.5f)},
  };
  for (const auto& [down, up] : presses) {
    // Both events arrive before a single sample. The press must still be seen, so the first frame
    // shows began and the end is held over to the second.
    feed(down);
    feed(up);
    sample();
    ASSERT_EQ(input.touch_count(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::began);
    sample();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::ended);
    sample();
    EXPECT_EQ(input.touch_count(), 0);
  }
}

TEST_F(InputMapperTest, HoverRightButtonAndTouchSynthesisedMouseMakeNoTouch) {
  feed(mouse_motion(10, 10));
  feed(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  // SDL can also send mouse events for a finger, marked with SDL_TOUCH_MOUSEID. Counting them
  // would turn one finger into two touches.
  feed(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  sample();
  EXPECT_EQ(input.touch_count(), 0);
  EXPECT_EQ(mapper.pointer(), (Vec2{20, 580}));  // hovering still moves the pointer
}

TEST_F(InputMapperTest, FingersGetFreeIdsBesideTheMouseAndKeepThemWhileDown) {
  // The held mouse takes id 0, so the fingers below start at 1.
  feed(mouse_button(SDL_MOUSEBUTTONDOWN, 0, 0));
  feed(finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  feed(finger(SDL_FINGERDOWN, 99, 0.5f, 0.5f));
  sample();
  ASSERT_EQ(input.touch_count(), 3);
  EXPECT_EQ(input.touch(1).id, 1);
  EXPECT_EQ(input.touch(1).position, (Vec2{200, 450}));
  EXPECT_EQ(input.touch(2).id, 2);

  feed(finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  feed(finger(SDL_FINGERMOTION, 99, 0.75f, 0.5f));
  feed(finger(SDL_FINGERMOTION, 12345, 0.1f, 0.1f));  // went down before we listened
  sample();
  EXPECT_EQ(input.touch(1).phase, TouchPhase::ended);
  EXPECT_EQ(input.touch(2).phase, TouchPhase::moved);
  EXPECT_EQ(input.touch(2).position, (Vec2{600, 300}));
  // The lifted finger is still listed for its ended frame, and the unknown finger adds nothing, so
  // the count stays at three.
  EXPECT_EQ(input.touch_count(), 3);

  feed(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));  // takes the freed id
  sample();
  // The new touch is looked up at the end of the list, since a reused id does not tell its index.
  EXPECT_EQ(input.touch(input.touch_count() - 1).id, 1);
}

TEST_F(InputMapperTest, KeysMapToEngineKeysAndRepeatsAreIgnored) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  const Case cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
                        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
                        {SDLK_a, Key::A},           {SDLK_d, Key::D}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    // A new Input for each case keeps one key's state out of the next; two of the codes map to the
    // same Escape.
    Input fresh;
    mapper.handle(key(SDL_KEYDOWN, c.code), fresh);
    fresh.sample();
    EXPECT_TRUE(fresh.key_down(c.key));
    EXPECT_TRUE(fresh.key_held(c.key));
    // key_down marks only the frame of the press, so a repeat from a held key must not raise it
    // again.
    mapper.handle(key(SDL_KEYDOWN, c.code, 1), fresh);
    fresh.sample();
    EXPECT_FALSE(fresh.key_down(c.key));
    mapper.handle(key(SDL_KEYUP, c.code), fresh);
    fresh.sample();
    EXPECT_FALSE(fresh.key_held(c.key));
    mapper.release_all(fresh);
  }
}

TEST_F(InputMapperTest, HeldSteeringKeysTiltUntilReleased) {
  // With no steering key held, the tilt is plain gravity, straight down.
  mapper.stage_tilt(0.016f, input);
  sample();
  EXPECT_EQ(input.acceleration(), (Vec3{0, -1, 0}));

  feed(key(SDL_KEYDOWN, SDLK_d));
  // One second of steps gives the lean time to reach 0.5.
  for (int i = 0; i < 60; ++i) mapper.stage_tilt(1.0f / 60, input);
  sample();
  EXPECT_NEAR(input.acceleration().x, 0.5f, 1e-3f);

  // A and Left together lean left; letting go of D alone keeps the left lean.
  feed(key(SDL_KEYDOWN, SDLK_LEFT));
  feed(key(SDL_KEYUP, SDLK_d));
  for (int i = 0; i < 60; ++i) mapper.stage_tilt(1.0f / 60, input);
  sample();
  EXPECT_NEAR(input.acceleration().x, -0.5f, 1e-3f);

  // Left is still held here. If release_all kept it, the lean would stay at -0.5 instead of
  // returning to rest.
  mapper.release_all(input);
  for (int i = 0; i < 120; ++i) mapper.stage_tilt(1.0f / 60, input);
  sample();
  EXPECT_EQ(input.acceleration(), (Vec3{0, -1, 0}));
  EXPECT_FALSE(input.key_held(Key::Left));
}

TEST_F(InputMapperTest, ReleaseAllCancelsAHeldMouseSoItsReleaseIsNotAnotherTouch) {
  feed(mouse_button(SDL_MOUSEBUTTONDOWN, 10, 10));
  sample();
  mapper.release_all(input);
  sample();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::canceled);
  // The button is still physically down after the cancel, so its motion and release arrive late
  // and must not start or end a touch.
  feed(mouse_motion(20, 20));
  feed(mouse_button(SDL_MOUSEBUTTONUP, 20, 20));
  sample();
  EXPECT_EQ(input.touch_count(), 0);
}

}  // namespace
}  // namespace pa
