// Draws the visible mesh renderers of one camera: culled to the view, grouped by mesh, texture
// and state, one instanced draw per group; transparent ones far to near after the opaque.
#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "platform/gles/gl_program.h"
#include "platform/gles/mesh_cache.h"
#include "platform/gles/texture_cache.h"
#include "platform/gles/view_setup.h"

namespace pa::gles {

class MeshPass {
 public:
  MeshPass();
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool ready() const { return textured_.id() != 0 && flat_.id() != 0; }
  void draw(const std::vector<MeshRenderer*>& renderers, const ViewSetup& view,
            TextureCache& textures, FrameStats& stats);
  void collect() { meshes_.collect(); }

 private:
  struct Item {
    const MeshRenderer* renderer;
    GLuint texture;  ///< 0: the material has none (drawn by the flat program)
    float distance;
    MeshInstance instance;
  };
  void set_uniforms(const GlProgram& program, const ViewSetup& view) const;
  void draw_run(const Item* first, size_t count, FrameStats& stats);

  GlProgram textured_, flat_;
  GLuint instance_buffer_ = 0;
  MeshCache meshes_;
  struct Run {
    size_t first, count;  ///< a range of items_ drawn by one instanced call
  };
  std::vector<Item> items_;
  std::vector<Run> runs_;
  std::vector<Item> item_buffer_;  // for the stable orderings
  std::vector<Run> run_buffer_;
  std::vector<MeshInstance> upload_;
  const GlProgram* current_ = nullptr;
};

}  // namespace pa::gles
