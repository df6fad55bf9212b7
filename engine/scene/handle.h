// Generation-checked handles: a Ref reads as empty once its target is destroyed.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace pa {

/// Base of everything a Ref can point at (scene objects and components).
class Handled {
 public:
  Handled();
  virtual ~Handled();
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  uint32_t handle_index() const { return index_; }
  uint32_t handle_generation() const { return generation_; }

 protected:
  /// Makes every Ref to this read empty; called when the target is destroyed.
  void release_handle();
  /// A handle again after release_handle (an object made anew in its old storage).
  void renew_handle();

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

/// The process-wide slot table behind every Ref.
class HandleTable {
 public:
  static HandleTable& instance();
  void acquire(Handled* target, uint32_t& index, uint32_t& generation);
  void release(uint32_t index);
  Handled* get(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.target : nullptr;
  }

 private:
  struct Slot {
    Handled* target = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

/// A weak reference to a scene object or component; empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, so `Ref<X> r = ptr;` reads naturally
    if (target) {
      index_ = target->handle_index();
      generation_ = target->handle_generation();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or nullptr when unset or destroyed.
  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(HandleTable::instance().get(index_, generation_));
  }
  /// The target; the Ref must not be empty (test it first: an empty Ref is an `if`, not a crash).
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { index_ = generation_ = 0; }

 private:
  T* checked() const {
    T* target = get();
    assert(target && "Ref: the target is unset or destroyed");
    return target;
  }
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace pa
