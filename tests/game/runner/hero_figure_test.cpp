// The hero is one figure: every part seen while riding stays between the bridge's rails and on
// or above the road, through the gallop and the leans of steering.
#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "runner_fixture.h"

namespace pa::testing {
namespace {

constexpr float kRailHalfWidth = 1.6f;  // the bridge's rails stand this far either side

class HeroFigure : public RunnerTest {
 protected:
  void SetUp() override {
    RunnerTest::SetUp();
    StartRide();
  }
  struct Extent {
    float half_width = 0;  ///< furthest reach sideways from the hero's own x
    float lowest = 1e9f;   ///< lowest point, world y
  };
  /// Over every visible part of the hero's model.
  Extent Figure() {
    Extent e;
    const Placement& root = Find("Playermain").placement();
    const Vec3 at = root.position();
    for (const auto& o : world().objects()) {
      if (o->destroyed() || !o->active_in_hierarchy()) continue;
      auto* r = o->get_component<MeshRenderer>();
      if (!r || !r->visible() || !IsModelPart(*o)) continue;
      const Vec3 lo = r->mesh()->bounds_min, hi = r->mesh()->bounds_max;
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                         corner & 4 ? hi.z : lo.z};
        const Vec3 p = o->placement().transform_point(local);
        e.half_width = std::max(e.half_width, std::abs(p.x - at.x));
        e.lowest = std::min(e.lowest, p.y);
      }
    }
    return e;
  }
  static bool IsModelPart(const SceneObject& o) {
    for (const Placement* p = &o.placement(); p; p = p->parent()) {
      if (p->object().name() == "model") return true;
    }
    return false;
  }
};

TEST_F(HeroFigure, EveryPartStaysBetweenTheRailsAndOnTheRoad) {
  struct Moment {
    const char* what;
    float tilt;
  };
  for (const Moment& m :
       {Moment{"galloping", 0}, Moment{"leaning right", 0.6f}, Moment{"leaning left", -0.6f}}) {
    world().input().stage_acceleration({m.tilt, -1, 0});
    for (int sample = 0; sample < 6; ++sample) {
      Frames(7);
      const Extent e = Figure();
      EXPECT_LT(e.half_width, kRailHalfWidth) << m.what << ", sample " << sample;
      EXPECT_GT(e.lowest, -0.05f) << m.what << ": nothing below the road, sample " << sample;
    }
  }
}

}  // namespace
}  // namespace pa::testing
