// Scene objects built from primitives: the pieces every scene's models are put together from.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace pa {

class World;

/// A leaf part: a child object showing a primitive of `size` (its local scale) and colour.
SceneObject& part(World& w, SceneObject& parent, std::string name, Primitive kind, Vec3 position,
                  Vec3 size, Color color, Vec3 euler = {});
/// A leaf part showing a mesh made for it (by the mesh toolkit), unscaled: its vertex colours
/// times `tint`.
SceneObject& shaped(World& w, SceneObject& parent, std::string name, MeshPtr mesh, Vec3 position,
                    Vec3 euler = {}, Color tint = Color::white());
/// An empty child object (a group or a point), placed locally.
SceneObject& group(World& w, SceneObject& parent, std::string name, Vec3 position = {},
                   Vec3 euler = {});
/// The descendant at a '/'-separated path of child names; the builders only ask for parts
/// they made, so a wrong path is a programming error.
SceneObject& descendant(SceneObject& root, std::string_view path);

}  // namespace pa
