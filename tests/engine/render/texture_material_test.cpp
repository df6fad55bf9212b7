// Procedural textures, versions for re-uploads, and material properties by name.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace pa {
namespace {

// Checks generated pixels, version counting, sprite sizes and named material values directly, with
// no world or renderer. Generated colours are compared within 0.01 per channel, while stored
// values must come back exactly.
void expect_color(Color a, Color b) {
  EXPECT_NEAR(a.r, b.r, 0.01f);
  EXPECT_NEAR(a.g, b.g, 0.01f);
  EXPECT_NEAR(a.b, b.b, 0.01f);
  EXPECT_NEAR(a.a, b.a, 0.01f);
}

TEST(Texture, ProceduralPatterns) {
  Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  // The colour runs along the 5 rows, so row 0 is the first colour and row 4 the second.
  auto g = textures::gradient(red, blue, true, 4, 5);
  expect_color(g->pixel(2, 0), red);
  expect_color(g->pixel(2, 4), blue);
  auto c = textures::checker(red, blue, 2, 8, 8);
  expect_color(c->pixel(0, 0), red);
  // Cells are 2 pixels wide: x = 2 is one cell across and changes colour, and (2, 2) is one across
  // and one up, which changes it back.
  expect_color(c->pixel(2, 0), blue);
  expect_color(c->pixel(2, 2), red);
  auto disc = textures::circle(Color::white(), 32);
  EXPECT_NEAR(disc->pixel(16, 16).a, 1, 0.01f);
  // The corner is about 22 pixels from the middle of a disc whose radius is at most 16.
  EXPECT_NEAR(disc->pixel(0, 0).a, 0, 0.01f);
  auto n1 = textures::noise(Color::black(), Color::white(), 3, 4, 16, 16);
  auto n2 = textures::noise(Color::black(), Color::white(), 3, 4, 16, 16);
  EXPECT_EQ(n1->pixels(), n2->pixels());
  EXPECT_NE(n1->pixels(), textures::noise(Color::black(), Color::white(), 4, 4, 16, 16)->pixels());
}

TEST(Texture, ChangesRaiseTheVersionAndBadInputIsSurvived) {
  LogCapture log;
  Texture t(0, -3, Color::white(), "tiny");
  EXPECT_EQ(t.width(), 1);
  EXPECT_EQ(t.height(), 1);
  uint64_t v = t.version();
  t.set_pixel(0, 0, Color::black());
  EXPECT_GT(t.version(), v);
  t.set_pixel(5, 5, Color::black());  // outside: ignored
  // Read again so that the comparison below covers the rejected upload alone; three values cannot
  // fill a texture of one pixel.
  v = t.version();
  t.set_pixels({1, 2, 3});  // wrong size: kept
  EXPECT_EQ(t.version(), v);
  EXPECT_EQ(log.count(LogLevel::error, "tiny"), 1);
  EXPECT_NE(Texture(1, 1).id(), Texture(1, 1).id());
}

TEST(Sprite, WholeTextureSizeAndCoordinates) {
  auto tex = textures::solid(Color::white(), 64);
  // 64 pixels at 32 per unit make 2 units a side.
  Sprite s = Sprite::from_texture(tex, 32);
  EXPECT_EQ(s.world_size(), (Vec2{2, 2}));
  s.rect = {16, 0, 32, 16};
  // The pixel rectangle is divided by the texture size of 64: 16 / 64 = 0.25 and 32 / 64 = 0.5.
  EXPECT_EQ(s.uv_rect(), (Rect{0.25f, 0, 0.5f, 0.25f}));
  EXPECT_FALSE(Sprite{}.valid());
}

TEST(Material, PropertiesByName) {
  LogCapture log;
  Material m;
  m.set_color("_Color", Color{1, 0, 1, 1});
  EXPECT_EQ(m.color(), (Color{1, 0, 1, 1}));
  EXPECT_EQ(m.get_color("_Color"), m.color());
  auto tex = textures::solid(Color::white());
  m.set_texture("_MainTex", tex);
  EXPECT_EQ(m.main_texture(), tex);
  m.set_color("_RimColor", Color::white());
  EXPECT_EQ(m.get_color("_RimColor"), Color::white());
  m.set_float("_Glossiness", 0.25f);
  EXPECT_EQ(m.get_float("_Glossiness"), 0.25f);
  // An unset colour reads as black and logs a warning, while an unset texture reads as null.
  EXPECT_EQ(m.get_color("_Missing"), Color::black());
  EXPECT_EQ(log.count(LogLevel::warning, "_Missing"), 1);
  EXPECT_EQ(m.get_texture("_Bump"), nullptr);
}

}  // namespace
}  // namespace pa
