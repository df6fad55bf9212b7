// Cameras: screen/world conversions both ways, matrices that agree with them, the letterbox,
// and which camera is the main one.
#include <gtest/gtest.h>

#include "support/vec3_near.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

using testing::expect_near;

struct CameraCase {
  const char* name;
  Projection projection;
  Vec3 position;
  Vec3 euler;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenToWorldAndBackAgreeWithTheMatrices) {
  World w;
  SceneObject& o = w.create_object("cam");
  o.placement().set_position(GetParam().position);
  o.placement().set_euler_angles(GetParam().euler);
  Camera& cam = o.add_component<Camera>();
  cam.projection = GetParam().projection;
  cam.orthographic_size = 8;
  cam.field_of_view = 50;

  // Each entry is pixel x, pixel y and distance from the camera: the centre, two opposite corners
  // of the 720 x 1280 screen, and an off-centre pixel very close to the camera.
  const Vec3 screens[] = {{360, 640, 10}, {0, 0, 5}, {720, 1280, 20}, {100, 1000, 0.5f}};
  for (Vec3 s : screens) {
    Vec3 world_point = cam.screen_to_world_point(s);
    expect_near(cam.world_to_screen_point(world_point), s, 1e-2f);
    // The renderer's matrices must put the point at the same pixel.
    Vec3 ndc = cam.view_projection_matrix().transform_point(world_point);
    // Normalised coordinates run from -1 to 1, so they are shifted and scaled to pixels: ndc.x = 0
    // gives 0.5 * 720 = 360, the centre column.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 720, s.x, 0.05f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1280, s.y, 0.05f);
    EXPECT_GE(ndc.z, -1.0001f);
    EXPECT_LE(ndc.z, 1.0001f);
  }
  // The ray through a pixel passes through the world points of that pixel at any depth.
  ViewRay ray = cam.screen_point_to_ray({200, 300});
  Vec3 far_point = cam.screen_to_world_point({200, 300, 40});
  Vec3 to_far = far_point - ray.origin;
  // The cross product vanishes for parallel vectors, but also for opposite ones, so the dot
  // product below is needed to show that the ray points away from the camera.
  expect_near(Vec3::cross(to_far.normalized(), ray.direction), {}, 1e-4f);
  EXPECT_GT(Vec3::dot(to_far, ray.direction), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Projections, CameraRoundTrip,
    ::testing::Values(CameraCase{"ortho", Projection::orthographic, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{"ortho_turned", Projection::orthographic, {3, 2, 1}, {20, 40, 10}},
                      CameraCase{"persp", Projection::perspective, {0, 0, -10}, {0, 0, 0}},
                      CameraCase{
                          "persp_turned", Projection::perspective, {5, 7, -3}, {30, 200, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, OrthographicScreenCentreAndEdges) {
  World w;  // 720 x 1280 portrait
  SceneObject& o = w.create_object("cam");
  o.placement().set_position({1, 2, -10});
  Camera& cam = o.add_component<Camera>();
  cam.projection = Projection::orthographic;
  cam.orthographic_size = 8;
  // Depth 0 lies in the camera's own plane, so the centre pixel gives exactly the camera's
  // position.
  expect_near(cam.screen_to_world_point({360, 640, 0}), {1, 2, -10}, 1e-4f);
  // Half the height is 8 units, half the width 8 * 720 / 1280 = 4.5.
  expect_near(cam.screen_to_world_point({720, 1280, 10}), {5.5f, 10, 0}, 1e-4f);
  // The lower left corner is the camera position less the half sizes: 1 - 4.5 = -3.5 and 2 - 8 =
  // -6, while depth 10 takes z from -10 to 0.
  expect_near(cam.screen_to_world_point({0, 0, 10}), {-3.5f, -6, 0}, 1e-4f);
}

TEST(Camera, PerspectiveBehindAndBesideTheCameraDoNotBlowUp) {
  World w;
  Camera& cam = w.create_object("cam").add_component<Camera>();
  Vec3 beside = cam.world_to_screen_point({1, 0, 0});  // in the camera's own plane
  // The distance along the view is zero here, and a plain perspective divide would give infinity
  // or NaN.
  EXPECT_TRUE(std::isfinite(beside.x) && std::isfinite(beside.y));
  EXPECT_LT(cam.world_to_screen_point({0, 0, -5}).z, 0);  // behind: negative distance
}

TEST(Camera, LetterboxKeepsTheBoardVisibleOnEveryWindowShape) {
  World w;
  Camera& cam = w.create_object("cam").add_component<Camera>();
  cam.projection = Projection::orthographic;
  cam.letterbox = Letterbox{.world_size = {9, 16}, .bars = true};
  struct Shape {
    int w, h;
    Rect expected_px;
  };
  // The smaller of the two pixel-per-unit scales wins. For 1280 x 720 that is 720 / 16 = 45, so
  // the board is 9 * 45 = 405 wide and starts at (1280 - 405) / 2 = 437.5. For 720 x 1600 it is
  // 720 / 9 = 80, which leaves (1600 - 1280) / 2 = 160 below.
  const Shape shapes[] = {
      {720, 1280, {0, 0, 720, 1280}},      // exact aspect
      {1280, 720, {437.5f, 0, 405, 720}},  // landscape: bars left and right
      {720, 1600, {0, 160, 720, 1280}},    // taller phone: bars above and below
  };
  for (const Shape& s : shapes) {
    w.screen().width = s.w;
    w.screen().height = s.h;
    Rect r = cam.pixel_rect();
    EXPECT_NEAR(r.x, s.expected_px.x, 0.01f);
    EXPECT_NEAR(r.y, s.expected_px.y, 0.01f);
    EXPECT_NEAR(r.width, s.expected_px.width, 0.01f);
    EXPECT_NEAR(r.height, s.expected_px.height, 0.01f);
    // The drawn area's corners are the board's corners.
    expect_near(cam.screen_to_world_point({r.x, r.y, 0}), {-4.5f, -8, 0}, 1e-3f);
    expect_near(cam.screen_to_world_point({r.x_max(), r.y_max(), 0}), {4.5f, 8, 0}, 1e-3f);
  }
  // Without bars the view grows instead, so the board still fits.
  cam.letterbox->bars = false;
  w.screen().width = 1280;
  w.screen().height = 720;
  Vec3 lo = cam.screen_to_world_point({0, 0, 0});
  EXPECT_NEAR(lo.y, -8, 1e-3f);
  // The height still spans 16 units, so half the width becomes 8 * 1280 / 720, about 14.2, well
  // past the board's 4.5.
  EXPECT_LT(lo.x, -4.5f);
}

TEST(Camera, MainIsTheTaggedActiveCameraElseTheFirstActive) {
  World w;
  SceneObject& a = w.create_object("a");
  Camera& first = a.add_component<Camera>();
  SceneObject& b = w.create_object("b");
  b.set_tag("MainCamera");
  Camera& tagged = b.add_component<Camera>();
  // The tag wins although the untagged camera was created earlier.
  EXPECT_EQ(Camera::main(), &tagged);
  b.set_active(false);
  EXPECT_EQ(Camera::main(), &first);
  // Only the component is switched off and its object stays active, yet that alone rules the
  // camera out.
  first.set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, CamerasAreListedByDepth) {
  World w;
  Camera& high = w.create_object("high").add_component<Camera>();
  high.depth = 2;
  Camera& low = w.create_object("low").add_component<Camera>();
  low.depth = -1;
  Camera& off = w.create_object("off").add_component<Camera>();
  off.object().set_active(false);
  // The camera with the larger depth is created first, so creation order would fail this check.
  EXPECT_EQ(render().cameras(), (std::vector<Camera*>{&low, &high}));
}

}  // namespace
}  // namespace pa
