// A level's backdrop fills the whole view, whatever the window's shape: its sky and skylines span
// the camera's drawn area (between the steering pads on a window on its side) from below its
// lower edge, and above the sky's gradient the camera clears to its top colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/levels/level_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace pa::testing {
namespace {

struct Shape {
  const char* label;
  Screen screen;
};

class Backdrop : public WorldTest, public ::testing::WithParamInterface<Shape> {};

TEST_P(Backdrop, CoversTheWholeView) {
  world().screen() = GetParam().screen;
  for (const char* level : {"1-1", "2-1"}) {  // the meadow's sky and the canyon's
    ASSERT_TRUE(levels().load_level(level));
    Frames(2);
    const Camera& camera = *Find("Main Camera").get_component<Camera>();
    const char* sky = level[0] == '1' ? "meadowsky" : "canyonsky";
    const Placement& backdrop = Find(sky).placement();
    ASSERT_TRUE(backdrop.object().active_in_hierarchy()) << sky;
    const Rect view = camera.pixel_rect();
    // Each layer spans the view and stands on its lower edge.
    for (const char* layer : {"sky", "farskyline", "nearskyline"}) {
      const Placement* p = backdrop.find_child(layer);
      ASSERT_NE(p, nullptr) << sky << " " << layer;
      const Mesh& mesh = *p->object().get_component<MeshRenderer>()->mesh();
      float left = 1e9f, right = -1e9f, bottom = 1e9f;
      for (float x : {mesh.bounds_min.x, mesh.bounds_max.x}) {
        const Vec3 at = camera.world_to_screen_point(p->transform_point({x, mesh.bounds_min.y, 0}));
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
      }
      EXPECT_LE(left, view.x) << sky << " " << layer;
      EXPECT_GE(right, view.x_max()) << sky << " " << layer;
      EXPECT_LE(bottom, view.y) << sky << " " << layer;
    }
    // Above the sky's gradient the view is the camera's clear, which is where the gradient ends.
    const Mesh& gradient =
        *backdrop.find_child("sky")->object().get_component<MeshRenderer>()->mesh();
    const Rgba8 top = std::max_element(gradient.vertices.begin(), gradient.vertices.end(),
                                       [](const Vertex& a, const Vertex& b) {
                                         return a.position.y < b.position.y;
                                       })
                          ->color;
    EXPECT_EQ(Rgba8::from(camera.background), top) << sky;
    const Vec3 band_top = camera.world_to_screen_point(
        backdrop.find_child("sky")->transform_point({0, gradient.bounds_max.y, 0}));
    const Placement& far = *backdrop.find_child("farskyline");
    const Mesh& hills = *far.object().get_component<MeshRenderer>()->mesh();
    const Vec3 crest =
        camera.world_to_screen_point(far.transform_point({0, hills.bounds_max.y, 0}));
    EXPECT_GT(band_top.y, crest.y) << sky << ": the gradient reaches above the hills";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Backdrop,
                         ::testing::Values(Shape{"phone", {720, 1280}},
                                           Shape{"tall_phone", {1080, 2340}},
                                           Shape{"desktop", {1280, 720}},
                                           Shape{"ultrawide", {2560, 1080}}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace pa::testing
