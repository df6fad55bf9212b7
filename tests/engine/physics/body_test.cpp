// Body motion: force modes, drag, gravity and kinematic switches, frozen rotation, settings
// that are out of range, and what a body shows to state dumps.
#include "engine/core/log.h"
#include "engine/scene/inspector.h"
#include "physics_fixture.h"

namespace pa {
namespace {

using testing::PhysicsTest;
constexpr float kStep = GameTime::kStep;

// One row of the force mode table. visible_before_step says whether add_force changes the velocity
// at once or the push waits for the next step.
struct ForceCase {
  ForceMode mode;
  Vec3 expected_velocity;  // after one step, for a 2 kg body pushed with (4, 0, 0)
  bool visible_before_step;
  // GoogleTest finds this by argument lookup and uses it to show a failing case by its mode number
  // instead of raw bytes.
  friend void PrintTo(const ForceCase& c, std::ostream* os) { *os << static_cast<int>(c.mode); }
};

class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeTheVelocityAsTheModeSays) {
  SceneObject& o = ball("ball", {0, 0, 0});
  Body& body = *o.get_component<Body>();
  // A mass other than 1 is needed to tell the modes apart: with 1, force would match acceleration
  // and impulse would match velocity_change.
  body.set_mass(2);
  body.set_use_gravity(false);
  body.set_angular_drag(0);
  body.add_force({4, 0, 0}, GetParam().mode);
  EXPECT_EQ(body.velocity().x != 0, GetParam().visible_before_step);
  steps(1);
  EXPECT_NEAR(body.velocity().x, GetParam().expected_velocity.x, 1e-5f);
  steps(1);  // a continuous force lasts one step; the body then coasts
  EXPECT_NEAR(body.velocity().x, GetParam().expected_velocity.x, 1e-5f);
}

// Force and impulse are divided by the mass, acceleration and velocity_change are not. Force and
// acceleration are also scaled by the step length, as they act over time. So a push of 4 on 2 kg
// gives 2 as an impulse, 4 as a velocity change, and those same numbers times kStep for the
// continuous modes.
INSTANTIATE_TEST_SUITE_P(
    Physics, ForceModes,
    ::testing::Values(ForceCase{ForceMode::force, {4 / 2.0f * kStep, 0, 0}, false},
                      ForceCase{ForceMode::acceleration, {4 * kStep, 0, 0}, false},
                      ForceCase{ForceMode::impulse, {4 / 2.0f, 0, 0}, true},
                      ForceCase{ForceMode::velocity_change, {4, 0, 0}, true}));

TEST_F(PhysicsTest, DragSlowsEachStepAndGravityPullsOnlyWhenSwitchedOn) {
  SceneObject& o = ball("ball", {0, 0, 0});
  Body& body = *o.get_component<Body>();
  body.set_drag(5);
  body.set_use_gravity(false);
  body.set_velocity({10, 0, 0});
  steps(1);
  // Drag divides the velocity by 1 + drag * step rather than subtracting from it, so even a large
  // drag cannot turn the motion around.
  EXPECT_NEAR(body.velocity().x, 10 / (1 + 5 * kStep), 1e-4f);
  EXPECT_EQ(body.velocity().y, 0.0f);

  // Drag has to be off here, or the ten equal gains from gravity would not add up to the plain
  // product checked below.
  body.set_drag(0);
  body.set_use_gravity(true);
  steps(10);
  EXPECT_NEAR(body.velocity().y, -9.81f * kStep * 10, 1e-3f);
}

TEST_F(PhysicsTest, KinematicBodiesFollowTheirPlacementAndIgnoreForces) {
  SceneObject& o = ball("lift", {0, 0, 0}, 0.5f, true);
  Body& body = *o.get_component<Body>();
  // On a dynamic body this mode would show in the velocity at once, so it is a strict check that a
  // kinematic one takes no push.
  body.add_force({100, 0, 0}, ForceMode::velocity_change);
  steps(10);
  EXPECT_EQ(o.placement().position(), (Vec3{0, 0, 0}));  // no gravity, no push

  o.placement().set_position({0, 0.5f, 0});
  steps(1);
  // The velocity is the distance moved since the last step over the step length. With no new
  // placement before the following step, it drops back to zero.
  EXPECT_NEAR(body.velocity().y, 0.5f / kStep, 1e-2f);  // its motion reads as velocity
  steps(1);
  EXPECT_EQ(body.velocity(), Vec3{});

  // Made dynamic, it falls from where it is.
  body.set_kinematic(false);
  steps(10);
  EXPECT_LT(o.placement().position().y, 0.4f);
}

TEST_F(PhysicsTest, AKinematicLiftCarriesADynamicBoxUp) {
  SceneObject& lift = box("lift", {0, 0, 0}, {4, 0.5f, 4});
  lift.add_component<Body>().set_kinematic(true);
  // The lift's top is at 0.25 and the crate's half height is 0.5, so at 0.75 the crate starts just
  // resting on it. Fifty moves of 0.02 raise the lift by 1, which should bring the crate to 1.75.
  SceneObject& crate = box("crate", {0, 0.75f, 0}, {1, 1, 1});
  crate.add_component<Body>();
  for (int i = 0; i < 50; ++i) {
    lift.placement().translate({0, 0.02f, 0});
    steps(1);
  }
  EXPECT_NEAR(crate.placement().position().y, 1.75f, 0.05f);
}

TEST_F(PhysicsTest, FrozenRotationKeepsTheBodyUpright) {
  // A box dropped on its edge tips over unless its rotation is frozen.
  auto drop = [&](const std::string& name, float x, FreezeRotation frozen) -> SceneObject& {
    SceneObject& o = box(name, {x, 1, 0}, {1, 1, 1});
    o.placement().set_euler_angles({0, 0, 30});
    o.add_component<Body>().set_freeze_rotation(frozen);
    return o;
  };
  box("ground", {0, -0.5f, 0}, {40, 1, 10});
  // The boxes stand ten units apart on a wide ground, so the one that tips cannot touch the other.
  SceneObject& free = drop("free", -5, FreezeRotation::none);
  SceneObject& held = drop("held", 5, FreezeRotation::all);
  steps(100);
  // Lying flat on a face is at least 30 degrees from the starting tilt, well past the limit of 10.
  EXPECT_GT(Quat::angle(free.placement().rotation(), Quat::euler({0, 0, 30})), 10.0f);
  EXPECT_LT(Quat::angle(held.placement().rotation(), Quat::euler({0, 0, 30})), 0.01f);
}

TEST_F(PhysicsTest, OutOfRangeSettingsAreLoggedAndRefused) {
  LogCapture log;
  SceneObject& o = ball("ball", {0, 0, 0});
  Body& body = *o.get_component<Body>();
  body.set_mass(-1);
  body.set_mass(0);
  body.set_drag(-2);
  body.set_velocity({std::nanf(""), 0, 0});
  body.add_force({0, INFINITY, 0});
  EXPECT_EQ(body.mass(), 1.0f);
  EXPECT_EQ(body.drag(), 0.0f);
  EXPECT_EQ(body.velocity(), Vec3{});
  o.get_component<SphereCollider>()->set_radius(0);
  auto& box_collider = o.add_component<BoxCollider>();
  box_collider.set_size({2, -3, 0});
  // Five refused body settings, the radius and two bad axes of the box size make eight; the valid
  // x of 2 adds none.
  EXPECT_EQ(log.count(LogLevel::warning), 8);
  EXPECT_GT(o.get_component<SphereCollider>()->radius(), 0.0f);
  // Box sizes are corrected rather than refused: a negative axis loses its sign, and a zero one
  // becomes some positive size.
  EXPECT_EQ(box_collider.size().y, 3.0f);
  EXPECT_GT(box_collider.size().z, 0.0f);
  steps(5);  // and the world steps on
  EXPECT_TRUE(std::isfinite(o.placement().position().y));
}

// Records fields as "name=value" for the test below.
class FieldList : public Inspector {
 public:
  std::vector<std::string> names;
  // The one value that is kept; for all other fields just the name is stored. It starts at zero,
  // so the test sets a velocity with three different non-zero parts to prove that it was reported.
  Vec3 velocity{};
  void field(std::string_view name, bool) override { names.emplace_back(name); }
  void field(std::string_view name, int) override { names.emplace_back(name); }
  void field(std::string_view name, float) override { names.emplace_back(name); }
  void field(std::string_view name, double) override { names.emplace_back(name); }
  void field(std::string_view name, std::string_view) override { names.emplace_back(name); }
  void field(std::string_view name, Vec2) override { names.emplace_back(name); }
  void field(std::string_view name, Vec3 v) override {
    names.emplace_back(name);
    if (name == "velocity") velocity = v;
  }
  void field(std::string_view name, Color) override { names.emplace_back(name); }
  void field(std::string_view name, const SceneObject*) override { names.emplace_back(name); }
  // Groups are ignored, so the names of fields inside them land in the same flat list.
  void begin_group(std::string_view) override {}
  void end_group() override {}
};

TEST_F(PhysicsTest, ABodyShowsItsVelocityToTheInspector) {
  SceneObject& o = ball("ball", {0, 0, 0});
  o.get_component<Body>()->set_velocity({1, 2, 3});
  FieldList fields;
  // No step has run since the velocity was set, so gravity has not changed it and the comparison
  // can be exact.
  o.get_component<Body>()->inspect(fields);
  EXPECT_EQ(fields.velocity, (Vec3{1, 2, 3}));
  EXPECT_NE(std::find(fields.names.begin(), fields.names.end(), "isKinematic"), fields.names.end());
}

}  // namespace
}  // namespace pa
