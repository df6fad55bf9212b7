// Vectors compared within a tolerance, component by component.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace pa::testing {

inline void expect_near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance) << "x";
  EXPECT_NEAR(a.y, b.y, tolerance) << "y";
  EXPECT_NEAR(a.z, b.z, tolerance) << "z";
}

}  // namespace pa::testing
