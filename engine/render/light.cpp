// Lights join the render service while attached.
#include "engine/render/light.h"

#include "engine/render/render_system.h"
#include "engine/scene/inspector.h"

namespace pa {

void Light::on_attach() { detail::join_render(*this); }
void Light::on_detach() { detail::leave_render(*this); }

void Light::inspect(Inspector& in) const {
  in.field("intensity", intensity);
  in.field("color", color);
}

}  // namespace pa
