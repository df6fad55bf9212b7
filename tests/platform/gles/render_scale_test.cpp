#include "platform/gles/render_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace pa::gles {
namespace {

constexpr float kRefresh = 1.0f / 60;

// A device whose frame costs `ms(scale)` milliseconds, shown on a 60 Hz display: a frame
// lasts the whole refreshes it needs. Runs `seconds` of frames; returns the share of frames
// that were late over the last half.
float run(RenderScale& scale, const std::function<float(float)>& ms, float seconds) {
  int frames = 0, late = 0, counted = 0;
  for (float t = 0; t < seconds; ++frames) {
    const float cost = ms(scale.scale()) / 1000;
    const float shown = std::ceil(cost / kRefresh - 1e-4f) * kRefresh;
    scale.record_frame(shown);
    t += shown;
    if (t > seconds / 2) {
      ++counted;
      if (shown > kRefresh * 1.5f) ++late;
    }
  }
  return counted ? static_cast<float>(late) / static_cast<float>(counted) : 0;
}

TEST(RenderScale, APinnedScaleNeverMoves) {
  RenderScale scale({.pinned = 0.7f});
  EXPECT_FALSE(scale.adapting());
  run(
      scale, [](float) { return 50.0f; }, 5);
  EXPECT_FLOAT_EQ(scale.scale(), 0.7f);
}

TEST(RenderScale, SettlesWhereTheSceneKeepsToTheBudgetAndNoLower) {
  // Fill costs 30 ms at full resolution, with 2 ms of other work: 0.7 of the resolution each
  // way is the most that keeps to 60 frames a second.
  RenderScale scale;
  const float late = run(
      scale, [](float s) { return 2 + 30 * s * s; }, 30);
  EXPECT_GE(scale.scale(), 0.6f);
  EXPECT_LE(scale.scale(), 0.75f);
  // Climbs that fail are undone at once and tried less and less often.
  EXPECT_LT(late, 0.05f);
}

TEST(RenderScale, ClimbsBackToFullResolutionOnAFastDevice) {
  RenderScale scale;
  float fill = 60;  // a heavy scene, then an easy one
  run(
      scale, [&](float s) { return fill * s * s; }, 2);
  EXPECT_LT(scale.scale(), 1.0f);
  fill = 5;  // behind the display's refresh, climbing ever faster while climbs hold
  run(
      scale, [&](float s) { return fill * s * s; }, 4);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScale, NeverBelowTheFloorAndBackToFullWhereScalingDoesNotPay) {
  // Every frame costs 40 ms whatever the scale: the pixels are not what holds it back.
  RenderScale scale;
  float lowest = 1;
  for (int i = 0; i < 60; ++i) {
    scale.record_frame(0.04f);
    lowest = std::min(lowest, scale.scale());
  }
  EXPECT_FLOAT_EQ(lowest, scale.settings().floor);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
  // And it stays there a while instead of blurring the scene for nothing.
  for (int i = 0; i < 100; ++i) scale.record_frame(0.04f);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

TEST(RenderScale, AHitchAloneChangesNothing) {
  RenderScale scale;
  for (int i = 0; i < 300; ++i) scale.record_frame(i % 50 == 0 ? 0.3f : kRefresh);
  EXPECT_FLOAT_EQ(scale.scale(), 1.0f);
}

}  // namespace
}  // namespace pa::gles
