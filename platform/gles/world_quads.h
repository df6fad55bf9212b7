// Draws the flat things of the world for one camera: sprites, 3D text and particles, blended
// over the meshes, depth tested but not depth writing.
#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "platform/gles/painter.h"

namespace pa::gles {

class WorldQuads {
 public:
  WorldQuads(QuadBatch& batch, Painter& painter, TextureCache& textures)
      : batch_(batch), painter_(painter), textures_(textures) {}

  /// `depth_untouched`: the view's depth holds nothing but its clear.
  void draw(const std::vector<SpriteRenderer*>& sprites, const std::vector<TextMesh*>& texts,
            const std::vector<ParticleSystem*>& particles, const ViewSetup& view,
            bool depth_untouched, FrameStats& stats);

 private:
  /// How many sprites from the bottom of the order are opaque and can be drawn nearest first.
  size_t opaque_bottom(const ViewSetup& view) const;
  void sprite(const SpriteRenderer& s, bool write_depth);
  void text(const TextMesh& t);
  void particles(const ParticleSystem& p, const ViewSetup& view);
  void particle_quad(Vec3 centre, const Particle& particle, const ViewSetup& view);

  /// A particle waiting to be drawn in depth order.
  struct DepthEntry {
    float depth;
    Vec3 centre;
    const Particle* particle;
  };

  QuadBatch& batch_;
  Painter& painter_;
  TextureCache& textures_;
  std::vector<const SpriteRenderer*> order_;
  std::vector<const ParticleSystem*> systems_;
  std::vector<const SpriteRenderer*> order_buffer_;  // for the stable orderings
  std::vector<const ParticleSystem*> systems_buffer_;
  std::vector<DepthEntry> by_depth_;  // kept between frames, so sorting allocates nothing
  TexturePtr soft_disc_;
  bool fogged_ = false;  ///< the view's fog, which the plain program leaves out
};

}  // namespace pa::gles
