#include "scenes/common/parts.h"

#include <cassert>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace pa {

SceneObject& group(World& w, SceneObject& parent, std::string name, Vec3 position, Vec3 euler) {
  SceneObject& o = w.create_object(std::move(name), &parent.placement());
  o.placement().set_local_position(position);
  o.placement().set_local_euler_angles(euler);
  return o;
}

SceneObject& part(World& w, SceneObject& parent, std::string name, Primitive kind, Vec3 position,
                  Vec3 size, Color color, Vec3 euler) {
  SceneObject& o = group(w, parent, std::move(name), position, euler);
  o.placement().set_local_scale(size);
  o.add_component<MeshRenderer>(meshes::primitive(kind), Material(color));
  return o;
}

SceneObject& shaped(World& w, SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position,
                    Vec3 euler, Color tint) {
  SceneObject& o = group(w, parent, std::move(name), position, euler);
  o.add_component<MeshRenderer>(std::move(mesh), Material(tint));
  return o;
}

SceneObject& descendant(SceneObject& root, std::string_view path) {
  Placement* at = &root.placement();
  while (!path.empty()) {
    size_t slash = path.find('/');
    at = at->find_child(path.substr(0, slash));
    assert(at && "builder asked for a part it did not make");
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at->object();
}

}  // namespace pa
