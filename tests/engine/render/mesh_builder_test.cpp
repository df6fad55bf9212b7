// The mesh toolkit: every solid shape is closed, wound and shaded outwards and about the size
// it says, placed where its pose puts it; vertex colours tint, and baked occlusion darkens only
// what the mesh hides.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"

namespace pa {
namespace {

using Point = std::tuple<long, long, long>;
Point point_of(Vec3 p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Signed volume, positive when the triangles wind clockwise seen from outside (as the
// renderer's own box does: checked below against it).
float volume(const Mesh& m) {
  double v = 0;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
         c = m.vertices[m.indices[i + 2]].position;
    v += Vec3::dot(a, Vec3::cross(b, c));
  }
  return static_cast<float>(v / 6);
}

// Closed: with vertices at one point taken as one, every edge is met once each way.
::testing::AssertionResult closed(const Mesh& m) {
  std::map<std::pair<Point, Point>, int> edges;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    for (int k = 0; k < 3; ++k) {
      Point a = point_of(m.vertices[m.indices[i + k]].position);
      Point b = point_of(m.vertices[m.indices[i + (k + 1) % 3]].position);
      ++edges[{a, b}];
    }
  }
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    if (count != 1 || back == edges.end() || back->second != 1) {
      return ::testing::AssertionFailure()
             << "an edge is met " << count << " times one way and "
             << (back == edges.end() ? 0 : back->second) << " the other";
    }
  }
  return ::testing::AssertionSuccess();
}

// Every vertex normal is a unit vector on the side its triangles face.
::testing::AssertionResult shaded_outwards(const Mesh& m) {
  for (const Vertex& v : m.vertices) {
    if (std::abs(v.normal.length() - 1) > 1e-3f) {
      return ::testing::AssertionFailure() << "normal of length " << v.normal.length();
    }
  }
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                 &c = m.vertices[m.indices[i + 2]];
    Vec3 face = Vec3::cross(b.position - a.position, c.position - a.position).normalized();
    for (const Vertex* v : {&a, &b, &c}) {
      if (Vec3::dot(face, v->normal) <= 0.05f) {
        return ::testing::AssertionFailure() << "triangle " << i / 3 << " faces against its normal";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

struct SolidCase {
  const char* name;
  std::function<void(MeshBuilder&)> add;
  float expected_volume;
  float tolerance;  ///< relative: facets cut a little off every round
};

const Vec2 kVase[] = {{0, 0}, {0.3f, 0}, {0.45f, 0.3f}, {0.2f, 0.8f}, {0.25f, 1}, {0, 1}};
const Vec2 kDome[] = {{0, 1}, {0.6f, 0.8f}, {1, 0}};  // a capped dome, top first
const Vec2 kOpenEnded[] = {{0.5f, 0}, {0.5f, 2}};     // a tube, closed by caps
const Vec3 kArc[] = {{0, 0, 0}, {1, 0.5f, 0}, {2, 0.5f, 1}, {2.5f, 0, 2}};
const Vec2 kSquare[] = {{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};

float rounded_box_volume(Vec3 s, float r) {
  // Inner box, three pairs of slabs, twelve quarter cylinders, eight sphere corners.
  Vec3 i = s - Vec3::one() * (2 * r);
  return i.x * i.y * i.z + 2 * r * (i.x * i.y + i.y * i.z + i.z * i.x) +
         kPi * r * r * (i.x + i.y + i.z) + 4.0f / 3 * kPi * r * r * r;
}

const SolidCase kSolids[] = {
    {"rounded box",
     [](MeshBuilder& b) {
       b.rounded_box({2, 1, 3}, 0.25f, 3);
     },
     rounded_box_volume({2, 1, 3}, 0.25f), 0.01f},
    {"rounded box rounded right through",
     [](MeshBuilder& b) {
       b.rounded_box({1, 1, 1}, 0.5f, 4);
     },
     4.0f / 3 * kPi / 8, 0.04f},
    {"sharp box",
     [](MeshBuilder& b) {
       b.rounded_box({1, 2, 3}, 0);
     },
     6, 1e-4f},
    {"bevelled box",
     [](MeshBuilder& b) {
       b.bevelled_box({1, 1, 1}, 0.1f);
     },
     rounded_box_volume({1, 1, 1}, 0.1f), 0.01f},
    {"capsule",
     [](MeshBuilder& b) {
       b.capsule({0, 0, 0}, {1, 1, 0}, 0.3f, 16);
     },
     kPi * 0.09f * std::sqrt(2.0f) + 4.0f / 3 * kPi * 0.027f, 0.04f},
    {"ellipsoid",
     [](MeshBuilder& b) {
       b.ellipsoid({1, 0.5f, 0.25f}, 24);
     },
     4.0f / 3 * kPi * 0.125f, 0.03f},
    {"lathe", [](MeshBuilder& b) { b.lathe(kVase, 16); }, 0, 0},
    {"lathe drawn top to bottom", [](MeshBuilder& b) { b.lathe(kDome, 16); }, 0, 0},
    {"lathe with capped ends", [](MeshBuilder& b) { b.lathe(kOpenEnded, 32); }, kPi * 0.25f * 2,
     0.01f},
    {"sweep", [](MeshBuilder& b) { b.sweep(kArc, kSquare); }, 0, 0},
    {"mirrored by its pose",
     [](MeshBuilder& b) {
       b.at({1, 2, 3}, {0, 30, 0}, {-1, 2, 1}).rounded_box({1, 1, 1}, 0.2f);
     },
     2 * rounded_box_volume({1, 1, 1}, 0.2f), 0.01f},
};

TEST(MeshBuilder, SolidShapesAreClosedAndFaceOutwardsAtTheirSize) {
  MeshBuilder reference;
  reference.mesh(*meshes::box());
  ASSERT_GT(volume(*reference.build("box")), 0) << "the renderer's own winding reads as positive";
  for (const SolidCase& c : kSolids) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    c.add(b);
    MeshPtr m = b.build(c.name);
    ASSERT_GT(m->indices.size(), 0u);
    EXPECT_TRUE(closed(*m));
    EXPECT_TRUE(shaded_outwards(*m));
    EXPECT_GT(volume(*m), 0);
    if (c.expected_volume > 0) {
      EXPECT_NEAR(volume(*m), c.expected_volume, c.expected_volume * c.tolerance);
    }
  }
}

TEST(MeshBuilder, CountsFollowTheSegments) {
  // A rounded box's faces each have (2 segments + 2) steps a side: 6 (2s+1)^2 quads.
  for (int segments : {1, 2, 3}) {
    MeshBuilder b;
    b.rounded_box({1, 1, 1}, 0.2f, segments);
    size_t side = static_cast<size_t>(2 * segments + 1);
    EXPECT_EQ(b.triangle_count(), 6 * side * side * 2) << segments;
  }
  // A lathe of p points gives p - 1 bands of two triangles a segment, less the pole slivers.
  MeshBuilder lathe;
  lathe.lathe(kVase, 12);
  EXPECT_EQ(lathe.triangle_count(), (std::size(kVase) - 1) * 12 * 2 - 2 * 12);
  // Welding: shading smooth over a round leaves one vertex a point there.
  MeshBuilder round;
  round.ellipsoid({1, 1, 1}, 16);
  EXPECT_LT(round.vertex_count(), round.triangle_count());
}

TEST(MeshBuilder, SmoothRoundsFlatFacetsAndSharpCreases) {
  MeshBuilder facets;
  facets.bevelled_box({1, 1, 1}, 0.2f);
  MeshPtr f = facets.build("facets");
  for (size_t i = 0; i < f->indices.size(); i += 3) {
    const Vertex &a = f->vertices[f->indices[i]], &b = f->vertices[f->indices[i + 1]],
                 &c = f->vertices[f->indices[i + 2]];
    Vec3 face = Vec3::cross(b.position - a.position, c.position - a.position).normalized();
    for (const Vertex* v : {&a, &b, &c}) EXPECT_GT(Vec3::dot(face, v->normal), 0.9999f);
  }
  MeshBuilder b;
  b.ellipsoid({1, 1, 1}, 20);
  MeshPtr ball_mesh = b.build("ball");
  for (const Vertex& v : ball_mesh->vertices) {
    EXPECT_GT(Vec3::dot(v.normal, v.position.normalized()), 0.98f);
  }
  // The cylinder's rim keeps a cap normal straight up and a side normal straight out.
  MeshBuilder tube;
  tube.lathe(kOpenEnded, 24);
  bool up = false, out = false;
  MeshPtr tube_mesh = tube.build("tube");
  for (const Vertex& v : tube_mesh->vertices) {
    if (std::abs(v.position.y - 2) > 1e-4f || std::abs(v.position.x - 0.5f) > 1e-4f) continue;
    up |= v.normal.y > 0.999f, out |= v.normal.x > 0.999f;
    EXPECT_TRUE(v.normal.y > 0.999f || v.normal.x > 0.999f) << "a rim normal between the two";
  }
  EXPECT_TRUE(up && out);
}

TEST(MeshBuilder, PoseAndColourApplyToWhatFollows) {
  MeshBuilder b;
  b.color(Color::rgb8(255, 0, 0)).at({5, 0, 0}).rounded_box({1, 1, 1}, 0.1f);
  b.color(Color::white()).at({-5, 0, 0}, {}, {2, 2, 2}).ellipsoid({0.5f, 0.5f, 0.5f});
  MeshPtr m = b.build("pair");
  EXPECT_NEAR(m->bounds_max.x, 5.5f, 1e-4f);
  EXPECT_NEAR(m->bounds_min.x, -6, 1e-3f);
  for (const Vertex& v : m->vertices) {
    EXPECT_EQ(v.color, v.position.x > 0 ? (Rgba8{255, 0, 0, 255}) : Rgba8{});
  }
  // A squashed round keeps unit normals that still point out of it.
  MeshBuilder flat;
  flat.at({}, {0, 0, 40}, {3, 0.3f, 1}).ellipsoid({1, 1, 1});
  EXPECT_TRUE(shaded_outwards(*flat.build("flat")));
}

TEST(MeshBuilder, OcclusionDarkensOnlyWhatTheMeshHides) {
  // A lone round shape hides nothing from itself.
  MeshBuilder ball;
  ball.ellipsoid({1, 1, 1}).bake_occlusion();
  MeshPtr ball_mesh = ball.build("ball");
  for (const Vertex& v : ball_mesh->vertices) EXPECT_EQ(v.color, Rgba8{});
  // A post over a slab: the post's side is dark at its foot, light at its top, and the slab's
  // far corner is untouched; a floor darkens what stands on it.
  MeshBuilder post;
  post.at({0, 0.05f, 0}).rounded_box({4, 0.1f, 4}, 0);
  post.at({0, 1.15f, 0}).rounded_box({0.4f, 2, 0.4f}, 0);
  post.bake_occlusion({.rays = 32, .reach = 1, .strength = 0.6f, .ground = std::nullopt});
  MeshPtr m = post.build("post");
  auto brightness_at = [&](Vec3 p, Vec3 normal) {
    for (const Vertex& v : m->vertices) {
      if (Vec3::distance(v.position, p) < 1e-3f && Vec3::dot(v.normal, normal) > 0.99f) {
        return int{v.color.r};
      }
    }
    return -1;
  };
  EXPECT_EQ(brightness_at({2, 0.1f, 2}, Vec3::up()), 255);
  EXPECT_EQ(brightness_at({0.2f, 2.15f, 0.2f}, Vec3::right()), 255);
  EXPECT_LT(brightness_at({0.2f, 0.15f, 0.2f}, Vec3::right()), 220);
  MeshBuilder grounded;
  grounded.rounded_box({1, 1, 1}, 0.2f)
      .bake_occlusion({.rays = 16, .reach = 0.6f, .strength = 0.6f, .ground = -0.5f});
  int darkest = 255;
  MeshPtr grounded_mesh = grounded.build("grounded");
  for (const Vertex& v : grounded_mesh->vertices) darkest = std::min(darkest, int{v.color.r});
  EXPECT_LT(darkest, 200);
}

TEST(MeshBuilder, SoftDiscFadesToItsRim) {
  MeshBuilder b;
  b.disc(1, Color::black().with_alpha(0.5f), Color::clear());
  MeshPtr m = b.build("shadow");
  for (const Vertex& v : m->vertices) {
    float r = Vec2{v.position.x, v.position.z}.length();
    if (r < 1e-4f) {
      EXPECT_EQ(v.color.a, 128);
    } else if (r > 0.999f) {
      EXPECT_EQ(v.color.a, 0);
    }
    EXPECT_GT(v.normal.y, 0.999f);
  }
  EXPECT_TRUE(shaded_outwards(*m));
}

TEST(MeshBuilder, DegenerateInputIsLoggedAndSkipped) {
  LogCapture log;
  MeshBuilder b;
  const Vec2 one[] = {{1, 0}};
  const Vec3 dot[] = {{0, 0, 0}};
  b.lathe(one, 8).sweep(dot, kSquare);
  EXPECT_EQ(b.triangle_count(), 0u);
  EXPECT_EQ(log.count(LogLevel::warning, "lathe"), 1);
  EXPECT_EQ(log.count(LogLevel::warning, "sweep"), 1);
}

}  // namespace
}  // namespace pa
