// Stable sorting and partitioning through a buffer the caller keeps: std::stable_sort and
// std::stable_partition take a fresh buffer from the heap on every call, which the per-frame
// orderings (cameras, meshes, sprites) must not. The results equal the standard ones.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace pa {

/// Sorts [first, last) by `less`, keeping the order of equal elements.
template <class It, class Less>
void stable_sort_kept(It first, It last,
                      std::vector<typename std::iterator_traits<It>::value_type>& buffer,
                      Less less) {
  const ptrdiff_t n = last - first;
  if (n < 2) return;
  // Short runs by insertion, then merged pairwise, back and forth through the buffer.
  constexpr ptrdiff_t kRun = 16;
  for (ptrdiff_t s = 0; s < n; s += kRun) {
    const It run = first + s, end = first + std::min(n, s + kRun);
    for (It it = run; it != end; ++it)
      std::rotate(std::upper_bound(run, it, *it, less), it, it + 1);
  }
  if (n <= kRun) return;
  buffer.resize(static_cast<size_t>(n));
  bool in_buffer = false;
  for (ptrdiff_t width = kRun; width < n; width *= 2) {
    auto merge_into = [&](auto from, auto to) {
      for (ptrdiff_t i = 0; i < n; i += 2 * width) {
        const ptrdiff_t mid = std::min(n, i + width), end = std::min(n, i + 2 * width);
        std::merge(from + i, from + mid, from + mid, from + end, to + i, less);
      }
    };
    if (in_buffer) {
      merge_into(buffer.begin(), first);
    } else {
      merge_into(first, buffer.begin());
    }
    in_buffer = !in_buffer;
  }
  if (in_buffer) std::copy(buffer.begin(), buffer.begin() + n, first);
}

/// Moves the elements that satisfy `pred` before the others, each side in its order; returns
/// where the second side starts.
template <class It, class Pred>
It stable_partition_kept(It first, It last,
                         std::vector<typename std::iterator_traits<It>::value_type>& buffer,
                         Pred pred) {
  buffer.clear();
  It kept = first;
  for (It it = first; it != last; ++it) {
    if (pred(*it)) {
      *kept++ = std::move(*it);
    } else {
      buffer.push_back(std::move(*it));
    }
  }
  std::move(buffer.begin(), buffer.end(), kept);
  return kept;
}

}  // namespace pa
