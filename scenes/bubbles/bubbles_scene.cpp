// "bubbles": the bubble shooter. An orthographic camera framing the board on any window shape,
// the board with its frame, the cannon, the ceiling bar and the shooter's manager.
#include <array>

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleGrid.h"
#include "game/bubbles/BubbleManager.h"
#include "game/common/vocabulary.h"
#include "game/shell/Hubnav.h"
#include "scenes/bubbles/bubble_art.h"
#include "scenes/bubbles/bubble_sounds.h"

namespace pa::bubbles {
namespace {

// The board is 432 wide and its top edge is at 354.4; the next bubble reaches down to -421.
constexpr float kViewWidth = 470;
constexpr float kViewBottom = -440;
constexpr float kViewTop = 380;
constexpr float kViewCentreY = (kViewBottom + kViewTop) / 2;

constexpr int kBackgroundOrder = -20;
constexpr int kBoardOrder = -10;
constexpr int kCannonOrder = -2;
constexpr int kCeilingOrder = 5;

const std::array<Sprite, art::kBubbleColours>& bubble_sprites() {
  static const auto sprites = [] {
    std::array<Sprite, art::kBubbleColours> s;
    for (int c = 1; c <= art::kBubbleColours; ++c) s[static_cast<size_t>(c - 1)] = art::bubble(c);
    return s;
  }();
  return sprites;
}

SceneObject& sprite_object(World& w, std::string name, Placement* parent, Sprite sprite,
                           Vec3 local_position, Vec2 size, int order) {
  SceneObject& o = w.create_object(std::move(name), parent);
  o.placement().set_local_position(local_position);
  o.placement().set_local_scale({size.x, size.y, 1});
  o.add_component<SpriteRenderer>(std::move(sprite)).sorting_order = order;
  return o;
}

SceneObject& make_ball(World& w) {
  SceneObject& o = w.create_object("Bubble");
  o.add_component<SpriteRenderer>();
  o.add_component<Bubble>();
  return o;
}

void build_camera(World& w) {
  SceneObject& o = w.create_object("Main Camera");
  o.set_tag("MainCamera");
  o.placement().set_position({0, kViewCentreY, -10});
  auto& camera = o.add_component<Camera>();
  camera.projection = Projection::orthographic;
  camera.orthographic_size = (kViewTop - kViewBottom) / 2;
  camera.letterbox = Letterbox{.world_size = {kViewWidth, kViewTop - kViewBottom}, .bars = true};
  camera.background = Color::rgb8(12, 14, 24);
  o.add_component<AudioListener>();
}

void build_board(World& w, const LBRect& board) {
  sprite_object(w, "Background", nullptr,
                art::blend(Color::rgb8(18, 24, 48), Color::rgb8(44, 58, 96)), {0, kViewCentreY, 5},
                {kViewWidth, kViewTop - kViewBottom}, kBackgroundOrder);
  SceneObject& frame = w.create_object("Board");
  const float middle = (board.bottom() + board.top()) / 2;
  sprite_object(w, "BoardPanel", &frame.placement(),
                art::blend(Color::rgb8(26, 34, 62), Color::rgb8(36, 46, 80)), {0, middle, 4},
                {board.width(), board.height()}, kBoardOrder);
  const Color rail = Color::rgb8(150, 160, 190);
  for (float side : {-1.0f, 1.0f}) {
    sprite_object(w, side < 0 ? "LeftWall" : "RightWall", &frame.placement(), art::plain(rail),
                  {side * (board.width() / 2 + 4), middle, 3}, {8, board.height()},
                  kBoardOrder + 1);
  }
  sprite_object(w, "LossLine", &frame.placement(), art::plain(Color::rgb8(200, 80, 90, 160)),
                {0, board.bottom(), 3}, {board.width(), 2}, kBoardOrder + 1);
}

SceneObject& build_cannon(World& w) {
  SceneObject& cannon = w.create_object("cannon");
  sprite_object(w, "barrel", &cannon.placement(), art::barrel(), {0, 0, 0.5f}, {20, 62},
                kCannonOrder);
  SceneObject& base = w.create_object("cannonBase", &cannon.placement());
  base.placement().set_local_position({0, 0, 0.6f});
  auto& disc = base.add_component<SpriteRenderer>(
      Sprite::from_texture(textures::circle(Color::rgb8(90, 100, 124), 64, 0.08f), 64.0f / 70));
  disc.sorting_order = kCannonOrder - 1;
  return cannon;
}

SceneObject& build_compressor(World& w, const LBRect& board) {
  SceneObject& compressor = w.create_object("compressor");
  compressor.placement().set_position({0, board.top(), -1});
  // Tall enough to keep covering the space above the board however far the ceiling drops.
  sprite_object(w, "ceilingPlate", &compressor.placement(),
                art::blend(Color::rgb8(70, 74, 92), Color::rgb8(40, 42, 56), {0.5f, 0}), {0, 0, 0},
                {board.width() + 16, 760}, kCeilingOrder);
  sprite_object(w, "ceilingEdge", &compressor.placement(), art::plain(Color::rgb8(220, 224, 236)),
                {0, 2, -0.1f}, {board.width() + 16, 5}, kCeilingOrder + 1);
  return compressor;
}

void build_manager(World& w, SceneObject& cannon, SceneObject& compressor) {
  SceneObject& o = w.create_object("BubbleManager");
  o.add_component<BubbleGrid>();
  auto& manager = o.add_component<BubbleManager>();
  manager.ball = make_ball;
  manager.cannon = &cannon;
  manager.compressor = &compressor;
  const BubbleSounds& sounds = bubble_sounds();
  manager.launchClip = sounds.launch;
  manager.reboundClip = sounds.rebound;
  manager.stickClip = sounds.stick;
  manager.destroyGroupClip = sounds.destroyGroup;
  manager.newRootSoloClip = sounds.newRootSolo;
  manager.hurryClip = sounds.hurry;
  manager.loseClip = sounds.lose;
  manager.nohClip = sounds.noh;
  const auto& s = bubble_sprites();
  manager._bubble_1 = s[0];
  manager._bubble_2 = s[1];
  manager._bubble_3 = s[2];
  manager._bubble_4 = s[3];
  manager._bubble_5 = s[4];
  manager._bubble_6 = s[5];
  manager._bubble_7 = s[6];
  manager._bubble_8 = s[7];
}

// The way back to the hub: the back key, or the small button in the bottom right corner, beside
// the cannon, where it covers no bubble on a portrait screen.
void build_hub_link(World& w) {
  SceneObject& nav = w.create_object("Hubnav");
  nav.add_component<Hubnav>().back_key_to_hub = true;
  SceneObject& canvas = ui_build::canvas(w, "Canvas");
  ui_build::button(canvas, UiLayout::at({1, 0}, {150, 70}, {-30, 30}), "< Hub", nav, "Backtohub",
                   Color::rgb8(60, 70, 110));
}

void build(World& w) {
  const LBRect board = board_rect();
  build_camera(w);
  build_board(w, board);
  SceneObject& cannon = build_cannon(w);
  SceneObject& compressor = build_compressor(w, board);
  build_manager(w, cannon, compressor);
  build_hub_link(w);
}

const SceneRegistration registration{std::string(scene::bubbles), build};

}  // namespace
}  // namespace pa::bubbles
