#include "autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/body.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "game/tiltball/Game_man.h"
#include "platform/app/input_script.h"
#include "platform/app/run_setup.h"

namespace pa::testing {
namespace {

enum class Hold { none, left, right };

Vec2 centre_of(World& w, std::string_view button) {
  SceneObject* o = w.find(button);
  if (!o) return {};
  Rect r = o->get_component<UiRect>()->screen_rect();
  return {std::round(r.x + r.width / 2), std::round(r.y + r.height / 2)};
}

SceneObject* lift(World& w, int index) {
  std::string name = "lift" + std::to_string(index);
  return w.find(name);
}

}  // namespace

Recording record_route(const std::string& level, const std::vector<Leg>& route) {
  Recording out;
  RunOptions options;
  options.headless = true;
  options.level = level;
  PreparedRun run;
  if (!prepare_run(options, run)) return out;
  World& w = *run.world;
  const float dt = 1.0f / options.fps;
  Hold held = Hold::none;
  Vec2 at{};
  size_t leg = 0;
  float waited = 0;
  bool rolling_right = true;
  int after = -1;
  char line[160];
  for (int frame = 0; frame < 60 * 120; ++frame) {
    Hold want = Hold::none;
    SceneObject* ball = w.find("Ball");
    if (ball && leg < route.size()) {
      const Leg& l = route[leg];
      const float x = ball->placement().position().x;
      const float v = ball->get_component<Body>()->velocity().x;
      bool done = false;
      switch (l.kind) {
        case Leg::go: {
          const float desired = std::clamp(2.0f * (l.x - x), -l.speed, l.speed);
          if (v < desired - 0.25f) want = Hold::right;
          if (v > desired + 0.25f) want = Hold::left;
          done = std::fabs(l.x - x) < l.tolerance && std::fabs(v) < 0.4f;
          break;
        }
        case Leg::roll:
          if (waited == 0) rolling_right = l.x > x;
          waited += dt;
          want = rolling_right ? Hold::right : Hold::left;
          done = rolling_right ? x >= l.x : x <= l.x;
          if (done) want = Hold::none;
          break;
        case Leg::wait:
          waited += dt;
          done = waited >= l.seconds;
          break;
        case Leg::click:
          if (SceneObject* b = w.find(l.button)) {
            std::snprintf(line, sizeof line, "at %d click %s\n", frame, l.button.c_str());
            out.script += line;
            InputScript press;
            std::string error;
            press.parse(line, error);
            press.apply(w, frame, [](const std::string&) {});
            done = b != nullptr;
          }
          break;
        case Leg::lift_at: {
          SceneObject* lo = lift(w, l.lift);
          done = lo && std::fabs(lo->placement().position().z + 0.3f - l.z) < 0.02f;
          break;
        }
      }
      if (done) {
        std::snprintf(line, sizeof line, "leg %zu at frame %d: x=%.2f z=%.2f coins=%d\n", leg,
                      frame, x, ball->placement().position().z, Game_man::coinsearned);
        out.report += line;
        ++leg;
        waited = 0;
      }
    }
    // The buttons show once the level has started.
    if (!w.find("Rightbutton")) want = Hold::none;
    // One thumb on each button: touch 1 holds the left one, touch 2 the right one.
    if (want != held) {
      if (held != Hold::none) {
        const int id = held == Hold::left ? 1 : 2;
        std::snprintf(line, sizeof line, "at %d touch %d ended %.0f %.0f\n", frame, id, at.x, at.y);
        out.script += line;
        w.input().stage_touch(id, TouchPhase::ended, at);
      }
      if (want != Hold::none) {
        const int id = want == Hold::left ? 1 : 2;
        at = centre_of(w, want == Hold::right ? "Rightbutton" : "Leftbutton");
        std::snprintf(line, sizeof line, "at %d touch %d began %.0f %.0f\n", frame, id, at.x, at.y);
        out.script += line;
        w.input().stage_touch(id, TouchPhase::began, at);
      }
      held = want;
    }
    w.frame(dt);
    SceneObject* over = w.find("gameoverui");
    if (over && after < 0) after = frame + 30;
    if (after >= 0 && frame >= after) break;
    const bool clicks_on = leg < route.size() && route[leg].kind == Leg::click;
    if (w.find("gamefailedui") && !clicks_on) break;
    if (frame % 30 == 0 && ball) {
      SceneObject* l1 = lift(w, 1);
      std::snprintf(line, sizeof line, "  frame %d leg %zu: x=%.2f z=%.2f vx=%.2f lift1=%.2f\n",
                    frame, leg, ball->placement().position().x, ball->placement().position().z,
                    ball->get_component<Body>()->velocity().x,
                    l1 ? l1->placement().position().z + 0.3f : 0.0f);
      out.report += line;
    }
  }
  out.finished = after >= 0;
  out.coins = Game_man::coinsearned;
  out.total = Game_man::totalcoins;
  return out;
}

}  // namespace pa::testing
