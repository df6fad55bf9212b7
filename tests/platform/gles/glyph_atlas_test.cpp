/*
 * Tests the store of rendered glyphs: how a requested size is rounded for baking, when rows need
 * uploading, and what happens once the space runs out. A glyph is baked on first request and found
 * again later, and a full atlas is emptied under a new generation number. Callers go from glyph()
 * to the dirty rows and then to mark_uploaded().
 */
#include "platform/gles/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace pa::gles {
namespace {

TEST(GlyphAtlas, BakeSizesAreWholePixelsCoarserWhenLargeAndCapped) {
  struct Case {
    float pixels;
    int bake;
  };
  // Zero and negative sizes become 1. Up to 48 the nearest whole pixel is used, so 12.4 gives 12
  // and 12.6 gives 13. Above that, sizes go up to a multiple of 4: 49 gives 52, while 100 stays.
  const Case cases[] = {{0, 1},      {-5, 1},    {12.4f, 12},
                        {12.6f, 13}, {48, 48},   {49, 52},
                        {100, 100},  {101, 104}, {1000, GlyphAtlas::kMaxBakeSize}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    EXPECT_EQ(GlyphAtlas::bake_size(c.pixels), c.bake);
  }
}

TEST(GlyphAtlas, BakesOnceAndMarksTheRowsToUpload) {
  FontLibrary fonts;
  const FontFace* face = fonts.face(false);
  ASSERT_NE(face, nullptr);
  GlyphAtlas atlas;
  // Clears any rows a new atlas starts with, so later changes come from the glyphs alone. First
  // not below last means an empty range.
  atlas.mark_uploaded();
  EXPECT_GE(atlas.dirty_first(), atlas.dirty_last());

  const AtlasGlyph& a = atlas.glyph(*face, false, 'A', 32);
  ASSERT_TRUE(a.has_bitmap);
  EXPECT_GT(a.advance, 0);
  EXPECT_GT(a.x1 - a.x0, 5);
  EXPECT_LT(atlas.dirty_first(), atlas.dirty_last());
  atlas.mark_uploaded();
  // The result is copied, but `a` is still read afterwards, so a lookup that hits the cache must
  // leave earlier references usable.
  AtlasGlyph again = atlas.glyph(*face, false, 'A', 32);
  EXPECT_GE(atlas.dirty_first(), atlas.dirty_last());  // cached: nothing new to upload
  EXPECT_EQ(again.uv.u0, a.uv.u0);

  // A space has nothing to draw but must still move the pen.
  const AtlasGlyph& space = atlas.glyph(*face, false, ' ', 32);
  EXPECT_FALSE(space.has_bitmap);
  EXPECT_GT(space.advance, 0);
}

TEST(GlyphAtlas, StartsOverWhenFullAndStillBakesTheGlyph) {
  FontLibrary fonts;
  const FontFace* face = fonts.face(true);
  ASSERT_NE(face, nullptr);
  GlyphAtlas atlas;
  LogCapture log;
  int start = atlas.generation();
  // Steps of 4 match the rounding of large sizes, so each pass bakes new bitmaps, 58 characters at
  // a time. The generation is checked only between passes: the rest of a pass goes into the
  // emptied atlas and must not fill it a second time.
  for (int size = 100; size <= GlyphAtlas::kMaxBakeSize && atlas.generation() == start; size += 4) {
    for (uint32_t cp = 'A'; cp <= 'z'; ++cp) atlas.glyph(*face, true, cp, size);
  }
  EXPECT_EQ(atlas.generation(), start + 1);
  EXPECT_TRUE(log.contains("glyph atlas full"));
  EXPECT_TRUE(atlas.glyph(*face, true, 'W', 160).has_bitmap);
}

}  // namespace
}  // namespace pa::gles
