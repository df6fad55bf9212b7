// Items with an int `id`, kept in the order they were added and found by id through a sorted
// index, so lookups stay cheap however the ids are spread. Once reserved, nothing allocates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace pa {

template <class T>
class IdList {
 public:
  void reserve(size_t n) {
    items_.reserve(n);
    index_.reserve(n);
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const std::vector<T>& items() const { return items_; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  T& operator[](size_t i) { return items_[i]; }

  T* find(int id) {
    auto it = slot(id);
    return it != index_.end() && it->first == id ? &items_[it->second] : nullptr;
  }
  const T* find(int id) const { return const_cast<IdList*>(this)->find(id); }

  /// Adds an item whose id is not in the list yet; references into the list may move.
  T& add(T item) {
    index_.insert(slot(item.id), {item.id, static_cast<uint32_t>(items_.size())});
    return items_.emplace_back(std::move(item));
  }
  /// Removes the item of that id, if any, keeping the others' order.
  void erase(int id) {
    erase_if([id](const T& item) { return item.id == id; });
  }
  template <class Pred>
  void erase_if(Pred pred) {
    std::erase_if(items_, pred);
    reindex();
  }
  void clear() {
    items_.clear();
    index_.clear();
  }

 private:
  using Slot = std::pair<int, uint32_t>;  // id, position in items_
  typename std::vector<Slot>::iterator slot(int id) {
    return std::lower_bound(index_.begin(), index_.end(), id,
                            [](const Slot& s, int key) { return s.first < key; });
  }
  void reindex() {
    index_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
      index_.emplace_back(items_[i].id, static_cast<uint32_t>(i));
    }
    std::sort(index_.begin(), index_.end());
  }

  std::vector<T> items_;
  std::vector<Slot> index_;
};

}  // namespace pa
