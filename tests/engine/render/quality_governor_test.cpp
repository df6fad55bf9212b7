// The quality governor: a steady slow device loses a level per two slow windows down to the
// lowest, a fast one or a single hitch keeps its level, and pauses count for nothing.
#include <gtest/gtest.h>

#include "engine/render/quality_governor.h"

namespace pa {
namespace {

RenderQuality run(QualityGovernor& g, RenderQuality q, float frame, float seconds) {
  for (float t = 0; t < seconds; t += frame) q = g.note_frame(frame, q);
  return q;
}

TEST(QualityGovernor, SlowFramesDropOneLevelAtATimeAndNeverRaiseIt) {
  QualityGovernor g;
  RenderQuality q = RenderQuality::high;
  q = run(g, q, 1.0f / 60, 20);
  EXPECT_EQ(q, RenderQuality::high) << "sixty frames a second keep the full look";
  q = run(g, q, 1.0f / 30, 2.5f);
  EXPECT_EQ(q, RenderQuality::high) << "one slow window is a hitch";
  q = run(g, q, 1.0f / 30, 2);
  EXPECT_EQ(q, RenderQuality::medium);
  q = run(g, q, 1.0f / 30, 4.1f);
  EXPECT_EQ(q, RenderQuality::low);
  q = run(g, q, 1.0f / 30, 10);
  EXPECT_EQ(q, RenderQuality::low);
  q = run(g, q, 1.0f / 120, 30);
  EXPECT_EQ(q, RenderQuality::low);
}

TEST(QualityGovernor, GapsAndNonsenseTimesAreLeftOut) {
  QualityGovernor g;
  RenderQuality q = RenderQuality::high;
  for (int i = 0; i < 100; ++i) {
    q = g.note_frame(1.0f, q);  // a scene load or the app in the background
    q = g.note_frame(-1, q);
    q = g.note_frame(NAN, q);
  }
  EXPECT_EQ(q, RenderQuality::high);
}

}  // namespace
}  // namespace pa
