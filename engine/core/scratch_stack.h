// A reusable stack of snapshots for walks whose callbacks may start nested walks of the same
// kind: each walk puts its snapshot on top and takes it off when done, so once the stack has
// grown to the deepest walk seen, snapshots no longer allocate.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace pa {

template <class T>
class ScratchStack {
 public:
  /// One walk's snapshot on top of the stack; taken off when the frame ends.
  class Frame {
   public:
    explicit Frame(ScratchStack& stack)
        : items_(stack.items_), begin_(items_.size()), end_(begin_) {}
    template <class Range>
    Frame(ScratchStack& stack, const Range& range) : Frame(stack) {
      items_.insert(items_.end(), range.begin(), range.end());
      end_ = items_.size();
    }
    ~Frame() { items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(begin_), items_.end()); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    /// Adds to the snapshot; only while no nested frame is open on the same stack.
    void push(T item) {
      items_.push_back(std::move(item));
      end_ = items_.size();
    }
    size_t size() const { return end_ - begin_; }
    /// By index, not by reference: a nested walk may move the storage.
    T& operator[](size_t i) { return items_[begin_ + i]; }

   private:
    std::vector<T>& items_;
    size_t begin_;
    size_t end_;
  };

 private:
  std::vector<T> items_;
};

}  // namespace pa
