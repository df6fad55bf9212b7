#include "platform/gles/mesh_cache.h"

#include <cstddef>

namespace pa::gles {
namespace {

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

MeshCache::~MeshCache() {
  for (auto& [key, e] : entries_) release(e.gpu);
}

void MeshCache::release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vertex_array);
  glDeleteBuffers(1, &gpu.vertices);
  glDeleteBuffers(1, &gpu.indices);
}

const GpuMesh& MeshCache::get(const MeshPtr& mesh) {
  Entry& e = entries_[mesh->id];
  if (e.gpu.vertex_array != 0) return e.gpu;
  e.source = mesh;
  GpuMesh& g = e.gpu;
  glGenVertexArrays(1, &g.vertex_array);
  glBindVertexArray(g.vertex_array);
  glGenBuffers(1, &g.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Vertex)),
               mesh->vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(9);
  glVertexAttribPointer(9, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        offset(offsetof(Vertex, color)));
  glGenBuffers(1, &g.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  g.index_count = static_cast<GLsizei>(mesh->indices.size());
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  for (GLuint a = 3; a <= 8; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  bind_instances(0);
  glBindVertexArray(0);
  return g;
}

void MeshCache::bind_instances(size_t byte_offset) const {
  // glVertexAttribPointer captures the buffer bound at the time of the call, so the instance
  // buffer has to be bound first.
  glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
  constexpr GLsizei stride = sizeof(MeshInstance);
  for (GLuint row = 0; row < 3; ++row) {
    // Each matrix row is four floats, 16 bytes, so row 2 starts 32 bytes into rows.
    glVertexAttribPointer(3 + row, 4, GL_FLOAT, GL_FALSE, stride,
                          offset(byte_offset + offsetof(MeshInstance, rows) + row * 16));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                        offset(byte_offset + offsetof(MeshInstance, color)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                        offset(byte_offset + offsetof(MeshInstance, emission)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                        offset(byte_offset + offsetof(MeshInstance, uv)));
}

void MeshCache::collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      release(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace pa::gles
