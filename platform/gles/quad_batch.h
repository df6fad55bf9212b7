// One dynamic vertex buffer of coloured, textured quads, drawn in as few calls as the texture
// and blend changes allow: sprites, particles, 3D text and the whole UI go through it.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mat4.h"
#include "engine/render/material.h"
#include "platform/gles/gl_program.h"
#include "platform/gles/view_setup.h"

namespace pa::gles {

struct QuadVertex {
  float x, y, z;
  float u, v;
  uint8_t rgba[4];
  float shape[4];  ///< shapes only: half width, half height, corner radius, edge width
  uint8_t border_rgba[4];
  float border;  ///< shapes only: border width inside the outline
};

/// Texture coordinates of a quad's corners: (u0, v0) goes with the first corner.
struct QuadUv {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class QuadBatch {
 public:
  static constexpr size_t kMaxQuads = 16384;  ///< 16-bit indices

  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  /// Stands for a texture in set_state: quads of their colour alone, the cheapest to fill.
  static constexpr GLuint kPlainColour = ~GLuint{0};

  bool ready() const { return textured_.id() != 0 && shapes_.id() != 0 && plain_.id() != 0; }
  /// Starts a run of quads under `matrix` (with the view's fog when `fogged`).
  void begin(const Mat4& matrix, const ViewSetup& view, bool fogged, FrameStats& stats);
  /// Later quads use this texture (a coverage mask when `coverage`) and blend mode; texture 0
  /// draws shapes (add_shape) instead, kPlainColour plain colour.
  void set_state(GLuint texture, bool coverage, BlendMode blend) {
    set_state(texture, coverage, blend, blend == BlendMode::opaque);
  }
  /// The same, writing depth or not whatever the blend mode.
  void set_state(GLuint texture, bool coverage, BlendMode blend, bool write_depth);
  /// A quad from four corners in order lower left, lower right, upper right, upper left; the
  /// lower left corner takes (u0, v0), the upper right (u1, v1).
  void add(const Vec3 corners[4], QuadUv uv, Color color);
  /// The same with a colour at each corner, blended across the quad.
  void add(const Vec3 corners[4], QuadUv uv, const Color colors[4]);
  /// An axis-aligned rectangle in the xy plane at depth z.
  void add_rect(Rect r, QuadUv uv, Color color, float z = 0);
  /// A rounded rectangle in the xy plane (texture 0 state): corners of `radius`, the edge
  /// fading over `edge` pixels centred on the outline (1 for a crisp edge, more for a shadow),
  /// and a band `border` pixels wide inside the outline in `border_color`.
  void add_shape(Rect r, Color color, float radius, float edge, float border = 0,
                 Color border_color = Color::clear());
  /// The part `part` (screen pixels) of the shape add_shape would draw for `r`: pieces of one
  /// shape that share edges draw it whole, seamless.
  void add_shape_part(Rect r, Rect part, Color color, float radius, float edge, float border = 0,
                      Color border_color = Color::clear());
  /// Turns the last queued quad about `centre` in the xy plane: its x axis goes to `axis`
  /// (a unit vector). Shapes keep their outline, since their local coordinates turn with them.
  void turn_last(Vec2 centre, Vec2 axis);
  /// Draws what is queued.
  void flush();
  /// Flushes and leaves the program.
  void end();

 private:
  void begin_program(const GlProgram& program, const Mat4& matrix, const ViewSetup& fog);
  const GlProgram& program_for(GLuint texture) const;

  GlProgram textured_, shapes_, plain_;
  GLuint vertex_array_ = 0, vertices_ = 0, indices_ = 0;
  std::vector<QuadVertex> queued_;
  GLuint texture_ = 0;
  bool coverage_ = false;
  BlendMode blend_ = BlendMode::alpha;
  bool write_depth_ = false;
  FrameStats* stats_ = nullptr;
};

}  // namespace pa::gles
