#include "platform/gles/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "platform/gles/gl_state.h"
#include "platform/gles/shaders.h"

namespace pa::gles {
namespace {

// Clamps before scaling, so 1.7 gives 255 instead of wrapping, and rounds to nearest: 0.5 becomes
// 127.5, then 128.
uint8_t to_byte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

void to_bytes(Color c, uint8_t out[4]) {
  out[0] = to_byte(c.r), out[1] = to_byte(c.g), out[2] = to_byte(c.b), out[3] = to_byte(c.a);
}

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

QuadBatch::QuadBatch() {
  if (!textured_.build("quad", shaders::kQuadVertex, shaders::kQuadFragment) ||
      !shapes_.build("shape", shaders::kQuadVertex, shaders::kQuadShapeFragment) ||
      !plain_.build("plain quad", shaders::kQuadVertex, shaders::kColourFragment)) {
    return;
  }
  glGenVertexArrays(1, &vertex_array_);
  glBindVertexArray(vertex_array_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  struct Attribute {
    GLint size;
    GLenum type;
    GLboolean normalized;
    size_t at;
  };
  // Locations follow the quad shaders: position, uv, colour, shape, border colour, border.
  const Attribute attributes[] = {
      {3, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, x)},
      {2, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, u)},
      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(QuadVertex, rgba)},
      {4, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, shape)},
      {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(QuadVertex, border_rgba)},
      {1, GL_FLOAT, GL_FALSE, offsetof(QuadVertex, border)},
  };
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    const Attribute& a = attributes[i];
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, a.size, a.type, a.normalized, sizeof(QuadVertex), offset(a.at));
  }
  std::vector<uint16_t> index(kMaxQuads * 6);
  for (size_t q = 0; q < kMaxQuads; ++q) {
    auto b = static_cast<uint16_t>(q * 4);
    const uint16_t quad[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2),
                              b, static_cast<uint16_t>(b + 2), static_cast<uint16_t>(b + 3)};
    std::copy(quad, quad + 6, &index[q * 6]);
  }
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * sizeof(uint16_t)),
               index.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  queued_.reserve(kMaxQuads * 4);
}

QuadBatch::~QuadBatch() {
  // GL skips the name 0, so this also works when the constructor returned early. The context must
  // still be current.
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void QuadBatch::begin_program(const GlProgram& program, const Mat4& matrix, const ViewSetup& fog) {
  glUseProgram(program.id());
  glUniformMatrix4fv(program.uniform("u_matrix"), 1, GL_FALSE, matrix.m);
  glUniform3f(program.uniform("u_camera"), fog.camera_position.x, fog.camera_position.y,
              fog.camera_position.z);
  set_fog_uniforms(program, fog);
}

void QuadBatch::begin(const Mat4& matrix, const ViewSetup& view, bool fogged, FrameStats& stats) {
  stats_ = &stats;
  queued_.clear();
  ViewSetup fog = view;
  fog.fog = fogged && view.fog;
  begin_program(shapes_, matrix, fog);
  begin_program(plain_, matrix, fog);
  begin_program(textured_, matrix, fog);
  glUniform1i(textured_.uniform("u_texture"), 0);
  glUniform1f(textured_.uniform("u_coverage"), coverage_ ? 1.0f : 0.0f);
  if (&program_for(texture_) != &textured_) glUseProgram(program_for(texture_).id());
  apply_blend(blend_, write_depth_);
  set_culling(false);
}

const GlProgram& QuadBatch::program_for(GLuint texture) const {
  return texture == 0 ? shapes_ : texture == kPlainColour ? plain_ : textured_;
}

void QuadBatch::set_state(GLuint texture, bool coverage, BlendMode blend, bool write_depth) {
  const bool textured = texture != 0 && texture != kPlainColour;
  if (texture == texture_ && (!textured || coverage == coverage_) && blend == blend_ &&
      write_depth == write_depth_) {
    return;
  }
  flush();
  if (&program_for(texture) != &program_for(texture_)) glUseProgram(program_for(texture).id());
  texture_ = texture;
  if (textured && coverage != coverage_) {
    coverage_ = coverage;
    glUniform1f(textured_.uniform("u_coverage"), coverage_ ? 1.0f : 0.0f);
  }
  if (blend != blend_ || write_depth != write_depth_) {
    blend_ = blend;
    write_depth_ = write_depth;
    apply_blend(blend_, write_depth_);
  }
}

void QuadBatch::add(const Vec3 corners[4], QuadUv uv, Color color) {
  const Color colors[4] = {color, color, color, color};
  add(corners, uv, colors);
}

void QuadBatch::add(const Vec3 corners[4], QuadUv uv, const Color colors[4]) {
  if (queued_.size() >= kMaxQuads * 4) flush();
  const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
  const float vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  QuadVertex v{};
  for (int i = 0; i < 4; ++i) {
    v.x = corners[i].x, v.y = corners[i].y, v.z = corners[i].z;
    v.u = us[i], v.v = vs[i];
    to_bytes(colors[i], v.rgba);
    queued_.push_back(v);
  }
}

void QuadBatch::add_rect(Rect r, QuadUv uv, Color color, float z) {
  const Vec3 corners[4] = {
      {r.x, r.y, z}, {r.x_max(), r.y, z}, {r.x_max(), r.y_max(), z}, {r.x, r.y_max(), z}};
  add(corners, uv, color);
}

void QuadBatch::add_shape(Rect r, Color color, float radius, float edge, float border,
                          Color border_color) {
  edge = std::max(edge, 1e-3f);
  // Grown by half the edge so the fade outside the outline is drawn too.
  const float grow = edge / 2;
  add_shape_part(r, {r.x - grow, r.y - grow, r.width + edge, r.height + edge}, color, radius, edge,
                 border, border_color);
}

void QuadBatch::add_shape_part(Rect r, Rect part, Color color, float radius, float edge,
                               float border, Color border_color) {
  edge = std::max(edge, 1e-3f);
  float hw = r.width / 2, hh = r.height / 2;
  Vec2 c = r.center();
  // The shader's coordinates are pixels from the whole shape's centre, whatever part is drawn.
  QuadUv local{part.x - c.x, part.y - c.y, part.x_max() - c.x, part.y_max() - c.y};
  add_rect(part, local, color);
  for (size_t i = queued_.size() - 4; i < queued_.size(); ++i) {
    QuadVertex& v = queued_[i];
    v.shape[0] = hw, v.shape[1] = hh;
    v.shape[2] = std::clamp(radius, 0.0f, std::min(hw, hh)), v.shape[3] = edge;
    v.border = std::max(border, 0.0f);
    to_bytes(border_color, v.border_rgba);
  }
}

// Rotates by treating `axis` as (cosine, sine): with axis (0, 1), an offset of (1, 0) becomes (0,
// 1). Call it right after adding the quad, because a flush in between, such as one from
// set_state(), empties the queue and leaves nothing to turn.
void QuadBatch::turn_last(Vec2 centre, Vec2 axis) {
  if (queued_.size() < 4) return;
  for (size_t i = queued_.size() - 4; i < queued_.size(); ++i) {
    QuadVertex& v = queued_[i];
    float dx = v.x - centre.x, dy = v.y - centre.y;
    v.x = centre.x + dx * axis.x - dy * axis.y;
    v.y = centre.y + dx * axis.y + dy * axis.x;
  }
}

void QuadBatch::flush() {
  if (queued_.empty()) return;
  if (texture_ != 0 && texture_ != kPlainColour) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
  }
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // A fresh store of just this batch's size: no stall on the previous draw, and no large
  // allocation per flush (software drivers clear what they allocate).
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queued_.size() * sizeof(QuadVertex)),
               queued_.data(), GL_STREAM_DRAW);
  auto quads = static_cast<GLsizei>(queued_.size() / 4);
  glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, nullptr);
  glBindVertexArray(0);
  if (stats_ != nullptr) {
    ++stats_->draw_calls;
    stats_->quads += quads;
  }
  queued_.clear();
}

void QuadBatch::end() {
  // Flushes first, so the last quads still draw with their own blend mode.
  flush();
  apply_blend(BlendMode::opaque);
}

}  // namespace pa::gles
