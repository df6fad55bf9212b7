#include "scenes/common/card_pictures.h"

#include <map>
#include <string>

#include "game/common/game_catalogue.h"
#include "game/common/vocabulary.h"
#include "scenes/common/picture_painter.h"

namespace pa {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

// Dusk over the endless road: a mounted fighter rides at the front, a rival rider further on,
// coins down the lane.
void paint_runner(PicturePainter& p) {
  p.sky(Color::rgb8(250, 170, 90), Color::rgb8(70, 90, 170));
  p.ellipse({230, 112}, {26, 26}, Color::rgb8(255, 230, 150));
  p.polygon({{0, 100}, {60, 124}, {130, 108}, {200, 126}, {320, 104}, {320, 100}},
            Color::rgb8(90, 70, 110));
  p.rect({0, 0}, {320, 104}, Color::rgb8(70, 120, 70));
  // The road narrows to the horizon, kerbs red and white, a dashed line down its middle.
  p.polygon({{40, 0}, {280, 0}, {172, 104}, {148, 104}}, Color::rgb8(80, 84, 92));
  for (int i = 0; i < 6; ++i) {
    const float y0 = static_cast<float>(i) * 18, y1 = y0 + 9;
    const float w0 = 120 - y0 * 1.05f, w1 = 120 - y1 * 1.05f;
    p.polygon({{160 - w0 - 6, y0}, {160 - w0, y0}, {160 - w1, y1}, {160 - w1 - 6, y1}},
              Color::rgb8(220, 60, 50));
    p.polygon({{160 + w0, y0}, {160 + w0 + 6, y0}, {160 + w1 + 6, y1}, {160 + w1, y1}},
              Color::rgb8(220, 60, 50));
    const float d = 3 - y0 * 0.02f;
    p.polygon({{160 - d, y0}, {160 + d, y0}, {160 + d * 0.8f, y1}, {160 - d * 0.8f, y1}},
              Color::rgb8(240, 240, 230));
  }
  for (float y : {40.0f, 62.0f, 80.0f}) {
    const float r = 7 - y * 0.05f;
    p.ball({196 - y * 0.3f, y}, r, Color::rgb8(250, 200, 40));
  }
  // A rival rider far ahead: a small dark figure on a bike.
  p.ellipse({150, 92}, {7, 3}, Color::rgb8(40, 30, 50));
  p.rect({148, 93}, {152, 102}, Color::rgb8(120, 50, 140));
  p.ellipse({150, 104}, {2.5f, 2.5f}, Color::rgb8(230, 190, 150));
  // The hero from behind and a little to the side, big in the front: the horse's rump, tail
  // and hind legs, its neck and head rising ahead, the rider upright with his sword raised.
  p.place({-50, -4}, 1.45f);
  const Color horse = Color::rgb8(120, 72, 38), dark = Color::rgb8(62, 36, 20);
  p.ellipse({109, 24}, {26, 4}, Color{0, 0, 0, 0.3f});
  p.rect({92, 8}, {101, 38}, dark);
  p.rect({117, 8}, {126, 38}, dark);
  p.ellipse({109, 44}, {24, 19}, horse);
  p.polygon({{104, 40}, {114, 40}, {112, 18}, {106, 18}}, dark);  // tail
  p.polygon({{120, 52}, {132, 54}, {142, 80}, {132, 84}}, horse);
  p.ellipse({138, 82}, {8, 6}, horse);
  p.polygon({{127, 56}, {133, 55}, {140, 78}, {135, 81}}, dark);  // mane
  p.rect({100, 56}, {118, 82}, Color::rgb8(40, 80, 170));
  p.rect({95, 52}, {123, 60}, Color::rgb8(150, 40, 40));  // saddle cloth
  p.ellipse({109, 90}, {8, 8}, Color::rgb8(235, 195, 150));
  p.polygon({{100, 93}, {118, 93}, {115, 101}, {103, 101}}, Color::rgb8(200, 160, 60));
  p.polygon({{114, 74}, {119, 76}, {146, 116}, {142, 119}}, Color::rgb8(225, 230, 240));
  p.place({0, 0}, 1);
}

// A bright level: platforms over a valley, the ball rolling towards a gold ring and the flag.
void paint_tiltball(PicturePainter& p) {
  p.sky(Color::rgb8(190, 230, 250), Color::rgb8(90, 160, 230));
  p.ellipse({60, 30}, {120, 70}, Color::rgb8(120, 190, 110));
  p.ellipse({260, 20}, {140, 80}, Color::rgb8(100, 170, 100));
  p.ellipse({250, 160}, {30, 10}, Color{1, 1, 1, 0.8f});
  p.ellipse({80, 170}, {24, 8}, Color{1, 1, 1, 0.7f});
  const auto platform = [&](float x0, float x1, float top) {
    p.rect({x0, top - 22}, {x1, top}, Color::rgb8(150, 100, 60));
    p.rect({x0, top - 6}, {x1, top}, Color::rgb8(110, 200, 90));
  };
  platform(8, 140, 70);
  platform(170, 312, 96);
  // The gold ring stands on the gap, the flag at the far end.
  p.ring({156, 110}, {14, 24}, 6, Color::rgb8(250, 200, 40));
  p.rect({288, 96}, {292, 160}, Color::rgb8(90, 90, 100));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 4; ++col) {
      const Color c = (row + col) % 2 ? Color::rgb8(30, 30, 30) : Color::rgb8(245, 245, 245);
      const float x = 292 + static_cast<float>(col) * 6, y = 160 - static_cast<float>(row + 1) * 6;
      p.rect({x, y}, {x + 6, y + 6}, c);
    }
  }
  for (float x : {200.0f, 226.0f, 252.0f}) p.ball({x, 110}, 6, Color::rgb8(250, 200, 40));
  p.ellipse({96, 68}, {22, 4}, Color{0, 0, 0, 0.25f});
  p.ball({96, 90}, 21, Color::rgb8(230, 60, 70));
}

// The bubble board: a hanging cluster of colours, the cannon below and its dotted aim off the
// left wall.
void paint_bubbles(PicturePainter& p) {
  p.sky(Color::rgb8(26, 34, 62), Color::rgb8(44, 58, 100));
  p.rect({0, 186}, {320, 200}, Color::rgb8(96, 100, 116));
  for (int i = 0; i < 16; ++i) {
    const float x = static_cast<float>(i) * 20;
    p.polygon({{x, 186}, {x + 10, 186}, {x + 18, 194}, {x + 8, 194}}, Color::rgb8(240, 190, 30));
  }
  const Color colours[] = {Color::rgb8(220, 40, 46),  Color::rgb8(250, 140, 26),
                           Color::rgb8(246, 224, 56), Color::rgb8(56, 188, 70),
                           Color::rgb8(51, 204, 220), Color::rgb8(51, 92, 230)};
  // The lower rows leave the left side open for the rebound.
  constexpr int kPattern[4][9] = {{0, 0, 1, 1, 2, 5, 5, 3, 3},
                                  {4, 0, 1, 2, 2, 5, 3, 4, -1},
                                  {-1, -1, -1, 3, 2, 2, 3, 4, -1},
                                  {-1, -1, -1, -1, 1, 1, -1, -1, -1}};
  constexpr float r = 17;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 9; ++col) {
      const int c = kPattern[row][col];
      if (c < 0) continue;
      const float x = 20 + static_cast<float>(col) * 2 * r + (row % 2 ? r : 0);
      const float y = 186 - r - static_cast<float>(row) * r * 1.73f;
      p.ball({x, y}, r - 0.5f, colours[c]);
    }
  }
  // The aim: from the cannon up to the left wall, then back towards the cluster.
  const Vec2 muzzle{160, 40}, wall{14, 100}, end{52, 118};
  for (int i = 1; i <= 9; ++i) {
    const float t = static_cast<float>(i) / 9;
    p.ellipse(muzzle + (wall - muzzle) * t, {2.6f, 2.6f}, Color{1, 1, 1, 0.85f});
  }
  for (int i = 1; i <= 4; ++i) {
    const float t = static_cast<float>(i) / 4;
    p.ellipse(wall + (end - wall) * t, {2.6f, 2.6f}, Color{1, 1, 1, 0.85f});
  }
  p.polygon({{152, 24}, {168, 24}, {150, 62}, {136, 56}}, Color::rgb8(150, 160, 184));
  p.ellipse({160, 16}, {30, 26}, Color::rgb8(90, 100, 124));
  p.ball({160, 18}, 15, colours[2]);
  p.ball({92, 14}, 11, colours[5]);
}

}  // namespace

Sprite card_picture(std::string_view scene_name) {
  using Painting = void (*)(PicturePainter&);
  static const std::map<std::string_view, Painting> paintings = {
      {scene::varnak1, paint_runner},
      {scene::tiltlevels, paint_tiltball},
      {scene::bubbles, paint_bubbles},
  };
  static std::map<std::string, Sprite> painted;
  const auto known = paintings.find(scene_name);
  if (known == paintings.end()) return {};
  auto [at, fresh] = painted.try_emplace(std::string(scene_name));
  if (fresh) {
    PicturePainter painter(kWidth, kHeight, "card_" + std::string(scene_name));
    known->second(painter);
    at->second = Sprite::from_texture(painter.texture(), kHeight);
  }
  return at->second;
}

HouseCards illustrated_house_cards() {
  HouseCards cards = house_cards();
  for (HouseCard& card : cards) card.picture = card_picture(card.scene);
  return cards;
}

}  // namespace pa
