#include "platform/input/touch_ids.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace pa {
namespace {

TEST(TouchIds, FingersKeepTheirIdsAndLiftedIdsAreReused) {
  TouchIds ids;
  EXPECT_EQ(ids.begin(1001), 0);
  EXPECT_EQ(ids.begin(57), 1);
  EXPECT_EQ(ids.begin(1001), 0);  // a repeated start is the same finger
  EXPECT_EQ(ids.end(1001), 0);
  EXPECT_EQ(ids.find(57), 1);
  EXPECT_EQ(ids.begin(9), 0);  // the lowest free id
  EXPECT_EQ(ids.begin(10), 2);
}

TEST(TouchIds, UnknownFingersAndTheReservedMouseId) {
  TouchIds ids;
  EXPECT_EQ(ids.find(5), -1);
  EXPECT_EQ(ids.end(5), -1);
  ids.reserve(0, true);
  EXPECT_EQ(ids.begin(5), 1);
  ids.reserve(0, false);
  EXPECT_EQ(ids.begin(6), 0);
  ids.clear();
  EXPECT_EQ(ids.find(5), -1);
}

TEST(TouchIds, FingersPastWhatTheEngineTracksGetNoId) {
  TouchIds ids;
  for (int64_t f = 0; f < static_cast<int64_t>(Input::kMaxTouches); ++f) ids.begin(100 + f);
  EXPECT_EQ(ids.begin(7), -1);
  EXPECT_EQ(ids.begin(100), 0);  // one already down keeps its id
  ids.end(103);
  EXPECT_EQ(ids.begin(7), 3);
}

}  // namespace
}  // namespace pa
