#include "platform/gles/mesh_pass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/kept_sort.h"
#include "engine/render/mat4.h"
#include "engine/scene/scene_object.h"
#include "platform/gles/gl_state.h"
#include "platform/gles/shaders.h"

namespace pa::gles {
namespace {

// The view frustum as six planes (a x + b y + c z + d >= 0 inside), from a view-projection.
struct Frustum {
  float planes[6][4];
  explicit Frustum(const Mat4& m) {
    for (int i = 0; i < 3; ++i) {
      for (int side = 0; side < 2; ++side) {
        float s = side == 0 ? 1.0f : -1.0f;
        float* p = planes[i * 2 + side];
        // Clip space keeps -w <= x <= w, so row 3 plus row i gives one plane of an axis and row 3
        // minus row i the opposite one.
        for (int c = 0; c < 4; ++c) p[c] = m.at(3, c) + s * m.at(i, c);
        float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
        // Unit normals make the plane value a real distance that can be compared with a radius; a
        // degenerate plane is left undivided.
        if (len > 0) {
          for (int c = 0; c < 4; ++c) p[c] /= len;
        }
      }
    }
  }
  bool sphere_visible(Vec3 c, float r) const {
    for (const auto& p : planes) {
      // With radius 2, a centre 1.5 outside a plane is kept and one 2.5 outside is rejected. A
      // sphere near a corner may pass though nothing of it shows, which costs only a draw.
      if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) return false;
    }
    return true;
  }
};

void to_floats(Color c, float out[4]) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }

bool same_batch(const MeshRenderer& a, GLuint ta, const MeshRenderer& b, GLuint tb) {
  // Covers all that draw_run() takes from the first item of a run. Colour, emission and uv
  // transform are per instance and may differ.
  return a.mesh()->id == b.mesh()->id && ta == tb && a.material().blend == b.material().blend &&
         a.material().double_sided == b.material().double_sided;
}

GLuint new_buffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return id;
}

}  // namespace

MeshPass::MeshPass() : instance_buffer_(new_buffer()), meshes_(instance_buffer_) {
  textured_.build("mesh", shaders::kMeshVertex, shaders::kMeshFragment);
  flat_.build("flat mesh", shaders::kMeshVertex, shaders::kColourFragment);
}

MeshPass::~MeshPass() { glDeleteBuffers(1, &instance_buffer_); }

void MeshPass::set_uniforms(const GlProgram& program, const ViewSetup& v) const {
  glUseProgram(program.id());
  glUniformMatrix4fv(program.uniform("u_view_projection"), 1, GL_FALSE, v.view_projection.m);
  glUniform3f(program.uniform("u_camera"), v.camera_position.x, v.camera_position.y,
              v.camera_position.z);
  glUniform3f(program.uniform("u_ambient"), v.ambient.x, v.ambient.y, v.ambient.z);
  glUniform3f(program.uniform("u_ground"), v.ground_ambient.x, v.ground_ambient.y,
              v.ground_ambient.z);
  glUniform3f(program.uniform("u_rim"), v.rim.x, v.rim.y, v.rim.z);
  glUniform3f(program.uniform("u_sun_direction"), v.sun_direction.x, v.sun_direction.y,
              v.sun_direction.z);
  glUniform3f(program.uniform("u_sun_color"), v.sun_color.x, v.sun_color.y, v.sun_color.z);
  glUniform1i(program.uniform("u_point_count"), v.point_count);
  float positions[16] = {}, colors[12] = {};
  for (int i = 0; i < v.point_count; ++i) {
    const PointLightData& p = v.points[static_cast<size_t>(i)];
    positions[i * 4 + 0] = p.position.x, positions[i * 4 + 1] = p.position.y;
    positions[i * 4 + 2] = p.position.z, positions[i * 4 + 3] = std::max(p.range, 1e-3f);
    colors[i * 3 + 0] = p.color.x, colors[i * 3 + 1] = p.color.y, colors[i * 3 + 2] = p.color.z;
  }
  glUniform4fv(program.uniform("u_point_position"), 4, positions);
  glUniform3fv(program.uniform("u_point_color"), 4, colors);
  set_fog_uniforms(program, v);
  glUniform4f(program.uniform("u_vertex_fog"), v.fog_color.x, v.fog_color.y, v.fog_color.z,
              &program == &flat_ ? 1.0f : 0.0f);
  glUniform1i(program.uniform("u_texture"), 0);
}

// Works in stages: cull, sort, upload, cut into runs, draw. The sort has to be finished before the
// upload so that items_ and the instance buffer share one order.
void MeshPass::draw(const std::vector<MeshRenderer*>& renderers, const ViewSetup& view,
                    TextureCache& textures, FrameStats& stats) {
  if (!ready() || renderers.empty()) return;
  Frustum frustum(view.view_projection);
  items_.clear();
  for (const MeshRenderer* r : renderers) {
    const Mesh& mesh = *r->mesh();
    Mat4 m = world_matrix(r->placement());
    Vec3 centre = m.transform_point((mesh.bounds_min + mesh.bounds_max) * 0.5f);
    Vec3 half = (mesh.bounds_max - mesh.bounds_min) * 0.5f;
    // The longest matrix column is the largest axis scale: scales of 1, 3 and 2 with a half
    // diagonal of 5 give a radius of 15.
    float scale =
        std::max({Vec3{m.m[0], m.m[1], m.m[2]}.length(), Vec3{m.m[4], m.m[5], m.m[6]}.length(),
                  Vec3{m.m[8], m.m[9], m.m[10]}.length()});
    if (!frustum.sphere_visible(centre, half.length() * scale)) continue;

    const Material& mat = r->material();
    // The texture is requested only after culling, so a mesh out of view does not ask for one.
    Item item{
        r, textures.get(mat.main_texture()), Vec3::distance(centre, view.camera_position), {}};
    MeshInstance& inst = item.instance;
    for (int row = 0; row < 3; ++row) {
      // Three rows are enough for an affine matrix, whose last row is 0, 0, 0, 1.
      for (int c = 0; c < 4; ++c) inst.rows[row][c] = m.at(row, c);
    }
    to_floats(mat.color(), inst.color);
    to_floats(mat.emission, inst.emission);
    // Replaces the emission colour's alpha, which to_floats() has just written.
    inst.emission[3] = mat.unlit ? 1.0f : 0.0f;
    inst.uv[0] = mat.texture_scale.x, inst.uv[1] = mat.texture_scale.y;
    inst.uv[2] = mat.texture_offset.x, inst.uv[3] = mat.texture_offset.y;
    items_.push_back(item);
  }
  if (items_.empty()) return;

  // Opaque first, grouped; then blended far to near so they composite correctly.
  auto blended = [](const Item& i) { return i.renderer->material().blend != BlendMode::opaque; };
  auto split = stable_partition_kept(items_.begin(), items_.end(), item_buffer_,
                                     [&](const Item& i) { return !blended(i); });
  stable_sort_kept(items_.begin(), split, item_buffer_, [](const Item& a, const Item& b) {
    const Material &ma = a.renderer->material(), &mb = b.renderer->material();
    if ((a.texture == 0) != (b.texture == 0)) return a.texture == 0;  // one program switch
    // Sorting by mesh, texture and sidedness puts items that can share a call side by side. Blend
    // mode needs no key, since all items here are opaque.
    if (a.renderer->mesh()->id != b.renderer->mesh()->id)
      return a.renderer->mesh()->id < b.renderer->mesh()->id;
    if (a.texture != b.texture) return a.texture < b.texture;
    if (ma.double_sided != mb.double_sided) return ma.double_sided < mb.double_sided;
    // Nearest first within a group, so the first item of a run also carries the run's smallest
    // distance, used below to order the runs.
    return a.distance < b.distance;
  });
  // Distance is the only key here, so blended items share a call only when neighbours happen to
  // match.
  stable_sort_kept(split, items_.end(), item_buffer_,
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });

  upload_.clear();
  for (const Item& i : items_) upload_.push_back(i.instance);
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload_.size() * sizeof(MeshInstance)),
               upload_.data(), GL_STREAM_DRAW);

  set_uniforms(flat_, view);
  set_uniforms(textured_, view);
  glActiveTexture(GL_TEXTURE0);
  // Forces the first draw_run() to select its program, whichever one set_uniforms() left in use.
  current_ = nullptr;
  runs_.clear();
  const size_t opaque_count = static_cast<size_t>(split - items_.begin());
  size_t start = 0;
  // Going one past the end closes the last run. With five items, three of them opaque and only the
  // first two matching, the runs are {0,2}, {2,1}, {3,1} and {4,1}. The cut at opaque_count keeps
  // a run from spanning both kinds.
  for (size_t i = 1; i <= items_.size(); ++i) {
    const Item& first = items_[start];
    if (i < items_.size() && i != opaque_count &&
        same_batch(*first.renderer, first.texture, *items_[i].renderer, items_[i].texture)) {
      continue;
    }
    runs_.push_back({start, i - start});
    start = i;
  }
  // Opaque groups nearest first, so the depth test spares the fill of what they hide.
  auto opaque_runs = std::partition_point(runs_.begin(), runs_.end(),
                                          [&](const Run& r) { return r.first < opaque_count; });
  // Only the runs move, not the items, so their offsets into the uploaded buffer still hold.
  // Blended runs are left in their far-to-near order.
  stable_sort_kept(runs_.begin(), opaque_runs, run_buffer_, [&](const Run& a, const Run& b) {
    return items_[a.first].distance < items_[b.first].distance;
  });
  for (const Run& r : runs_) draw_run(&items_[r.first], r.count, stats);
  glBindVertexArray(0);
  // Also turns depth writing back on, without which a later depth clear would have no effect.
  apply_blend(BlendMode::opaque);
}

void MeshPass::draw_run(const Item* first, size_t count, FrameStats& stats) {
  const Material& mat = first->renderer->material();
  // Must come before the vertex array is bound below, because building a mesh for the first time
  // ends with none bound.
  const GpuMesh& gpu = meshes_.get(first->renderer->mesh());
  apply_blend(mat.blend);
  set_culling(!mat.double_sided);
  const GlProgram* program = first->texture == 0 ? &flat_ : &textured_;
  if (program != current_) {
    glUseProgram(program->id());
    current_ = program;
  }
  if (first->texture != 0) glBindTexture(GL_TEXTURE_2D, first->texture);
  glBindVertexArray(gpu.vertex_array);
  // `first` must point into items_, as its index gives the byte offset: item 5 starts at 5 * 96 =
  // 480. The call changes the vertex array bound just above.
  meshes_.bind_instances(static_cast<size_t>(first - items_.data()) * sizeof(MeshInstance));
  glDrawElementsInstanced(GL_TRIANGLES, gpu.index_count, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(count));
  ++stats.draw_calls;
  stats.instances += static_cast<int>(count);
}

}  // namespace pa::gles
