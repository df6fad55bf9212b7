// 3D texts join the render service while attached.
#include "engine/render/text_mesh.h"

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"

namespace pa {

void TextMesh::on_attach() { detail::join_render(*this); }
void TextMesh::on_detach() { detail::leave_render(*this); }

void TextMesh::inspect(Inspector& in) const {
  in.field("text", text);
  in.field("color", color);
}

}  // namespace pa
