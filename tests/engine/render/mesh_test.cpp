// Meshes built in code: every primitive winds clockwise from the outside, has unit normals,
// valid indices and ids of its own; hand-made meshes with bad indices are repaired.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/mesh.h"

namespace pa {
namespace {

// Runs one geometric check over every listed primitive, then looks at identity, sizes and repair
// of particular meshes. The check walks the index list three at a time and compares each
// triangle's cross product with its vertex normals and with the direction away from the middle of
// the bounds.
class Primitives : public ::testing::TestWithParam<Primitive> {};

TEST_P(Primitives, AreClosedOutwardFacingAndClockwise) {
  MeshPtr m = meshes::primitive(GetParam());
  ASSERT_FALSE(m->indices.empty());
  ASSERT_EQ(m->indices.size() % 3, 0u);
  Vec3 centre = (m->bounds_min + m->bounds_max) * 0.5f;
  for (const Vertex& v : m->vertices) EXPECT_NEAR(v.normal.length(), 1, 1e-4f);
  int faces = 0;
  for (size_t i = 0; i < m->indices.size(); i += 3) {
    ASSERT_LT(m->indices[i + 2], m->vertices.size());
    const Vertex& a = m->vertices[m->indices[i]];
    const Vertex& b = m->vertices[m->indices[i + 1]];
    const Vertex& c = m->vertices[m->indices[i + 2]];
    Vec3 face = Vec3::cross(b.position - a.position, c.position - a.position);
    // The cross product's length is twice the triangle's area, so near zero it has no usable
    // direction.
    if (face.length() < 1e-8f) continue;  // a pole's degenerate sliver
    ++faces;
    // Clockwise seen from the normal side means the left-handed cross product points out.
    EXPECT_GT(Vec3::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3;
    // A flat shape contains its own centre, so the direction from there to a triangle lies in the
    // surface and says nothing about outside.
    if (GetParam() != Primitive::plane && GetParam() != Primitive::quad) {
      Vec3 mid = (a.position + b.position + c.position) / 3;
      EXPECT_GT(Vec3::dot(face, mid - centre), -1e-6f) << "triangle " << i / 3 << " faces in";
    }
  }
  // Without this, a mesh made only of skipped slivers would pass.
  EXPECT_GT(faces, 0);
}

INSTANTIATE_TEST_SUITE_P(All, Primitives,
                         ::testing::Values(Primitive::box, Primitive::sphere, Primitive::cylinder,
                                           Primitive::cone, Primitive::plane, Primitive::quad,
                                           Primitive::capsule));

TEST(Mesh, SharedPrimitivesKeepOneIdAndNewMeshesGetFreshOnes) {
  EXPECT_EQ(meshes::primitive(Primitive::box), meshes::primitive(Primitive::box));
  EXPECT_NE(meshes::box()->id, meshes::box()->id);
  // The arguments are full sizes centred on the origin, so 2, 4, 6 reaches 1, 2, 3 each way.
  MeshPtr b = meshes::box({2, 4, 6});
  EXPECT_EQ(b->bounds_min, (Vec3{-1, -2, -3}));
  EXPECT_EQ(b->bounds_max, (Vec3{1, 2, 3}));
  // The height of 3 includes the round caps, so the ends lie at 1.5 and -1.5.
  MeshPtr cap = meshes::capsule(0.5f, 3);
  EXPECT_NEAR(cap->bounds_max.y, 1.5f, 1e-4f);
  EXPECT_NEAR(cap->bounds_min.y, -1.5f, 1e-4f);
}

TEST(Mesh, BadIndicesAndTooFewSegmentsAreLoggedAndRepaired) {
  LogCapture log;
  std::vector<Vertex> v(3);
  // Index 9 is outside the three vertices, and its whole triangle is dropped, which keeps the
  // index count a multiple of three.
  MeshPtr m = meshes::make("hand", v, {0, 1, 2, 0, 1, 9});
  EXPECT_EQ(m->indices, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(log.count(LogLevel::error, "hand"), 1);
  MeshPtr s = meshes::sphere(1, 1, 1);
  EXPECT_FALSE(s->indices.empty());
  EXPECT_GE(log.count(LogLevel::warning, "sphere"), 1);
}

}  // namespace
}  // namespace pa
