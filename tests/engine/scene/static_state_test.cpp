// A reset restores statics to the values they were defined with, however often they changed.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/math.h"
#include "engine/scene/static_state.h"

namespace pa {
namespace {

struct Held {
  static int count;
  static std::string name;
  static Vec3 where;
};
int Held::count = 3;
std::string Held::name = "start";
Vec3 Held::where{1, 2, 3};
const static_state::Initial initial{Held::count, Held::name, Held::where};

TEST(StaticState, ResetRestoresEveryFieldToItsDefinedValue) {
  for (int round = 0; round < 2; ++round) {
    Held::count = 40 + round;
    Held::name = "changed";
    Held::where = {};
    static_state::reset_all();
    EXPECT_EQ(Held::count, 3);
    EXPECT_EQ(Held::name, "start");
    EXPECT_EQ(Held::where, (Vec3{1, 2, 3}));
  }
}

}  // namespace
}  // namespace pa
