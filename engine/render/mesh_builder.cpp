// The mesh toolkit: each shape is generated with rough outward normals, wound from them,
// re-shaded by its faces (smooth within a crease angle), then placed, tinted and joined.
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/log.h"

namespace pa {
namespace {

struct Shape {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv = {}, Rgba8 color = {}) {
    vertices.push_back({p, n, uv, color});
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  /// Quads between consecutive rows of a grid of `columns` vertices a row, from `base`.
  void grid(uint32_t base, size_t rows, size_t columns) {
    auto c = static_cast<uint32_t>(columns);
    for (uint32_t r = 0; r + 1 < rows; ++r) {
      for (uint32_t i = 0; i + 1 < c; ++i) {
        uint32_t a = base + r * c + i;
        quad(a, a + 1, a + c + 1, a + c);
      }
    }
  }
};

Vec3 face_normal(const Shape& s, size_t t) {
  const Vec3& a = s.vertices[s.indices[t]].position;
  const Vec3& b = s.vertices[s.indices[t + 1]].position;
  const Vec3& c = s.vertices[s.indices[t + 2]].position;
  return Vec3::cross(b - a, c - a);
}

void orient(Shape& s) { meshes::detail::wind_by_normals(s.vertices, s.indices); }

struct PositionKey {
  int64_t x, y, z;
  bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
  size_t operator()(const PositionKey& k) const {
    return static_cast<size_t>(k.x * 73856093 ^ k.y * 19349663 ^ k.z * 83492791);
  }
};
PositionKey key_of(Vec3 p) {
  constexpr float kGrid = 1e5f;  // positions closer than 10 micro-units are one point
  return {std::llround(p.x * kGrid), std::llround(p.y * kGrid), std::llround(p.z * kGrid)};
}

// Shading from the faces: each corner's normal sums the faces at its point whose direction is
// within `crease_degrees` of its own face's; then equal corners are welded into one vertex.
void shade(Shape& s, float crease_degrees) {
  const float min_cos = std::cos(std::clamp(crease_degrees, 0.0f, 180.0f) * kDegToRad) - 1e-4f;
  const size_t corners = s.indices.size();
  std::vector<Vec3> faces(corners / 3);
  for (size_t t = 0; t < corners; t += 3) faces[t / 3] = face_normal(s, t);
  std::unordered_map<PositionKey, std::vector<size_t>, PositionHash> at_point;
  for (size_t c = 0; c < corners; ++c) {
    at_point[key_of(s.vertices[s.indices[c]].position)].push_back(c);
  }
  Shape out;
  std::unordered_map<std::string, uint32_t> welded;
  std::string key(sizeof(Vertex), '\0');
  for (size_t c = 0; c < corners; ++c) {
    Vertex v = s.vertices[s.indices[c]];
    Vec3 own = faces[c / 3].normalized();
    Vec3 sum{};
    for (size_t other : at_point[key_of(v.position)]) {
      const Vec3& f = faces[other / 3];
      if (Vec3::dot(own, f.normalized()) >= min_cos) sum += f;
    }
    v.normal = sum.length_squared() > 0 ? sum.normalized() : own;
    // Welding compares the vertex's bytes: Vertex is floats and bytes with no padding.
    static_assert(sizeof(Vertex) == 9 * sizeof(float));
    std::memcpy(key.data(), &v, sizeof(Vertex));
    auto [it, fresh] = welded.try_emplace(key, static_cast<uint32_t>(out.vertices.size()));
    if (fresh) out.vertices.push_back(v);
    out.indices.push_back(it->second);
  }
  s = std::move(out);
}

// Points at `segments` equal steps around the y axis (the last repeats the first, for UVs).
Vec3 around(int i, int segments) {
  float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
  return {std::cos(a), 0, std::sin(a)};
}

// Coordinates across one face of a rounded box, from -e to e: the round's steps at each end
// (placed so that they meet the neighbouring face's at the edge's middle), the flat between.
std::vector<float> rounded_steps(float e, float r, int segments) {
  std::vector<float> all;
  for (int k = 0; k <= segments; ++k) {
    float angle = 0.25f * kPi * static_cast<float>(segments - k) / static_cast<float>(segments);
    all.push_back(-(e - r) - r * std::tan(angle));
  }
  for (int k = segments; k >= 0; --k) all.push_back(-all[static_cast<size_t>(k)]);
  std::vector<float> steps;  // without the repeats a sharp box or a full round leaves
  for (float v : all) {
    if (steps.empty() || v - steps.back() > 1e-6f) steps.push_back(v);
  }
  return steps;
}

Shape rounded_box_shape(Vec3 size, float radius, int segments) {
  Shape s;
  Vec3 h{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
  float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  if (r < 1e-5f) segments = 1, r = 0;
  const float half[3] = {h.x, h.y, h.z};
  for (int axis = 0; axis < 3; ++axis) {
    int ua = (axis + 1) % 3, va = (axis + 2) % 3;
    std::vector<float> us = rounded_steps(half[ua], r, segments);
    std::vector<float> vs = rounded_steps(half[va], r, segments);
    for (float side : {-1.0f, 1.0f}) {
      auto base = static_cast<uint32_t>(s.vertices.size());
      for (float v : vs) {
        for (float u : us) {
          float q[3];
          q[axis] = side * half[axis], q[ua] = u, q[va] = v;
          Vec3 point{q[0], q[1], q[2]};
          Vec3 inner{std::clamp(point.x, -(h.x - r), h.x - r),
                     std::clamp(point.y, -(h.y - r), h.y - r),
                     std::clamp(point.z, -(h.z - r), h.z - r)};
          float n[3] = {0, 0, 0};
          n[axis] = side;
          Vec3 out = r > 0 ? (point - inner).normalized() : Vec3{n[0], n[1], n[2]};
          Vec3 p = r > 0 ? inner + out * r : point;
          s.vertex(p, out, {(u / half[ua] + 1) * 0.5f, (v / half[va] + 1) * 0.5f});
        }
      }
      s.grid(base, vs.size(), us.size());
    }
  }
  orient(s);
  return s;
}

// A profile turned about y; `normals` are the profile's outward directions (radius, height).
Shape lathe_shape(std::span<const Vec2> given, int segments, bool open = false) {
  // Faces point away from the axis when the profile runs upwards; one drawn downwards is
  // turned round first.
  std::vector<Vec2> profile(given.begin(), given.end());
  if (profile.back().y < profile.front().y) std::reverse(profile.begin(), profile.end());
  Shape s;
  const size_t n = profile.size();
  for (size_t i = 0; i < n; ++i) {
    Vec2 prev = profile[i > 0 ? i - 1 : i], next = profile[i + 1 < n ? i + 1 : i];
    Vec2 tangent = (next - prev).normalized();
    Vec2 out{tangent.y, -tangent.x};
    for (int k = 0; k <= segments; ++k) {
      Vec3 dir = around(k, segments);
      s.vertex({dir.x * profile[i].x, profile[i].y, dir.z * profile[i].x},
               Vec3{dir.x * out.x, out.y, dir.z * out.x},
               {static_cast<float>(k) / static_cast<float>(segments),
                static_cast<float>(i) / static_cast<float>(n - 1)});
    }
  }
  s.grid(0, n, static_cast<size_t>(segments) + 1);
  for (int end = 0; end < 2 && !open; ++end) {
    Vec2 p = end == 0 ? profile.front() : profile.back();
    if (p.x < 1e-5f) continue;
    Vec3 normal{0, end == 0 ? -1.0f : 1.0f, 0};
    uint32_t centre = s.vertex({0, p.y, 0}, normal, {0.5f, 0.5f});
    for (int k = 0; k < segments; ++k) {
      Vec3 a = around(k, segments) * p.x, b = around(k + 1, segments) * p.x;
      s.triangle(centre, s.vertex({a.x, p.y, a.z}, normal), s.vertex({b.x, p.y, b.z}, normal));
    }
  }
  orient(s);
  return s;
}

// A round profile of radius 1 from the bottom pole to the top, `quarter` steps a quarter turn,
// the upper half lifted by `straight` (a capsule's tube between its two domes).
std::vector<Vec2> round_profile(int quarter, float straight) {
  std::vector<Vec2> points;
  for (int half = 0; half < 2; ++half) {
    for (int i = 0; i <= quarter; ++i) {
      if (half == 1 && i == 0 && straight <= 0) continue;  // one equator for a plain round
      float a = 0.5f * kPi * (static_cast<float>(i) / static_cast<float>(quarter) - 1 + half);
      points.push_back({std::cos(a), std::sin(a) + (half == 1 ? straight : 0)});
    }
  }
  points.front().x = points.back().x = 0;
  return points;
}

Shape sweep_shape(std::span<const Vec3> path, std::span<const Vec2> section,
                  std::span<const float> widths) {
  Shape s;
  const size_t n = path.size(), m = section.size();
  Vec2 centroid{};
  for (Vec2 p : section) centroid += p;
  centroid = centroid / static_cast<float>(m);
  // Frames carried along the path without twisting (parallel transport).
  Vec3 tangent = (path[1] - path[0]).normalized();
  Vec3 side = std::abs(tangent.y) < 0.9f ? Vec3::up() : Vec3::right();
  Vec3 normal = Vec3::cross(side, tangent).normalized();
  std::vector<Vec3> tangents(n), normals(n);
  for (size_t i = 0; i < n; ++i) {
    Vec3 next = path[std::min(i + 1, n - 1)], prev = path[i > 0 ? i - 1 : 0];
    Vec3 t = (next - prev).normalized();
    normal = (normal - t * Vec3::dot(normal, t)).normalized();
    tangents[i] = t, normals[i] = normal;
  }
  auto place = [&](size_t i, Vec2 p) {
    Vec3 binormal = Vec3::cross(tangents[i], normals[i]);
    float w = widths.empty() ? 1.0f : widths[std::min(i, widths.size() - 1)];
    return path[i] + (normals[i] * p.x + binormal * p.y) * w;
  };
  for (size_t i = 0; i < n; ++i) {
    for (size_t k = 0; k <= m; ++k) {
      Vec2 p = section[k % m];
      Vec3 out = place(i, p) - place(i, centroid);
      s.vertex(place(i, p), out,
               {static_cast<float>(k) / static_cast<float>(m),
                static_cast<float>(i) / static_cast<float>(n - 1)});
    }
  }
  s.grid(0, n, m + 1);
  for (size_t end = 0; end < 2; ++end) {
    size_t i = end == 0 ? 0 : n - 1;
    Vec3 facing = tangents[i] * (end == 0 ? -1.0f : 1.0f);
    uint32_t centre = s.vertex(place(i, centroid), facing);
    for (size_t k = 0; k < m; ++k) {
      s.triangle(centre, s.vertex(place(i, section[k]), facing),
                 s.vertex(place(i, section[(k + 1) % m]), facing));
    }
  }
  orient(s);
  return s;
}

// Ray against triangle (both sides), the distance along the ray or a negative number.
float ray_hits(Vec3 origin, Vec3 dir, Vec3 a, Vec3 b, Vec3 c) {
  Vec3 e1 = b - a, e2 = c - a;
  Vec3 p = Vec3::cross(dir, e2);
  float det = Vec3::dot(e1, p);
  if (std::abs(det) < 1e-10f) return -1;
  float inv = 1 / det;
  Vec3 t = origin - a;
  float u = Vec3::dot(t, p) * inv;
  if (u < 0 || u > 1) return -1;
  Vec3 q = Vec3::cross(t, e1);
  float v = Vec3::dot(dir, q) * inv;
  if (v < 0 || u + v > 1) return -1;
  return Vec3::dot(e2, q) * inv;
}

bool ray_meets_box(Vec3 origin, Vec3 dir, float reach, Vec3 lo, Vec3 hi) {
  float t0 = 0, t1 = reach;
  const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      if (o[i] < l[i] || o[i] > h[i]) return false;
      continue;
    }
    float a = (l[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a), t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

MeshBuilder& MeshBuilder::pose(ShapePose pose) {
  pose_ = pose;
  return *this;
}

MeshBuilder& MeshBuilder::at(Vec3 position, Vec3 euler_degrees, Vec3 scale) {
  return pose({position, Quat::euler(euler_degrees), scale});
}

MeshBuilder& MeshBuilder::color(Color color) {
  color_ = color;
  return *this;
}

void MeshBuilder::append(std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  const auto base = static_cast<uint32_t>(vertices_.size());
  const Vec3 inverse_scale{1 / pose_.scale.x, 1 / pose_.scale.y, 1 / pose_.scale.z};
  // A mirroring scale turns the winding inside out; swapping two corners puts it right.
  const bool mirrored = pose_.scale.x * pose_.scale.y * pose_.scale.z < 0;
  Part part{indices_.size(),
            indices.size(),
            {INFINITY, INFINITY, INFINITY},
            {-INFINITY, -INFINITY, -INFINITY}};
  for (Vertex& v : vertices) {
    v.position = pose_.position + pose_.rotation * Vec3::scale(v.position, pose_.scale);
    v.normal = (pose_.rotation * Vec3::scale(v.normal, inverse_scale)).normalized();
    Color c = v.color.to_color();
    v.color = Rgba8::from({c.r * color_.r, c.g * color_.g, c.b * color_.b, c.a * color_.a});
    part.min = {std::min(part.min.x, v.position.x), std::min(part.min.y, v.position.y),
                std::min(part.min.z, v.position.z)};
    part.max = {std::max(part.max.x, v.position.x), std::max(part.max.y, v.position.y),
                std::max(part.max.z, v.position.z)};
    vertices_.push_back(v);
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    indices_.push_back(base + indices[i]);
    indices_.push_back(base + indices[mirrored ? i + 2 : i + 1]);
    indices_.push_back(base + indices[mirrored ? i + 1 : i + 2]);
  }
  parts_.push_back(part);
}

MeshBuilder& MeshBuilder::rounded_box(Vec3 size, float radius, int segments) {
  Shape s = rounded_box_shape(size, radius,
                              meshes::detail::at_least(segments, 1, "rounded box segments"));
  shade(s, 30);
  append(std::move(s.vertices), std::move(s.indices));
  return *this;
}

MeshBuilder& MeshBuilder::bevelled_box(Vec3 size, float bevel) {
  Shape s = rounded_box_shape(size, bevel, 1);
  shade(s, 1);
  append(std::move(s.vertices), std::move(s.indices));
  return *this;
}

MeshBuilder& MeshBuilder::capsule(Vec3 from, Vec3 to, float radius, int segments) {
  segments = meshes::detail::at_least(segments, 3, "capsule segments");
  float length = Vec3::distance(from, to);
  std::vector<Vec2> profile = round_profile(std::max(2, segments / 4), length / radius);
  for (Vec2& p : profile) p = p * radius;
  Shape s = lathe_shape(profile, segments);
  shade(s, 60);
  ShapePose kept = pose_;
  Vec3 axis = length > 1e-6f ? (to - from) / length : Vec3::up();
  Quat turn = Quat::from_to(Vec3::up(), axis);
  pose_ = {kept.position + kept.rotation * Vec3::scale(from, kept.scale), kept.rotation * turn,
           kept.scale};
  // A non-uniform pose scale would shear a turned capsule; capsules take the pose's size only.
  if (kept.scale.x != kept.scale.y || kept.scale.y != kept.scale.z) {
    pose_.scale = Vec3::one() * ((kept.scale.x + kept.scale.y + kept.scale.z) / 3);
  }
  append(std::move(s.vertices), std::move(s.indices));
  pose_ = kept;
  return *this;
}

MeshBuilder& MeshBuilder::ellipsoid(Vec3 radii, int segments) {
  segments = meshes::detail::at_least(segments, 3, "ellipsoid segments");
  Shape s = lathe_shape(round_profile(std::max(2, segments / 4), 0), segments);
  for (Vertex& v : s.vertices) {
    v.position = Vec3::scale(v.position, radii);
    v.normal = Vec3{v.normal.x / radii.x, v.normal.y / radii.y, v.normal.z / radii.z};
  }
  shade(s, 80);
  append(std::move(s.vertices), std::move(s.indices));
  return *this;
}

MeshBuilder& MeshBuilder::lathe(std::span<const Vec2> profile, int segments, float crease_degrees,
                                bool open) {
  if (profile.size() < 2) {
    log::warning("render", "lathe profile of fewer than two points skipped");
    return *this;
  }
  Shape s = lathe_shape(profile, meshes::detail::at_least(segments, 3, "lathe segments"), open);
  shade(s, crease_degrees);
  append(std::move(s.vertices), std::move(s.indices));
  return *this;
}

MeshBuilder& MeshBuilder::sweep(std::span<const Vec3> path, std::span<const Vec2> section,
                                std::span<const float> widths, float crease_degrees) {
  if (path.size() < 2 || section.size() < 3) {
    log::warning("render", "sweep needs two path points and a section of three; skipped");
    return *this;
  }
  Shape s = sweep_shape(path, section, widths);
  shade(s, crease_degrees);
  append(std::move(s.vertices), std::move(s.indices));
  return *this;
}

MeshBuilder& MeshBuilder::disc(float radius, Color centre, Color rim, int segments, int rings) {
  segments = meshes::detail::at_least(segments, 3, "disc segments");
  rings = meshes::detail::at_least(rings, 1, "disc rings");
  Shape s;
  s.vertex({}, Vec3::up(), {0.5f, 0.5f}, Rgba8::from(centre));
  for (int ring = 1; ring <= rings; ++ring) {
    float t = static_cast<float>(ring) / static_cast<float>(rings);
    float fade = (1 - t * t) * (1 - t * t);  // soft to the edge, no visible ring
    Color c{rim.r + (centre.r - rim.r) * fade, rim.g + (centre.g - rim.g) * fade,
            rim.b + (centre.b - rim.b) * fade, rim.a + (centre.a - rim.a) * fade};
    for (int k = 0; k < segments; ++k) {
      Vec3 d = around(k, segments) * (radius * t);
      s.vertex(d, Vec3::up(), {0.5f + d.x / (2 * radius), 0.5f + d.z / (2 * radius)},
               Rgba8::from(c));
    }
  }
  auto ring_start = [&](int ring) { return static_cast<uint32_t>(1 + (ring - 1) * segments); };
  for (int k = 0; k < segments; ++k) {
    auto next = static_cast<uint32_t>((k + 1) % segments), here = static_cast<uint32_t>(k);
    s.triangle(0, ring_start(1) + here, ring_start(1) + next);
    for (int ring = 1; ring < rings; ++ring) {
      s.quad(ring_start(ring) + here, ring_start(ring) + next, ring_start(ring + 1) + next,
             ring_start(ring + 1) + here);
    }
  }
  orient(s);
  append(std::move(s.vertices), std::move(s.indices));
  return *this;
}

MeshBuilder& MeshBuilder::mesh(const Mesh& mesh) {
  append(mesh.vertices, mesh.indices);
  return *this;
}

MeshBuilder& MeshBuilder::bake_occlusion(const OcclusionBake& bake) {
  const int rays = std::max(1, bake.rays);
  // Fixed directions over the half sphere, denser towards the pole as light from the sky is.
  std::vector<Vec3> local(static_cast<size_t>(rays));
  for (int i = 0; i < rays; ++i) {
    float u = (static_cast<float>(i) + 0.5f) / static_cast<float>(rays);
    float r = std::sqrt(u), a = static_cast<float>(i) * 2.39996323f;  // golden angle
    local[static_cast<size_t>(i)] = {r * std::cos(a), std::sqrt(std::max(0.0f, 1 - u)),
                                     r * std::sin(a)};
  }
  const float reach = std::max(bake.reach, 1e-4f);
  std::vector<float> darkness(vertices_.size());
  for (size_t vi = 0; vi < vertices_.size(); ++vi) {
    const Vertex& v = vertices_[vi];
    Quat frame = Quat::from_to(Vec3::up(), v.normal);
    Vec3 origin = v.position + v.normal * (reach * 0.02f + 1e-4f);
    int blocked = 0;
    for (const Vec3& l : local) {
      Vec3 dir = frame * l;
      bool hit = bake.ground && dir.y < 0 && origin.y > *bake.ground &&
                 (*bake.ground - origin.y) / dir.y < reach;
      for (size_t p = 0; !hit && p < parts_.size(); ++p) {
        const Part& part = parts_[p];
        if (!ray_meets_box(origin, dir, reach, part.min, part.max)) continue;
        for (size_t t = part.first_index; t < part.first_index + part.index_count; t += 3) {
          float d =
              ray_hits(origin, dir, vertices_[indices_[t]].position,
                       vertices_[indices_[t + 1]].position, vertices_[indices_[t + 2]].position);
          if (d > 0 && d < reach) {
            hit = true;
            break;
          }
        }
      }
      blocked += hit ? 1 : 0;
    }
    darkness[vi] = bake.strength * static_cast<float>(blocked) / static_cast<float>(rays);
  }
  for (size_t vi = 0; vi < vertices_.size(); ++vi) {
    Color c = vertices_[vi].color.to_color();
    float k = 1 - darkness[vi];
    vertices_[vi].color = Rgba8::from({c.r * k, c.g * k, c.b * k, c.a});
  }
  return *this;
}

MeshPtr MeshBuilder::build(std::string name) const {
  return meshes::make(std::move(name), vertices_, indices_);
}

}  // namespace pa
