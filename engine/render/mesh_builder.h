// Authoring meshes in code: rounded shapes placed and coloured one after another, joined into
// one mesh with vertex colours, so a figure or a prop is one draw instead of a heap of boxes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace pa {

/// Where a shape goes in the mesh being built: scaled, then turned, then moved.
struct ShapePose {
  Vec3 position{};
  Quat rotation{};
  Vec3 scale{1, 1, 1};
};

/// How baked ambient occlusion darkens the vertices the mesh hides from the open sky.
struct OcclusionBake {
  /// Rays per vertex over the half sphere around its normal.
  int rays = 16;
  /// Geometry farther than this from a vertex casts no occlusion on it.
  float reach = 0.6f;
  /// How dark a vertex gets when every ray is blocked (0 none, 1 black).
  float strength = 0.6f;
  /// A floor at this height (mesh coordinates) blocks rays too: feet and wheels darken at it.
  std::optional<float> ground;
};

class MeshBuilder {
 public:
  /// Shapes added from now on go to `pose` and are tinted `color` (times their own colours).
  MeshBuilder& pose(ShapePose pose);
  MeshBuilder& at(Vec3 position, Vec3 euler_degrees = {}, Vec3 scale = {1, 1, 1});
  MeshBuilder& color(Color color);

  /// A box of `size` whose edges and corners are rounded to `radius` in `segments` steps per
  /// eighth of a turn; smooth shading over the rounds, flat on the faces.
  MeshBuilder& rounded_box(Vec3 size, float radius, int segments = 2);
  /// A box whose edges are cut to `bevel`, shaded in flat facets.
  MeshBuilder& bevelled_box(Vec3 size, float bevel);
  /// A round-ended tube of `radius` from `from` to `to`.
  MeshBuilder& capsule(Vec3 from, Vec3 to, float radius, int segments = 12);
  /// An ellipsoid with half-axes `radii`, centred on the pose.
  MeshBuilder& ellipsoid(Vec3 radii, int segments = 14);
  /// A profile of (radius, height) points, bottom to top (or top to bottom), turned about the
  /// y axis. Ends whose
  /// radius is not 0 are closed with flat caps unless `open` (a band, for a see-through wall).
  /// Profile corners sharper than `crease_degrees` stay sharp.
  MeshBuilder& lathe(std::span<const Vec2> profile, int segments, float crease_degrees = 40,
                     bool open = false);
  /// A closed cross-section (a convex loop in its own plane) swept along `path`, scaled by
  /// `widths` at each path point (1 when empty), capped at both ends.
  MeshBuilder& sweep(std::span<const Vec3> path, std::span<const Vec2> section,
                     std::span<const float> widths = {}, float crease_degrees = 50);
  /// A flat disc facing +y that fades from `centre` to `rim` (alpha too): a soft round shadow
  /// or glow with no texture.
  MeshBuilder& disc(float radius, Color centre, Color rim, int segments = 20, int rings = 4);
  /// Another mesh, as it is.
  MeshBuilder& mesh(const Mesh& mesh);

  /// Darkens each vertex by how much of the sky around its normal the mesh itself hides.
  MeshBuilder& bake_occlusion(const OcclusionBake& bake = {});

  size_t vertex_count() const { return vertices_.size(); }
  size_t triangle_count() const { return indices_.size() / 3; }
  /// The joined mesh (the builder keeps its contents).
  MeshPtr build(std::string name) const;

 private:
  struct Part {
    size_t first_index, index_count;
    Vec3 min, max;  ///< bounds, for skipping the parts a ray misses
  };
  void append(std::vector<Vertex> vertices, std::vector<uint32_t> indices);

  ShapePose pose_;
  Color color_ = Color::white();
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Part> parts_;
};

}  // namespace pa
