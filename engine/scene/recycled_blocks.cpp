#include "engine/scene/recycled_blocks.h"

#include <new>
#include <vector>

namespace pa {

#if defined(PA_HEAP_CHECKED)
// Under the address sanitizer every block goes back to the heap, so that a use after destroy
// is still caught.
void* RecycledBlocks::take(std::size_t size) { return ::operator new(size); }
void RecycledBlocks::give_back(void* block, std::size_t) noexcept { ::operator delete(block); }
#else
namespace {

struct SizeClass {
  std::size_t size;
  std::vector<void*> blocks;
};

// Never freed: blocks may be given back while statics are being torn down at exit.
std::vector<SizeClass>& classes() {
  static auto* kept = new std::vector<SizeClass>();
  return *kept;
}

SizeClass& class_of(std::size_t size) {
  std::vector<SizeClass>& all = classes();
  for (SizeClass& c : all) {
    if (c.size == size) return c;
  }
  return all.emplace_back(SizeClass{size, {}});
}

}  // namespace

void* RecycledBlocks::take(std::size_t size) {
  std::vector<void*>& blocks = class_of(size).blocks;
  if (blocks.empty()) return ::operator new(size);
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void RecycledBlocks::give_back(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  try {
    class_of(size).blocks.push_back(block);
  } catch (...) {
    ::operator delete(block);  // no room to keep it: let it go
  }
}
#endif

}  // namespace pa
