/*
 * Prints the ball's position, velocity, jump flag and coins every 20 frames of a 400-frame run of
 * 1-1, with the right button held from frame 60 to 200; it compares no values itself.
 */
#include <cstdio>
#include "tilt_fixture.h"
#include "engine/physics/body.h"

namespace pa::testing {
TEST_F(TiltTest, Explore) {
  Open("1-1");
  for (int f = 0; f < 400; ++f) {
    if (f == 60) world().send_message(Find("Rightbutton"), "Rightbuttondown");
    if (f == 200) world().send_message(Find("Rightbutton"), "Rightbuttonup");
    Frames(1);
    if (f % 20 == 0) {
      Vec3 p = Ball().placement().position();
      Vec3 v = Ball().get_component<Body>()->velocity();
      std::printf("f=%d pos=(%.2f %.2f %.2f) v=(%.2f %.2f %.2f) canjump=%d coins=%d\n", f, p.x, p.y, p.z, v.x, v.y, v.z,
                  Control().canjump, Game_man::coinsearned);
    }
  }
}
}  // namespace pa::testing
