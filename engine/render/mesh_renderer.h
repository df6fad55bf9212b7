// Mesh renderer: draws a mesh with the object's own material instance.
#pragma once

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace pa {

/// Draws a mesh with the object's own material instance.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr mesh, Material material)
      : mesh_(std::move(mesh)), material_(std::move(material)) {}

  const MeshPtr& mesh() const { return mesh_; }
  void set_mesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  /// The own material instance (changes affect this renderer only).
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void set_material(Material m) { material_ = std::move(m); }
  /// Enabled, on an active object and with a mesh.
  bool visible() const { return active_and_enabled() && mesh_ != nullptr; }

  void inspect(Inspector& in) const override;

 protected:
  void on_attach() override;
  void on_detach() override;

 private:
  MeshPtr mesh_;
  Material material_;
};

}  // namespace pa
