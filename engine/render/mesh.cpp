// Primitive meshes generated in code, wound and bounded in one place.
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace pa {
namespace {

// Starts at 1, so make() does not hand out the 0 of a default Mesh at the start. The atomic
// increment gives meshes made on different threads different ids.
std::atomic<uint64_t> g_next_mesh_id{1};

struct Builder {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
    vertices.push_back({p, n, uv});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A grid of (columns + 1) x (rows + 1) vertices made by `at(u, v)` -> (position, normal).
  template <class F>
  void grid(int columns, int rows, F&& at) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (int r = 0; r <= rows; ++r) {
      for (int c = 0; c <= columns; ++c) {
        float u = static_cast<float>(c) / static_cast<float>(columns);
        float v = static_cast<float>(r) / static_cast<float>(rows);
        auto [p, n] = at(u, v);
        vertex(p, n, {u, v});
      }
    }
    auto stride = static_cast<uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        uint32_t i = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
        quad(i, i + stride, i + stride + 1, i + 1);
      }
    }
  }
  // A flat disc at height y facing `normal_y` (+1 up, -1 down).
  void cap(float radius, float y, float normal_y, int segments) {
    Vec3 n{0, normal_y, 0};
    uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    auto first = static_cast<uint32_t>(vertices.size());
    for (int s = 0; s <= segments; ++s) {
      float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      float cx = std::cos(a), sz = std::sin(a);
      vertex({cx * radius, y, sz * radius}, n, {0.5f + cx * 0.5f, 0.5f + sz * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
      triangle(centre, first + static_cast<uint32_t>(s), first + static_cast<uint32_t>(s) + 1);
    }
  }
  MeshPtr finish(std::string name) {
    meshes::detail::wind_by_normals(vertices, indices);
    return meshes::make(std::move(name), std::move(vertices), std::move(indices));
  }
};

// A point on the unit circle in the xz plane: u = 0 gives +x, u = 0.25 gives +z, and u = 1 is back
// at +x.
Vec3 ring_point(float u) {
  float a = 2 * kPi * u;
  return {std::cos(a), 0, std::sin(a)};
}

}  // namespace

Rgba8 Rgba8::from(Color c) {
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

namespace meshes {

namespace detail {

void wind_by_normals(const std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  size_t kept = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vertex& a = vertices[indices[i]];
    const Vertex& b = vertices[indices[i + 1]];
    const Vertex& c = vertices[indices[i + 2]];
    Vec3 face = Vec3::cross(b.position - a.position, c.position - a.position);
    if (face.length_squared() < 1e-14f) continue;
    bool flip = Vec3::dot(face, a.normal + b.normal + c.normal) < 0;
    uint32_t first = indices[i], second = indices[i + 1], third = indices[i + 2];
    indices[kept++] = first;
    indices[kept++] = flip ? third : second;
    indices[kept++] = flip ? second : third;
  }
  indices.resize(kept);
}

int at_least(int v, int lo, const char* what) {
  if (v >= lo) return v;
  log::warning("render", std::string(what) + " below " + std::to_string(lo) + ", using " +
                             std::to_string(lo));
  return lo;
}

}  // namespace detail

MeshPtr make(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  auto mesh = std::make_shared<Mesh>();
  mesh->id = g_next_mesh_id.fetch_add(1);
  mesh->name = std::move(name);
  // Out-of-range indices would read past the vertex buffer on the GPU: drop those triangles.
  std::vector<uint32_t> checked;
  checked.reserve(indices.size());
  size_t dropped = 0;
  // One or two indices left over at the end form no triangle and are not copied; the size check
  // below logs that case too.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] < vertices.size() && indices[i + 1] < vertices.size() &&
        indices[i + 2] < vertices.size()) {
      checked.insert(checked.end(), {indices[i], indices[i + 1], indices[i + 2]});
    } else {
      ++dropped;
    }
  }
  if (dropped || indices.size() % 3) {
    log::error("render", "mesh \"" + mesh->name + "\": dropped " + std::to_string(dropped) +
                             " triangles with bad indices");
  }
  mesh->indices = std::move(checked);
  if (!vertices.empty()) {
    // Seeding from the first vertex, not from zero, keeps the origin out of the box when the mesh
    // lies away from it. Without vertices the bounds stay at zero.
    mesh->bounds_min = mesh->bounds_max = vertices.front().position;
    for (const Vertex& v : vertices) {
      mesh->bounds_min = {std::min(mesh->bounds_min.x, v.position.x),
                          std::min(mesh->bounds_min.y, v.position.y),
                          std::min(mesh->bounds_min.z, v.position.z)};
      mesh->bounds_max = {std::max(mesh->bounds_max.x, v.position.x),
                          std::max(mesh->bounds_max.y, v.position.y),
                          std::max(mesh->bounds_max.z, v.position.z)};
    }
  }
  // Moved last, since the index check and the bounds above still read the vertices.
  mesh->vertices = std::move(vertices);
  return mesh;
}

MeshPtr box(Vec3 size) {
  Builder b;
  Vec3 h = size * 0.5f;
  // Each face: its normal and two in-plane axes.
  const Vec3 faces[6][3] = {
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
  };
  // Each face makes its own four corners, 24 in all, so normals stay flat across a face and edges
  // stay sharp.
  for (const auto& f : faces) {
    Vec3 n = f[0], u = f[1], v = f[2];
    auto corner = [&](float su, float sv) {
      // Gives a corner of the cube from -1 to 1, then scales it by the half size. For size (2, 4,
      // 6), the first corner of the +x face is (1, -1, -1) and becomes (1, -2, -3).
      Vec3 p = n + u * su + v * sv;
      return b.vertex(Vec3::scale(p, h), n, {(su + 1) * 0.5f, (sv + 1) * 0.5f});
    };
    // C++ does not fix the order in which these arguments are evaluated, so vertex numbers may
    // vary, but each returned index still names its own corner.
    b.quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
  }
  return b.finish("box");
}

MeshPtr sphere(float radius, int segments, int rings) {
  segments = detail::at_least(segments, 3, "sphere segments");
  rings = detail::at_least(rings, 2, "sphere rings");
  Builder b;
  b.grid(segments, rings, [&](float u, float v) {
    float polar = kPi * (1 - v);  // v = 0 at the bottom pole
    Vec3 r = ring_point(u);
    Vec3 n{r.x * std::sin(polar), std::cos(polar), r.z * std::sin(polar)};
    return std::pair{n * radius, n};
  });
  return b.finish("sphere");
}

MeshPtr cylinder(float radius, float height, int segments) {
  segments = detail::at_least(segments, 3, "cylinder segments");
  Builder b;
  float h = height * 0.5f;
  b.grid(segments, 1, [&](float u, float v) {
    Vec3 n = ring_point(u);
    return std::pair{Vec3{n.x * radius, -h + v * height, n.z * radius}, n};
  });
  b.cap(radius, h, 1, segments);
  b.cap(radius, -h, -1, segments);
  return b.finish("cylinder");
}

MeshPtr cone(float radius, float height, int segments) {
  segments = detail::at_least(segments, 3, "cone segments");
  Builder b;
  float h = height * 0.5f;
  float slope = radius / std::max(height, 1e-6f);
  b.grid(segments, 1, [&](float u, float v) {
    Vec3 r = ring_point(u);
    Vec3 n = Vec3{r.x, slope, r.z}.normalized();
    float ring = radius * (1 - v);
    return std::pair{Vec3{r.x * ring, -h + v * height, r.z * ring}, n};
  });
  b.cap(radius, -h, -1, segments);
  return b.finish("cone");
}

MeshPtr plane(float size, int divisions) {
  divisions = detail::at_least(divisions, 1, "plane divisions");
  Builder b;
  b.grid(divisions, divisions, [&](float u, float v) {
    return std::pair{Vec3{(u - 0.5f) * size, 0, (v - 0.5f) * size}, Vec3::up()};
  });
  return b.finish("plane");
}

MeshPtr quad(float size) {
  Builder b;
  float h = size * 0.5f;
  Vec3 n{0, 0, -1};
  b.quad(b.vertex({-h, -h, 0}, n, {0, 0}), b.vertex({-h, h, 0}, n, {0, 1}),
         b.vertex({h, h, 0}, n, {1, 1}), b.vertex({h, -h, 0}, n, {1, 0}));
  return b.finish("quad");
}

MeshPtr capsule(float radius, float height, int segments) {
  segments = detail::at_least(segments, 3, "capsule segments");
  Builder b;
  float straight = std::max(0.0f, height * 0.5f - radius);
  // Rows: a hemisphere of segments / 2 rows at each end, one straight band between.
  int half_rows = std::max(2, segments / 2);
  int rows = half_rows * 2 + 1;
  b.grid(segments, rows, [&](float u, float v) {
    int row = static_cast<int>(std::lround(v * static_cast<float>(rows)));
    bool upper = row > half_rows;
    int hemi_row = upper ? row - 1 : row;  // the band repeats the equator ring
    float polar = kPi * (1 - static_cast<float>(hemi_row) / static_cast<float>(half_rows * 2));
    Vec3 r = ring_point(u);
    Vec3 n{r.x * std::sin(polar), std::cos(polar), r.z * std::sin(polar)};
    Vec3 p = n * radius + Vec3{0, upper ? straight : -straight, 0};
    return std::pair{p, n};
  });
  return b.finish("capsule");
}

MeshPtr primitive(Primitive kind) {
  // The order must match the Primitive enum, whose value is the index. The first call builds all
  // seven meshes, and the static keeps them for later calls.
  static const MeshPtr shared[] = {box(), sphere(), cylinder(), cone(), plane(), quad(), capsule()};
  return shared[static_cast<int>(kind)];
}

}  // namespace meshes
}  // namespace pa
