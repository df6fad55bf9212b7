// Draws small scenes of its own off screen and looks at the pixels. Skips (with the reason)
// where no GL context can be made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "engine/core/interpolate.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/ui_builder.h"
#include "platform/app/runtime.h"
#include "platform/gles/snapshot.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/window.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

const Color kClear = Color::rgb8(10, 20, 30);
const Color kSky = Color::rgb8(90, 150, 220);
const Color kFog = Color::rgb8(200, 190, 170);

Camera& add_camera(World& w, Vec3 at, Vec3 look) {
  SceneObject& o = w.create_object("Main Camera");
  o.set_tag("MainCamera");
  o.placement().set_position(at);
  o.placement().look_at(look);
  Camera& c = o.add_component<Camera>();
  c.background = kSky;
  return c;
}

void add_box(World& w, const char* name, Vec3 at, Vec3 size, Color color) {
  SceneObject& o = w.create_object(name);
  o.placement().set_position(at);
  o.placement().set_local_scale(size);
  o.add_component<MeshRenderer>(meshes::box(), Material(color));
}

// A lit road fading into fog, with a UI panel, a label and a button on top.
void build_road(World& w) {
  RenderSettings& s = render().settings();
  s.clear_color = kClear;
  s.fog = {true, kFog, 10, 60};
  add_camera(w, {0, 3, -6}, {0, 0, 10});
  SceneObject& sun = w.create_object("Sun");
  sun.placement().set_euler_angles({50, 30, 0});
  sun.add_component<Light>();
  add_box(w, "Road", {0, -0.5f, 50}, {6, 1, 120}, Color::rgb8(70, 70, 80));
  add_box(w, "Near", {0, 0.5f, 2}, {1, 1, 1}, Color::rgb8(220, 40, 40));
  add_box(w, "Far", {0, 3, 200}, {30, 30, 1}, Color::rgb8(20, 200, 20));
  SceneObject& canvas = ui_build::canvas(w, "hud");
  ui_build::panel(canvas, "pbars", UiLayout::at({0.5f, 1}, {600, 120}, {0, -20}),
                  Color::rgb8(30, 30, 40, 220), {.corner_radius = 20});
  ui_build::label(canvas, "score", UiLayout::at({0.5f, 1}, {600, 120}, {0, -20}), "Score 1234", 64,
                  Color::rgb8(255, 220, 120));
  ui_build::button(canvas, UiLayout::at({0.5f, 0}, {300, 100}, {0, 40}), "Play", canvas, "Play",
                   Color::rgb8(240, 120, 40));
}

// A portrait board seen by a letterboxed orthographic camera: sprites, 3D text, particles.
void build_board(World& w) {
  render().settings().clear_color = kClear;
  Camera& c = add_camera(w, {0, 0, -10}, {0, 0, 0});
  c.projection = Projection::orthographic;
  c.background = Color::rgb8(30, 30, 60);
  c.letterbox = Letterbox{{6, 10}, true};
  auto disc = textures::circle(Color::white());
  for (int i = 0; i < 5; ++i) {
    SceneObject& b = w.create_object("Bubble");
    b.placement().set_position({-2.0f + static_cast<float>(i), 3, 0});
    b.add_component<SpriteRenderer>(Sprite::from_texture(disc, 64),
                                    Color::rgb8(50 * i, 200, 255 - 50 * i));
  }
  SceneObject& t = w.create_object("Title");
  t.placement().set_position({0, -1, 0});
  TextMesh& text = t.add_component<TextMesh>("BUBBLES");
  text.color = Color::rgb8(255, 240, 100);
  SceneObject& sparks = w.create_object("Sparks");
  sparks.placement().set_position({0, -3, 0});
  sparks.add_component<ParticleSystem>().emit(50);
}

// A sprite of a blend from dark at the bottom to light at the top over the whole view of an
// orthographic camera, with a small checker sprite in front of it.
const Color kRampBottom = Color::rgb8(20, 40, 200);
const Color kRampTop = Color::rgb8(240, 200, 20);
void build_ramp(World& w) {
  Camera& c = add_camera(w, {0, 0, -10}, {0, 0, 0});
  c.projection = Projection::orthographic;
  c.orthographic_size = 5;
  SceneObject& back = w.create_object("Back");
  back.placement().set_position({0, 0, 1});
  back.placement().set_local_scale({20, 10, 1});
  back.add_component<SpriteRenderer>(
      Sprite::from_texture(textures::gradient(kRampBottom, kRampTop, true, 64, 64), 64));
  SceneObject& tile = w.create_object("Tile");
  tile.placement().set_local_scale({2, 2, 1});
  tile.add_component<SpriteRenderer>(
      Sprite::from_texture(textures::checker(Color::white(), Color::black(), 32, 64, 64), 64));
}

// Only UI over the clear colour: a see-through bordered panel with round corners.
void build_panels(World& w) {
  render().settings().clear_color = Color::black();
  SceneObject& canvas = ui_build::canvas(w, "ui");
  ui_build::panel(
      canvas, "glass", UiLayout::stretch(), Color{1, 1, 1, 0.5f},
      {.corner_radius = 300, .border_width = 60, .border_color = Color::rgb8(255, 0, 0)});
}

// Two grey boxes in the dark; a point light reaches the left one only.
void build_lamp(World& w) {
  RenderSettings& s = render().settings();
  s.ambient = Color::black();
  add_camera(w, {0, 0, -10}, {0, 0, 0}).background = Color::black();
  add_box(w, "Lit", {-3, 0, 0}, {2, 2, 2}, Color::rgb8(200, 200, 200));
  add_box(w, "Unlit", {3, 0, 0}, {2, 2, 2}, Color::rgb8(200, 200, 200));
  SceneObject& lamp = w.create_object("Lamp");
  lamp.placement().set_position({-3, 0, -3});
  Light& l = lamp.add_component<Light>();
  l.type = LightType::point;
  l.color = Color::rgb8(255, 200, 100);
  l.range = 5;
}

// Two see-through particles in front of the camera, the nearer one emitted first and shown in
// red, the farther in white: in one system (the older particle has flown 5 units towards the
// camera and reddened with age) or as two systems (the nearer made first).
ParticleSystem& add_smoke(World& w, const char* name, Vec3 at, Color end_color) {
  SceneObject& o = w.create_object(name);
  o.placement().set_position(at);
  o.placement().set_euler_angles({0, 180, 0});  // emits towards the camera
  ParticleSettings s{.play_on_awake = false,
                     .lifetime = {1.6f, 1.6f},
                     .start_speed = {0, 0},
                     .end_color = end_color,
                     .cone_angle = 0,
                     .radius = 0,
                     .texture = textures::solid(Color::white()),
                     .blend = BlendMode::alpha};
  ParticleSystem& p = o.add_component<ParticleSystem>(s);
  p.emit(1);
  return p;
}

void build_smoke_one(World& w) {
  add_camera(w, {0, 0, -10}, {0, 0, 0});
  ParticleSystem& smoke = add_smoke(w, "Smoke", {0, 0, 0}, Color::rgb8(255, 0, 0));
  smoke.clear();
  smoke.settings().start_speed = {5 / 1.5f, 5 / 1.5f};
  smoke.emit(1);
  smoke.simulate(1.5f);
  smoke.settings().start_speed = {0, 0};
  smoke.emit(1);
}

void build_smoke_two(World& w) {
  add_camera(w, {0, 0, -10}, {0, 0, 0});
  add_smoke(w, "Near", {0, 0, -5}, Color::rgb8(255, 0, 0)).settings().start_color =
      Color::rgb8(255, 0, 0);
  add_smoke(w, "Far", {0, 0, 0}, Color::white());
}

// The road under a menu: a see-through shade over all of it and an opaque card over the shade,
// or, as `opaque_menu`, an opaque full-screen background instead of the shade.
const Color kShade = Color{0.1f, 0.1f, 0.2f, 0.8f};
const Color kCard = Color::rgb8(240, 200, 60);
const Color kBackground = Color::rgb8(20, 60, 90);
void build_menu(World& w, bool opaque_menu) {
  build_road(w);
  SceneObject& canvas = ui_build::canvas(w, "menu", 5);
  ui_build::panel(canvas, "shade", UiLayout::stretch(), opaque_menu ? kBackground : kShade);
  ui_build::panel(canvas, "card", UiLayout::at({0.5f, 0.5f}, {560, 700}), kCard,
                  {.corner_radius = 30});
  ui_build::label(canvas, "cardtitle", UiLayout::at({0.5f, 0.5f}, {500, 120}), "PAUSED", 72,
                  Color::black());
}
const SceneRegistration shaded_menu_scene{"render_test_shaded_menu",
                                          [](World& w) { build_menu(w, false); }};
const SceneRegistration opaque_menu_scene{"render_test_opaque_menu",
                                          [](World& w) { build_menu(w, true); }};

const SceneRegistration road_scene{"render_test_road", build_road};
const SceneRegistration ramp_scene{"render_test_ramp", build_ramp};
const SceneRegistration smoke_one_scene{"render_test_smoke_one", build_smoke_one};
const SceneRegistration smoke_two_scene{"render_test_smoke_two", build_smoke_two};
const SceneRegistration lamp_scene{"render_test_lamp", build_lamp};
const SceneRegistration panels_scene{"render_test_panels", build_panels};
const SceneRegistration board_scene{"render_test_board", build_board};

class RenderSnapshot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window_ = std::make_unique<Window>(WindowSettings{64, 64, true, false});
    if (window_->ok()) renderer_ = std::make_unique<gles::ScreenRenderer>();
  }
  static void TearDownTestSuite() {
    renderer_.reset();
    window_.reset();
  }
  void SetUp() override {
    if (!window_->ok()) GTEST_SKIP() << "no GL context: " << window_->error();
    ASSERT_TRUE(renderer_->ready());
  }

  static gles::Image snapshot(const std::string& scene, int width, int height,
                              gles::FrameStats* stats = nullptr) {
    std::unique_ptr<World> world = start(scene, width, height);
    return gles::render_snapshot(*renderer_, *world, stats);
  }
  static std::unique_ptr<World> start(const std::string& scene, int width, int height) {
    RunOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    auto world = create_world(o);
    EXPECT_TRUE(world->load_scene_now(scene));
    world->frame(1.0f / 60);
    return world;
  }

  static Color pixel(const gles::Image& img, int x, int y_from_top) {
    const uint8_t* p = &img.rgba[static_cast<size_t>((y_from_top * img.width + x) * 4)];
    return Color::rgb8(p[0], p[1], p[2]);
  }
  // Pixel (from the top) of a world point seen by a default camera at (0, 0, -10) looking at
  // the origin with a 60 degree vertical field of view.
  static std::pair<int, int> screen_of(const gles::Image& img, Vec3 p) {
    float half_h = std::tan(30 * kDegToRad) * (p.z + 10);
    float aspect = static_cast<float>(img.width) / static_cast<float>(img.height);
    float x = (p.x / (half_h * aspect) + 1) / 2 * static_cast<float>(img.width);
    float y = (1 - (p.y / half_h + 1) / 2) * static_cast<float>(img.height);
    return {static_cast<int>(x), static_cast<int>(y)};
  }
  static bool near(Color a, Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
  }
  static size_t distinct_colours(const gles::Image& img) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
      seen.insert(img.rgba[i] | img.rgba[i + 1] << 8 | img.rgba[i + 2] << 16);
    }
    return seen.size();
  }

  static inline std::unique_ptr<Window> window_;
  static inline std::unique_ptr<gles::ScreenRenderer> renderer_;
};

TEST_F(RenderSnapshot, ScenesDrawSomethingAndDifferFromEachOther) {
  gles::FrameStats road_stats, board_stats;
  gles::Image road = snapshot("render_test_road", 160, 120, &road_stats);
  gles::Image board = snapshot("render_test_board", 160, 120, &board_stats);
  ASSERT_EQ(road.rgba.size(), 160u * 120 * 4);
  ASSERT_EQ(board.rgba.size(), road.rgba.size());
  EXPECT_GT(distinct_colours(road), 20u);
  EXPECT_GT(distinct_colours(board), 20u);
  EXPECT_NE(road.rgba, board.rgba);
  // The three boxes share one instanced draw; the UI needs one per change between shapes and
  // text (panel, label, shadow and face, caption).
  EXPECT_EQ(road_stats.instances, 3);
  EXPECT_LE(road_stats.draw_calls, 1 + 6);
  EXPECT_GE(board_stats.quads, 5 + 7 + 50);
}

TEST_F(RenderSnapshot, SceneElementsLandWhereTheyShould) {
  gles::Image road = snapshot("render_test_road", 160, 120);
  // The sky above the horizon is the camera's background; the near box is lit red.
  EXPECT_TRUE(near(pixel(road, 2, 40), kSky));
  Color box = pixel(road, 80, 72);
  EXPECT_GT(box.r, 0.3f);
  EXPECT_LT(box.g, box.r * 0.5f);
  // The far green wall is past the fog's end: it shows the fog colour, not green.
  EXPECT_TRUE(near(pixel(road, 80, 40), kFog, 0.05f));
}

TEST_F(RenderSnapshot, PortraitBoardIsLetterboxedOnAWideScreen) {
  gles::Image board = snapshot("render_test_board", 200, 100);
  // A 6 × 10 board on a 2:1 screen leaves bars of the clear colour left and right.
  EXPECT_TRUE(near(pixel(board, 2, 50), kClear));
  EXPECT_TRUE(near(pixel(board, 197, 50), kClear));
  EXPECT_TRUE(near(pixel(board, 100, 99), Color::rgb8(30, 30, 60)));
}

TEST_F(RenderSnapshot, ABlendedSpriteShowsItsBlendAndAPictureItsPixels) {
  // Drawn from its corners' colours, the blend still runs from its bottom to its top.
  gles::Image ramp = snapshot("render_test_ramp", 100, 100);
  EXPECT_TRUE(near(pixel(ramp, 5, 99), kRampBottom, 0.04f));
  EXPECT_TRUE(near(pixel(ramp, 5, 0), kRampTop, 0.04f));
  EXPECT_TRUE(near(pixel(ramp, 5, 50), lerp(kRampBottom, kRampTop, 0.5f), 0.04f));
  // The checker in the middle is sampled: its quarters are white and black.
  EXPECT_TRUE(near(pixel(ramp, 45, 45), Color::white(), 0.05f) ||
              near(pixel(ramp, 45, 45), Color::black(), 0.05f));
  EXPECT_FALSE(near(pixel(ramp, 45, 45), pixel(ramp, 55, 45), 0.5f));
}

TEST_F(RenderSnapshot, SeeThroughPanelsShowWhatIsBehindNotTheirBorder) {
  // The canvas is laid out for 720 × 1280, so at 72 × 128 a canvas unit is a tenth of a pixel.
  gles::Image panels = snapshot("render_test_panels", 72, 128);
  EXPECT_TRUE(near(pixel(panels, 36, 64), Color{0.5f, 0.5f, 0.5f}));  // white at half over black
  Color border = pixel(panels, 36, 2);
  EXPECT_GT(border.r, 0.9f);
  EXPECT_LT(border.g, 0.1f);
  EXPECT_TRUE(near(pixel(panels, 0, 0), Color::black()));  // outside the rounded corner
}

TEST_F(RenderSnapshot, PointLightsLightOnlyWhatIsInRange) {
  gles::Image lamp = snapshot("render_test_lamp", 160, 90);
  Vec3 lit_at{-3, 0, -1}, unlit_at{3, 0, -1};  // the faces towards the camera
  auto [lx, ly] = screen_of(lamp, lit_at);
  auto [ux, uy] = screen_of(lamp, unlit_at);
  Color lit = pixel(lamp, lx, ly), unlit = pixel(lamp, ux, uy);
  EXPECT_GT(lit.r, 0.1f);   // lit per vertex: the face corners are 2.4 units away
  EXPECT_GT(lit.r, lit.b);  // the lamp's warm colour
  EXPECT_TRUE(near(unlit, Color::black()));
}

TEST_F(RenderSnapshot, SeeThroughParticlesBlendFarToNear) {
  for (const char* scene : {"render_test_smoke_one", "render_test_smoke_two"}) {
    Color c = pixel(snapshot(scene, 64, 64), 32, 32);
    EXPECT_GT(c.r, 0.9f) << scene;
    EXPECT_LT(c.g, 0.2f) << scene;  // red, not the white particle behind it
  }
}

TEST_F(RenderSnapshot, PressedButtonSinksOntoItsShadow) {
  auto world = start("render_test_road", 320, 240);
  Button* play = world->find("Play")->get_component<Button>();
  ASSERT_NE(play, nullptr);
  Rect face = play->object().get_component<UiRect>()->screen_rect();
  int x = static_cast<int>(face.center().x);
  int top = 240 - static_cast<int>(face.y_max()) + 1;  // just inside the face's top edge
  Color raised = pixel(gles::render_snapshot(*renderer_, *world), x, top);
  play->set_pressed(true);
  Color pressed = pixel(gles::render_snapshot(*renderer_, *world), x, top);
  EXPECT_TRUE(near(raised, Color::rgb8(240, 120, 40), 0.05f));
  EXPECT_FALSE(near(pressed, raised, 0.1f));
}

TEST_F(RenderSnapshot, ChangedTexturePixelsAreUploadedAgain) {
  auto world = start("render_test_board", 100, 100);
  SpriteRenderer* bubble = world->find("Bubble")->get_component<SpriteRenderer>();
  auto texture = textures::solid(Color::rgb8(255, 0, 0), 8);
  bubble->sprite = Sprite::from_texture(texture, 8);
  bubble->color = Color::white();
  Vec3 at = render().main_camera()->world_to_screen_point(bubble->placement().position());
  int x = static_cast<int>(at.x), y = 100 - static_cast<int>(at.y);
  EXPECT_TRUE(near(pixel(gles::render_snapshot(*renderer_, *world), x, y), Color::rgb8(255, 0, 0)));
  texture->set_pixels(std::vector<uint8_t>(8 * 8 * 4, 255));
  EXPECT_TRUE(near(pixel(gles::render_snapshot(*renderer_, *world), x, y), Color::white()));
}

TEST_F(RenderSnapshot, AScaledDownSceneLeavesTheUiAtFullResolution) {
  auto world = start("render_test_road", 320, 240);
  gles::FrameStats full_stats, half_stats;
  const gles::Image full = gles::render_snapshot(*renderer_, *world, &full_stats, 1);
  const gles::Image half = gles::render_snapshot(*renderer_, *world, &half_stats, 0.5f);
  EXPECT_EQ(full_stats.scene_width, 320);
  EXPECT_EQ(half_stats.scene_width, 160);
  EXPECT_EQ(half_stats.scene_height, 120);
  // The button and its label are drawn over the scene at the screen's resolution, so every
  // pixel of the opaque face is what it is at full scale, the glyphs' edges included.
  Rect face = world->find("Play")->get_component<UiRect>()->screen_rect();
  int differing_ui = 0, differing_scene = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool ui = x > face.x + 6 && x < face.x_max() - 6 && 240 - y > face.y + 6 &&
                      240 - y < face.y_max() - 6;
      const bool same = near(pixel(full, x, y), pixel(half, x, y), 0.5f / 255);
      if (!same) ++(ui ? differing_ui : differing_scene);
    }
  }
  EXPECT_EQ(differing_ui, 0);
  // The scene under it was drawn at half the pixels each way: its edges moved, its colours
  // did not (the sky is still the sky).
  EXPECT_GT(differing_scene, 100);
  EXPECT_TRUE(near(pixel(half, 2, 40), kSky));
}

TEST_F(RenderSnapshot, MenusShowWhatTheirLayersLeaveVisibleAndSkipTheRest) {
  // A shade over the road, a card over the shade: the road shows darkened through the shade,
  // the card is its own colour, not the shade's over it.
  gles::FrameStats stats;
  const gles::Image shaded = snapshot("render_test_shaded_menu", 360, 640, &stats);
  EXPECT_FALSE(stats.scene_hidden);
  EXPECT_TRUE(near(pixel(shaded, 180, 320), kCard, 0.01f));
  EXPECT_TRUE(near(pixel(shaded, 180, 148), kCard, 0.01f));  // just inside its top edge
  const Color sky = pixel(shaded, 4, 200);
  const Color expected{kSky.r * 0.2f + kShade.r * 0.8f, kSky.g * 0.2f + kShade.g * 0.8f,
                       kSky.b * 0.2f + kShade.b * 0.8f};
  EXPECT_TRUE(near(sky, expected, 0.02f));
  // Just beside the card the shade is there: what it leaves out is only what the card hides.
  EXPECT_TRUE(near(pixel(shaded, 180, 141), expected, 0.02f));
  EXPECT_TRUE(near(pixel(shaded, 37, 320), pixel(shaded, 4, 320), 0.02f));
  // An opaque background over the whole screen hides the road: it is not drawn at all.
  const gles::Image opaque = snapshot("render_test_opaque_menu", 360, 640, &stats);
  EXPECT_TRUE(stats.scene_hidden);
  EXPECT_EQ(stats.instances, 0);
  EXPECT_TRUE(near(pixel(opaque, 4, 200), kBackground, 0.01f));
  EXPECT_TRUE(near(pixel(opaque, 180, 320), kCard, 0.01f));
  // The card's rounded corner still shows the background behind it, smoothly.
  EXPECT_TRUE(near(pixel(opaque, 180 - 140 + 1, 320 - 175 + 1), kBackground, 0.05f));
}

class ScreenshotRun : public RenderSnapshot {
 protected:
  pa::testing::TempDir dir_;
};

TEST_F(ScreenshotRun, WritesTheLastFrameAsPngAndReportsFailures) {
  RunOptions o;
  o.scene = "render_test_board";
  o.frames = 3;
  o.width = 90;
  o.height = 160;
  o.screenshot = (dir_ / "board.png").string();
  ASSERT_EQ(run_desktop(o), 0);
  std::ifstream png(o.screenshot, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  LogCapture log;
  o.screenshot = (dir_ / "missing_dir" / "x.png").string();
  EXPECT_EQ(run_desktop(o), 1);
  EXPECT_TRUE(log.contains("cannot write the screenshot"));
  o.scene = "no_such_scene";
  EXPECT_EQ(run_desktop(o), 2);
}

}  // namespace
}  // namespace pa
