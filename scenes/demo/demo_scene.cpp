// "demo": a tiny scene for trying the headless driver: a spinner that counts steps and frames,
// turns with the tilt and reacts to touches, the back key and a named message.
#include <string>

#include "engine/scene/inspector.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

class DemoSpinner : public Script {
 public:
  const OperationList& operations() const override {
    static const OperationList table = {op("Boost", &DemoSpinner::Boost),
                                        op("Reset", &DemoSpinner::Reset)};
    return table;
  }
  void every_step() override { ++steps; }
  void every_frame() override {
    ++frames;
    Input& input = world().input();
    speed_degrees += input.acceleration().x * 90.0f * world().time().delta_time();
    placement().rotate({0, speed_degrees * world().time().delta_time(), 0});
    for (const Touch& t : input.touches()) {
      if (t.phase == TouchPhase::began) ++touches;
    }
    if (input.key_down(Key::Escape)) world().app().request_quit();
  }
  void inspect(Inspector& in) const override {
    in.field("steps", steps);
    in.field("frames", frames);
    in.field("touches", touches);
    in.field("speed_degrees", speed_degrees);
  }
  void Boost(float amount) { speed_degrees += amount; }
  void Reset() { speed_degrees = 0; }

  int steps = 0;
  int frames = 0;
  int touches = 0;
  float speed_degrees = 45;
};

const SceneRegistration demo{
    "demo", [](World& w) {
      SceneObject& spinner = w.create_object("Spinner");
      spinner.add_component<DemoSpinner>();
      w.create_object("Child", &spinner.placement()).placement().set_local_position({0, 0, 2});
    }};

}  // namespace
}  // namespace pa
