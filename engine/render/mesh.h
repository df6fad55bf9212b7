// Meshes built in code: triangle lists with normals, texture coordinates and vertex colours.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace pa {

/// A colour in four bytes, as vertices carry it (white leaves the material's colour as it is).
struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
  /// Channels clamped to [0, 1] and rounded.
  static Rgba8 from(Color c);
  Color to_color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Vertex {
  Vec3 position{};
  Vec3 normal{};
  Vec2 uv{};
  /// Multiplies the material's colour: baked shading and the colours of joined parts.
  Rgba8 color{};
};

/// An immutable triangle mesh. Triangles wind clockwise seen from the side their normals face
/// (the left-handed convention); the renderer culls the other side.
struct Mesh {
  /// Unique per mesh for the process, so the renderer can cache buffers and batch instances.
  uint64_t id = 0;
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// Corners of the axis-aligned box around the vertices.
  Vec3 bounds_min{}, bounds_max{};
};

using MeshPtr = std::shared_ptr<const Mesh>;

enum class Primitive { box, sphere, cylinder, cone, plane, quad, capsule };

namespace meshes {
/// Seals a mesh built by hand: gives it a fresh id and computes its bounds.
MeshPtr make(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices);
/// Box of `size` centred on the origin.
MeshPtr box(Vec3 size = {1, 1, 1});
/// UV sphere of `radius`; `segments` around (>= 3) and `rings` from pole to pole (>= 2).
MeshPtr sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// Capped cylinder along y, `height` tall, centred on the origin.
MeshPtr cylinder(float radius = 0.5f, float height = 2, int segments = 24);
/// Cone along y with its base at y = -height/2 and its tip at +height/2.
MeshPtr cone(float radius = 0.5f, float height = 1, int segments = 24);
/// Flat square in the xz plane facing +y, `size` wide, split into `divisions` per side.
MeshPtr plane(float size = 10, int divisions = 1);
/// Unit square in the xy plane facing -z (towards a default camera), centred on the origin.
MeshPtr quad(float size = 1);
/// Cylinder with hemispherical ends along y, `height` tall in all.
MeshPtr capsule(float radius = 0.5f, float height = 2, int segments = 16);
/// The shared default-sized mesh of a primitive (one instance, so one id, for the process).
MeshPtr primitive(Primitive kind);

// For the generators here and in the mesh toolkit.
namespace detail {
/// Winds every triangle clockwise seen from the side its vertex normals face, and drops the
/// zero-area slivers that poles leave; generators then only say which vertices form a face.
void wind_by_normals(const std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);
/// `v`, or `lo` with a logged warning naming `what` when `v` is below it.
int at_least(int v, int lo, const char* what);
}  // namespace detail
}  // namespace meshes

}  // namespace pa
