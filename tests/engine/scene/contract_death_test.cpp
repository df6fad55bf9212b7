// Misusing the engine's contract points stops the program with a message instead of reading
// freed or missing memory.
#include <gtest/gtest.h>

#include "engine/scene/world.h"

namespace pa {
namespace {

struct Probe : Script {
  int value = 0;
};

class ContractDeath : public ::testing::Test {
 protected:
  void SetUp() override {
#ifdef NDEBUG
    GTEST_SKIP() << "asserts are compiled out";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(ContractDeath, DereferencingAnEmptyOrDestroyedRefStops) {
  Ref<Probe> unset;
  EXPECT_DEATH((void)unset->value, "target is unset or destroyed");
  World world;
  SceneObject& o = world.create_object("o");
  Ref<Probe> probe = o.add_component<Probe>();
  Ref<SceneObject> object = o;
  world.destroy_now(o);
  EXPECT_DEATH((void)probe->value, "target is unset or destroyed");
  EXPECT_DEATH((void)(*object).name(), "target is unset or destroyed");
}

TEST_F(ContractDeath, AskingForTheCurrentWorldWhenNoneExistsStops) {
  ASSERT_FALSE(World::exists());
  EXPECT_DEATH(World::current(), "no world exists");
}

}  // namespace
}  // namespace pa
