// Text resources by name: packed assets, overrides for tests and tools, missing names.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

// Looks up names through an optional result, so absence is an ordinary answer, and checks that an
// override hides the packed entry only while it is set.
TEST(Resources, AMissingNameFindsNothing) {
  EXPECT_FALSE(resources::find("no/such/asset").has_value());
}

TEST(Resources, AnOverrideResolvesUntilRemoved) {
  // This may hold nothing; comparing the optionals afterwards works either way.
  const auto packed = resources::find("leveldata");
  resources::set_override("leveldata", "1 2 3\n");
  ASSERT_TRUE(resources::find("leveldata").has_value());
  EXPECT_EQ(*resources::find("leveldata"), "1 2 3\n");
  resources::remove_override("leveldata");
  EXPECT_EQ(resources::find("leveldata"), packed) << "the packed asset (if any) is back";
}

TEST(Resources, EveryPackedNameResolvesToItsBytes) {
  // With no packed names the loop passes without checking anything.
  for (const std::string& name : resources::names()) {
    auto bytes = resources::find(name);
    ASSERT_TRUE(bytes.has_value()) << name;
    EXPECT_NE(bytes->data(), nullptr) << name;
  }
}

}  // namespace
}  // namespace pa
