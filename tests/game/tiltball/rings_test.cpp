// Rings and the gate: the counter opens the gate only when it reaches exactly zero, a ring counts
// once, a ring that starts magenta never counts, and a level without rings keeps its gate.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/tiltball/Ringscount.h"
#include "game/tiltball/Ringtrig.h"
#include "game/tiltball/Wintrig.h"
#include "support/world_test.h"
#include "tilt_fixture.h"

namespace pa::testing {
namespace {

class RingsTest : public WorldTest {
 protected:
  /// A finish with its floor (child 0) and gate (child 1).
  SceneObject& BuildFinish() {
    SceneObject& finish = world().create_object("Wintrigger");
    finish.add_component<Wintrig>();
    world().create_object("floor", &finish.placement());
    return world().create_object("gate", &finish.placement());
  }
  /// A ring counter with `colours.size()` rings in those colours.
  SceneObject& BuildRings(std::initializer_list<Color> colours) {
    SceneObject& counter = world().create_object("rings");
    counter.add_component<Ringscount>();
    for (Color c : colours) {
      SceneObject& ring = world().create_object("ring", &counter.placement());
      ring.add_component<MeshRenderer>(meshes::primitive(Primitive::sphere), Material(c));
      ring.add_component<Ringtrig>();
    }
    return counter;
  }
  void Pass(SceneObject& rings, int index) {
    SceneObject& ring = rings.placement().child(index)->object();
    Collider& any = ring.add_component<SphereCollider>();
    ring.get_component<Ringtrig>()->on_trigger_entry(any);
  }
};

constexpr Color kBlue{0, 0.5f, 1, 1};

TEST_F(RingsTest, ACounterWithoutRingsOpensTheGateInTheFirstFrame) {
  BuildRings({});  // built before the finish, as in the level scene
  SceneObject& gate = BuildFinish();
  Frames(1);
  EXPECT_FALSE(gate.active_self());
}

TEST_F(RingsTest, TheGateOpensWhenTheLastRingIsPassedAndEachRingCountsOnce) {
  SceneObject& rings = BuildRings({kBlue, kBlue});
  SceneObject& gate = BuildFinish();
  Frames(1);
  Pass(rings, 0);
  Pass(rings, 0);  // entered again, or by a second collider: already magenta
  Frames(1);
  EXPECT_EQ(Ringscount::countrings, 1);
  EXPECT_TRUE(gate.active_self());
  Pass(rings, 1);
  Frames(1);
  EXPECT_EQ(Ringscount::countrings, 0);
  EXPECT_FALSE(gate.active_self());
  EXPECT_EQ(rings.placement().child(1)->object().get_component<MeshRenderer>()->material().color(),
            Ringtrig::kPassed);
}

TEST_F(RingsTest, ACountBelowZeroOrAMagentaRingKeepsTheGateShut) {
  SceneObject& rings = BuildRings({kBlue, Ringtrig::kPassed});
  SceneObject& gate = BuildFinish();
  Frames(1);
  Pass(rings, 1);  // starts magenta: never counted
  Pass(rings, 0);
  Frames(1);
  EXPECT_EQ(Ringscount::countrings, 1);
  EXPECT_TRUE(gate.active_self());
  Ringscount::countrings = -1;
  Frames(5);
  EXPECT_TRUE(gate.active_self());
}

TEST_F(RingsTest, WithoutARingCounterTheGateStays) {
  SceneObject& gate = BuildFinish();
  Frames(10);
  EXPECT_TRUE(gate.active_self());
}

// In play the player sees how many rings keep the gate shut, and nothing of rings on a level
// that has none.
class RingsLabelTest : public TiltTest {};

TEST_F(RingsLabelTest, CountsTheRingsLeftUntilTheGateOpens) {
  Open("1-5");
  Frames(2);
  const Text& label = *Find("ringstext").get_component<Text>();
  EXPECT_TRUE(Shown("ringsui"));
  EXPECT_EQ(label.text, "3 left");
  const Placement& rings = world().find_first<Ringscount>()->placement();
  for (const char* shown : {"2 left", "1 left", "GATE OPEN"}) {
    const int next = 3 - Ringscount::countrings;
    rings.child(next)->object().get_component<Ringtrig>()->on_trigger_entry(
        *Ball().get_component<Collider>());
    Frames(1);
    EXPECT_EQ(label.text, shown);
  }
  Open("1-1");
  Frames(2);
  EXPECT_FALSE(Shown("ringsui"));
}

}  // namespace
}  // namespace pa::testing
