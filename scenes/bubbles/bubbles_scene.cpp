// "bubbles": the bubble shooter. An orthographic camera framing the board on any window shape
// (the side space of a wide one shows the display), the board with its frame, the cannon with
// its aim guide, the ceiling press and the shooter's manager.
#include <array>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/bubbles/AimGuide.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleGrid.h"
#include "game/bubbles/BubbleManager.h"
#include "game/bubbles/BubblePop.h"
#include "game/bubbles/BurstPoints.h"
#include "game/bubbles/CeilingPress.h"
#include "game/common/vocabulary.h"
#include "scenes/bubbles/board_frame.h"
#include "scenes/bubbles/bubble_art.h"
#include "scenes/bubbles/bubble_display.h"
#include "scenes/bubbles/bubble_sounds.h"

namespace pa::bubbles {
namespace {

// The board is 432 wide and its top edge is at 354.4; the next bubble reaches down to -421, and
// the NEXT label beside it out to about -236. What must show whole on every screen: the board
// between its walls, its top edge, the cannon and the next bubble below it with its label (the
// press above the top edge may go under the display).
constexpr float kFrameWidth = 484;
constexpr float kFrameTop = 376;
constexpr float kFrameBottom = -428;

constexpr int kBoardOrder = -10;
constexpr int kCannonOrder = -2;
constexpr int kGuideOrder = -1;
constexpr int kCeilingOrder = 5;
constexpr int kAimDots = 40;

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
  o.add_component<BubblePop>();
  return o;
}

void build_camera(World& w) {
  SceneObject& o = w.create_object("Main Camera");
  o.set_tag("MainCamera");
  o.placement().set_position({0, (kFrameTop + kFrameBottom) / 2, -10});
  auto& camera = o.add_component<Camera>();
  camera.projection = Projection::orthographic;
  // BoardFrame frames the whole board on any screen; a wide one shows the space beside it,
  // where the display sits.
  camera.orthographic_size = (kFrameTop - kFrameBottom) / 2;
  // The space around the board is the camera's clear colour: on a wide screen it is most of the
  // screen, and a picture over it would cost a full-screen pass each frame.
  camera.background = Color::rgb8(22, 28, 52);
  o.add_component<AudioListener>();
}

void build_board(World& w, const LBRect& board) {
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
  // Left of the next bubble, which sits left of the cannon.
  SceneObject& next = w.create_object("NextLabel", &frame.placement());
  next.placement().set_position(BubbleManager::GetNextPosition() + Vec3{-30, 0, 0});
  auto& label = next.add_component<TextMesh>("NEXT");
  label.anchor = TextAnchor::middle_right;
  label.font_size = 18;
  label.character_size = 13;
  label.bold = true;
  label.color = Color{0.75f, 0.8f, 0.95f, 1};
}

void build_aim_guide(World& w, BubbleManager& manager) {
  SceneObject& o = w.create_object("AimGuide");
  auto& guide = o.add_component<AimGuide>();
  guide.manager = &manager;
  const Sprite dot = art::disc(Color::white());
  for (int i = 0; i < kAimDots; ++i) {
    SceneObject& d = sprite_object(w, "aimDot", &o.placement(), dot, {}, {9, 9}, kGuideOrder);
    d.set_active(false);
    guide.dots.emplace_back(d.get_component<SpriteRenderer>());
  }
}

SceneObject& build_cannon(World& w) {
  // The barrel turns with the cannon; the body stands still at the shooter's place beneath it.
  SceneObject& body = w.create_object("cannonBody");
  body.placement().set_position(BubbleManager::GetShooterPosition() + Vec3{0, 0, 0.7f});
  body.placement().set_local_scale({124, 93, 1});
  body.add_component<SpriteRenderer>(art::cannon_body()).sorting_order = kCannonOrder - 1;
  SceneObject& cannon = w.create_object("cannon");
  sprite_object(w, "barrel", &cannon.placement(), art::barrel(), {0, 0, 0.5f}, {36, 62},
                kCannonOrder);
  return cannon;
}

// The pop of a burst: a flash, and fragments of each colour thrown out and falling.
void build_burst_effects(World& w) {
  const TexturePtr fragment = textures::circle(Color::white(), 16, 0.25f);
  SceneObject& flash = w.create_object(std::string(BubblePop::kFlashName));
  flash
      .add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.16f, 0.2f},
                                                      .start_speed = {0, 0},
                                                      .start_size = {50, 56},
                                                      .start_color = Color{1, 1, 0.9f, 0.85f},
                                                      .end_color = Color{1, 1, 1, 0},
                                                      .end_size = 1.6f,
                                                      .max_particles = 40,
                                                      .space = SimulationSpace::world,
                                                      .shape = EmitterShape::sphere,
                                                      .radius = 0.01f,
                                                      .blend = BlendMode::additive})
      .set_emission_rate(0);
  static_assert(std::size(BubblePop::kFragmentNames) == art::kBubbleColours);
  for (int c = 1; c <= art::kBubbleColours; ++c) {
    SceneObject& bits =
        w.create_object(std::string(BubblePop::kFragmentNames[static_cast<size_t>(c - 1)]));
    bits.add_component<ParticleSystem>(ParticleSettings{.lifetime = {0.35f, 0.6f},
                                                        .start_speed = {140, 260},
                                                        .start_size = {7, 13},
                                                        .start_color = art::colour_of(c),
                                                        .end_color = Color{1, 1, 1, 0},
                                                        .end_size = 0.5f,
                                                        .gravity_modifier = 70,
                                                        .max_particles = 120,
                                                        .space = SimulationSpace::world,
                                                        .shape = EmitterShape::sphere,
                                                        .radius = 18,
                                                        .texture = fragment,
                                                        .blend = BlendMode::alpha})
        .set_emission_rate(0);
  }
}

// The points of each burst, floating up from it: light gold, outlined dark so it reads over
// bubbles of any colour.
void build_burst_points(World& w, BubbleManager& manager) {
  constexpr int kLabels = 8;  // a burst each: more than ever rise at once
  constexpr float kOutline = 2.5f;
  SceneObject& o = w.create_object(std::string(BubblePop::kPointsName));
  auto& points = o.add_component<BurstPoints>();
  points.manager = &manager;
  auto text = [](SceneObject& on, Color colour) -> TextMesh& {
    auto& t = on.add_component<TextMesh>("+0");
    t.font_size = 20;
    t.character_size = 21;
    t.bold = true;
    t.color = colour;
    return t;
  };
  for (int i = 0; i < kLabels; ++i) {
    SceneObject& label = w.create_object("points", &o.placement());
    label.placement().set_position({0, 0, -3});
    // The outline first: texts are drawn in the order they were made.
    for (Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      SceneObject& copy = w.create_object("outline", &label.placement());
      copy.placement().set_local_position({d.x * kOutline, d.y * kOutline - 1, 0.1f});
      text(copy, Color::rgb8(70, 34, 8));
    }
    points.labels.emplace_back(&text(label, Color::rgb8(255, 232, 120)));
  }
}

// The ceiling as a heavy press: a steel block with a striped warning edge, a row of bolts, two
// warning lamps, a warning glow along its edge and the piston rods that push it down.
SceneObject& build_compressor(World& w, const LBRect& board, CeilingPress& look) {
  SceneObject& compressor = w.create_object("compressor");
  compressor.placement().set_position({0, board.top(), -1});
  SceneObject& body = w.create_object("pressBody", &compressor.placement());
  look.body = &body;
  Placement* at = &body.placement();
  const float width = board.width() + 16;
  // Tall enough to keep covering the space above the board however far the ceiling drops.
  sprite_object(w, "ceilingPlate", at,
                art::blend(Color::rgb8(96, 100, 116), Color::rgb8(46, 48, 60), {0.5f, 0}),
                {0, 0, 0}, {width, 760}, kCeilingOrder);
  sprite_object(w, "pressBlock", at,
                art::blend(Color::rgb8(72, 76, 90), Color::rgb8(120, 126, 142), {0.5f, 0}),
                {0, 0, -0.1f}, {width, 56}, kCeilingOrder + 1);
  for (float x : {-130.0f, 130.0f}) {
    sprite_object(w, "piston", at, art::piston(), {x, 56, -0.1f}, {34, 700}, kCeilingOrder + 1);
  }
  sprite_object(w, "hazardStripes", at, art::hazard_stripes(), {0, 0, -0.2f}, {width, width},
                kCeilingOrder + 2);
  sprite_object(w, "ceilingEdge", at, art::plain(Color::rgb8(30, 30, 36)), {0, -2, -0.2f},
                {width, 4}, kCeilingOrder + 2);
  const Sprite bolt = art::disc(Color::rgb8(170, 176, 192));
  for (int i = 0; i < 9; ++i) {
    const float x = -board.width() / 2 + 24 + static_cast<float>(i) * (board.width() - 48) / 8;
    sprite_object(w, "bolt", at, bolt, {x, 34, -0.2f}, {8, 8}, kCeilingOrder + 2);
  }
  const Sprite lamp = art::disc(Color::rgb8(255, 70, 50));
  for (float x : {-board.width() / 2 + 70, board.width() / 2 - 70}) {
    SceneObject& l =
        sprite_object(w, "warningLamp", at, lamp, {x, 34, -0.3f}, {22, 22}, kCeilingOrder + 3);
    look.lights.emplace_back(l.get_component<SpriteRenderer>());
  }
  // A red glow along the edge, over the top row, where it shows on every screen.
  SceneObject& glow = sprite_object(
      w, "warningGlow", at,
      art::blend(Color::rgb8(255, 60, 40, 0), Color::rgb8(255, 60, 40, 200), {0.5f, 1}),
      {0, -2, -0.3f}, {board.width(), 30}, kCeilingOrder + 3);
  look.lights.emplace_back(glow.get_component<SpriteRenderer>());
  return compressor;
}

BubbleManager& build_manager(World& w, SceneObject& cannon, SceneObject& compressor) {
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
  return manager;
}

void build(World& w) {
  const LBRect board = board_rect();
  build_camera(w);
  build_board(w, board);
  SceneObject& cannon = build_cannon(w);
  build_burst_effects(w);
  SceneObject& press = w.create_object("CeilingPress");
  CeilingPress& look = press.add_component<CeilingPress>();
  SceneObject& compressor = build_compressor(w, board, look);
  BubbleManager& manager = build_manager(w, cannon, compressor);
  look.manager = &manager;
  build_burst_points(w, manager);
  build_aim_guide(w, manager);
  SceneObject& display = build_display(w, manager, *w.find("NextLabel"));
  auto& frame = w.find("Main Camera")->add_component<BoardFrame>();
  frame.camera = w.find("Main Camera")->get_component<Camera>();
  frame.canvas = display.get_component<Canvas>();
  frame.view_size = {kFrameWidth, kFrameTop - kFrameBottom};
  frame.view_centre_y = (kFrameTop + kFrameBottom) / 2;
  frame.top_band = kTopBand;
  frame.bottom_band = kBottomBand;
}

const SceneRegistration registration{std::string(scene::bubbles), build};

}  // namespace
}  // namespace pa::bubbles
