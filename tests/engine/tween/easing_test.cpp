// Easing curves: exact ends, known midpoints, names.
#include <gtest/gtest.h>

#include "engine/tween/easing.h"

namespace pa {
namespace {

// Checks the easing curves at their ends, at chosen points and by name. Two tests cast each number
// from 0 up to this enumerator to an EaseType, so it has to stay the last one: a curve added after
// it would go unchecked. A table of points pins the shape of single curves, and a further test
// checks that the in-out curves are centred.
constexpr EaseType kLast = EaseType::ease_in_out_elastic;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  for (int i = 0; i <= static_cast<int>(kLast); ++i) {
    auto type = static_cast<EaseType>(i);
    // Names the curve in a failure message, since the loop only has its number.
    SCOPED_TRACE(std::string(ease_name(type)));
    // The ends are compared exactly, so a finished curve leaves no rounding error behind.
    EXPECT_EQ(ease(type, 0), 0);
    EXPECT_EQ(ease(type, 1), 1);
    // Input outside 0 to 1 is held at the nearer end and not extrapolated along the curve.
    EXPECT_EQ(ease(type, -0.5f), 0);
    EXPECT_EQ(ease(type, 1.5f), 1);
  }
}

// One point on a curve; t is the input and need not be 0.5.
struct Midpoint {
  EaseType type;
  float t;
  float expected;
};

class EasingMidpoints : public testing::TestWithParam<Midpoint> {};

TEST_P(EasingMidpoints, MatchTheCurve) {
  const Midpoint& m = GetParam();
  EXPECT_NEAR(ease(m.type, m.t), m.expected, 1e-5f) << ease_name(m.type);
}

// Worked examples: quint ease-in at 0.5 is 0.5^5 = 0.03125, and ease-out is 1 minus that. Ease-in
// bounce mirrors ease-out: 1 - 0.765625 = 0.234375, and the in-out form at 0.25 is half of that,
// 0.1171875. Back dips below 0 and elastic rises above 1 on the way, so results are not confined
// to 0 to 1.
INSTANTIATE_TEST_SUITE_P(Easing, EasingMidpoints,
                         testing::Values(Midpoint{EaseType::linear, 0.3f, 0.3f},
                                         Midpoint{EaseType::ease_in_quad, 0.5f, 0.25f},
                                         Midpoint{EaseType::ease_out_quad, 0.5f, 0.75f},
                                         Midpoint{EaseType::ease_in_cubic, 0.5f, 0.125f},
                                         Midpoint{EaseType::ease_in_quint, 0.5f, 0.03125f},
                                         Midpoint{EaseType::ease_out_quint, 0.5f, 0.96875f},
                                         Midpoint{EaseType::ease_in_out_quint, 0.25f, 0.015625f},
                                         Midpoint{EaseType::ease_in_out_quint, 0.75f, 0.984375f},
                                         Midpoint{EaseType::ease_in_sine, 0.5f, 0.29289322f},
                                         Midpoint{EaseType::ease_out_sine, 0.5f, 0.70710678f},
                                         Midpoint{EaseType::ease_in_out_sine, 0.25f, 0.14644661f},
                                         Midpoint{EaseType::ease_out_bounce, 0.5f, 0.765625f},
                                         Midpoint{EaseType::ease_in_bounce, 0.5f, 0.234375f},
                                         Midpoint{EaseType::ease_in_bounce, 0.25f, 0.02734375f},
                                         Midpoint{EaseType::ease_in_out_bounce, 0.25f, 0.1171875f},
                                         Midpoint{EaseType::ease_in_expo, 0.5f, 0.03125f},
                                         Midpoint{EaseType::ease_in_circ, 0.5f, 0.1339746f},
                                         Midpoint{EaseType::ease_in_back, 0.5f, -0.0876975f},
                                         Midpoint{EaseType::ease_out_elastic, 0.5f, 1.015625f}));

// The two halves of an in-out curve meet at (0.5, 0.5), whatever their shape.
TEST(Easing, InOutCurvesPassTheMiddleAtHalf) {
  for (EaseType t :
       {EaseType::ease_in_out_quad, EaseType::ease_in_out_cubic, EaseType::ease_in_out_quart,
        EaseType::ease_in_out_quint, EaseType::ease_in_out_sine, EaseType::ease_in_out_expo,
        EaseType::ease_in_out_circ, EaseType::ease_in_out_back, EaseType::ease_in_out_bounce,
        EaseType::ease_in_out_elastic}) {
    EXPECT_NEAR(ease(t, 0.5f), 0.5f, 1e-5f) << ease_name(t);
  }
}

TEST(Easing, NamesRoundTripAndUnknownNamesAreNone) {
  for (int i = 0; i <= static_cast<int>(kLast); ++i) {
    auto type = static_cast<EaseType>(i);
    EXPECT_EQ(parse_ease(ease_name(type)), type);
  }
  // The round trip alone would accept any consistent spelling; this fixes the actual name, and the
  // next line its case.
  EXPECT_EQ(parse_ease("easeInQuint"), EaseType::ease_in_quint);
  EXPECT_EQ(parse_ease("easeinquint"), std::nullopt);
  EXPECT_EQ(parse_ease(""), std::nullopt);
}

}  // namespace
}  // namespace pa
