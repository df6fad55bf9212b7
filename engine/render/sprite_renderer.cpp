// Sprite renderers join the render service while attached.
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"

namespace pa {

void SpriteRenderer::on_attach() { detail::join_render(*this); }
void SpriteRenderer::on_detach() { detail::leave_render(*this); }

void SpriteRenderer::inspect(Inspector& in) const {
  in.field("color", color);
  in.field("sortingOrder", sorting_order);
  in.field("sprite", sprite.texture ? std::string_view(sprite.texture->name()) : "");
}

}  // namespace pa
