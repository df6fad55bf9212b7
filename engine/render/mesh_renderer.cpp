// Mesh renderers join the render service while attached.
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"

namespace pa {

void MeshRenderer::on_attach() { detail::join_render(*this); }
void MeshRenderer::on_detach() { detail::leave_render(*this); }

void MeshRenderer::inspect(Inspector& in) const {
  in.field("mesh", mesh_ ? std::string_view(mesh_->name) : std::string_view());
  in.field("color", material_.color());
}

}  // namespace pa
