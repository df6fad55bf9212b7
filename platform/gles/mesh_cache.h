// GL vertex and index buffers for the engine's meshes, made on first use and released once the
// mesh is gone; each mesh's vertex array also reads the shared per-instance buffer.
#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace pa::gles {

struct GpuMesh {
  GLuint vertex_array = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  GLsizei index_count = 0;
};

class MeshCache {
 public:
  /// Attributes 0..2 and 9 are the vertex's (position, normal, uv, colour); `instance_buffer`
  /// feeds attributes 3..8 (rows, colour, emission, uv transform).
  explicit MeshCache(GLuint instance_buffer) : instance_buffer_(instance_buffer) {}
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const GpuMesh& get(const MeshPtr& mesh);
  /// Points the instance attributes of the bound vertex array at `byte_offset` of the buffer.
  void bind_instances(size_t byte_offset) const;
  void collect();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> source;
    GpuMesh gpu;
  };
  static void release(GpuMesh& gpu);
  GLuint instance_buffer_;
  std::unordered_map<uint64_t, Entry> entries_;
};

/// Per-instance data of the mesh program, 96 bytes.
struct MeshInstance {
  float rows[3][4];
  float color[4];
  float emission[4];  ///< rgb, and a = 1 for unlit
  float uv[4];        ///< scale xy, offset zw
};

}  // namespace pa::gles
