/*
 * Checks the path from bytes to placed glyphs: UTF-8 decoding, font loading, and the layout of
 * text into a block of quads with a size. The layout tests share one fixture whose helper fixes
 * the line height at 20, so line counts follow from block height. Widths are compared with other
 * measured text rather than fixed numbers, which keeps the tests independent of exact font
 * metrics.
 */
#include "platform/gles/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace pa::gles {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // A wrap width of 0 turns wrapping off. Fonts and atlas belong to the fixture, so repeated calls
  // within one test measure with the same glyphs.
  TextBlock lay(std::string_view text, float wrap = 0, TextAlign align = TextAlign::left) {
    TextStyle s;
    s.line_height = 20;
    s.wrap_width = wrap;
    s.align = align;
    return layout.layout(text, s, fonts, atlas);
  }
  // Recovers the line count from the height: 60 gives (60 - 20) / 20 + 1 = 3. Rounding absorbs
  // small float errors.
  static int lines_of(const TextBlock& b, float line_height = 20) {
    return static_cast<int>(std::lround((b.size.y - line_height) / line_height)) + 1;
  }

  FontLibrary fonts;
  GlyphAtlas atlas;
  TextLayout layout;
};

TEST_F(TextLayoutTest, PackedFontsLoad) {
  ASSERT_TRUE(resources::find("fonts/DejaVuSans.ttf").has_value());
  ASSERT_TRUE(resources::find("fonts/DejaVuSans-Bold.ttf").has_value());
  ASSERT_NE(fonts.face(false), nullptr);
  EXPECT_NE(fonts.face(true), fonts.face(false));
}

TEST_F(TextLayoutTest, GlyphsSitInsideTheBlockLeftToRight) {
  TextBlock b = lay("Hello");
  ASSERT_EQ(b.quads.size(), 5u);
  EXPECT_NEAR(b.size.y, 20, 1e-3f);
  EXPECT_GT(b.size.x, 30);
  for (size_t i = 0; i < b.quads.size(); ++i) {
    const Rect& q = b.quads[i].box;
    // One unit of slack on each side allows for glyph bitmaps that reach slightly past their
    // advance box.
    EXPECT_GE(q.x, -1.0f);
    EXPECT_LE(q.x_max(), b.size.x + 1);
    EXPECT_GE(q.y, -1.0f);
    EXPECT_LE(q.y_max(), b.size.y + 1);
    if (i > 0) {
      EXPECT_GT(q.x, b.quads[i - 1].box.x);
    }
  }
  EXPECT_TRUE(lay("").quads.empty());
  EXPECT_EQ(lay("a b").quads.size(), 2u);  // spaces advance without a quad
}

TEST_F(TextLayoutTest, LineBreaksAndWrappingStackLinesDownwards) {
  EXPECT_EQ(lines_of(lay("one\ntwo\nthree")), 3);
  EXPECT_EQ(lines_of(lay("one\r\ntwo")), 2);
  float first_word = lay("wheel").size.x;
  // The wrap width is that of "wheel sp": enough for "wheel", too little for "wheel spoke". "spoke
  // rim" does not fit either, so each word gets its own line.
  TextBlock wrapped = lay("wheel spoke rim", lay("wheel sp").size.x);
  EXPECT_EQ(lines_of(wrapped), 3);
  // The block is as wide as its widest word: the dropped spaces add nothing.
  EXPECT_NEAR(wrapped.size.x, std::max(first_word, lay("spoke").size.x), 0.01f);
  // The wrapped word moves to the start of the lower line.
  const Rect& last = wrapped.quads.back().box;
  // Three lines make the block 60 high, so the last glyph must lie below 40. The y axis points up
  // here, and the top line covers 40 to 60.
  EXPECT_LT(last.y, wrapped.size.y - 20);
  // A single word wider than the wrap width stays whole on its line.
  TextBlock word = lay("unbreakable", 10);
  // Breaks happen between words only, so all 11 letters stay together although 10 units are far
  // too narrow.
  EXPECT_EQ(lines_of(word), 1);
  EXPECT_EQ(word.quads.size(), 11u);
}

TEST_F(TextLayoutTest, AlignmentMovesShortLinesWithinTheWidestLine) {
  const std::string text = "wide line here\nx";
  // The last quad is the lone "x" of the short second line, the only line with room to move.
  float left = lay(text, 0, TextAlign::left).quads.back().box.x;
  float centre = lay(text, 0, TextAlign::center).quads.back().box.x;
  float right = lay(text, 0, TextAlign::right).quads.back().box.x;
  EXPECT_LT(left, centre);
  EXPECT_LT(centre, right);
  TextBlock r = lay(text, 0, TextAlign::right);
  // The 3 units of tolerance cover the empty margin a glyph may have at its right side.
  EXPECT_NEAR(r.quads.back().box.x_max(), r.size.x, 3);
}

TEST_F(TextLayoutTest, UnknownCharactersShowAsQuestionMarks) {
  // The three bytes are well-formed UTF-8 for one code point, so the fallback comes from the font
  // lacking a glyph, and gives one quad, not three.
  TextBlock odd = lay("\xEF\xBF\xBE");  // U+FFFE is no character of the font
  TextBlock question = lay("?");
  ASSERT_EQ(odd.quads.size(), 1u);
  EXPECT_EQ(odd.quads[0].box, question.quads[0].box);
}

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<uint32_t> codepoints;
  };
  // A broken sequence yields one U+FFFD for the bytes it uses up, but a following ordinary
  // character is kept: E2 then "a" gives U+FFFD and "a". C0 AF is an overlong form, ED A0 80 would
  // be U+D800 and F4 90 80 80 would be U+110000; each gives a single replacement. The split
  // literals stop "a" from being read as another hex digit of the escape.
  const Case cases[] = {
      {"ascii", "Az", {'A', 'z'}},
      {"two, three and four bytes",
       "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
       {0xE9, 0x20AC, 0x1F600}},
      {"stray continuation",
       "\x80"
       "a",
       {0xFFFD, 'a'}},
      {"truncated at the end", "\xE2\x82", {0xFFFD}},
      {"interrupted",
       "\xE2"
       "a",
       {0xFFFD, 'a'}},
      {"overlong slash", "\xC0\xAF", {0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> got;
    // The loop has no step of its own: next_codepoint moves i, and must do so even on bad bytes or
    // the loop would not end.
    for (size_t i = 0; i < c.bytes.size();) got.push_back(next_codepoint(c.bytes, i));
    EXPECT_EQ(got, c.codepoints);
  }
}

// Both an empty buffer and 64 bytes of junk are refused, and the face still counts as not loaded
// afterwards.
TEST(FontFace, RejectsDataThatIsNoFont) {
  FontFace face;
  EXPECT_FALSE(face.load(""));
  EXPECT_FALSE(face.load(std::string(64, 'x')));
  EXPECT_FALSE(face.loaded());
}

}  // namespace
}  // namespace pa::gles
