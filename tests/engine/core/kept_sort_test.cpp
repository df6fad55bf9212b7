// The kept-buffer orderings give exactly what the standard stable ones give.
#include "engine/core/kept_sort.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace pa {
namespace {

// Keys with many ties, tagged with their first place, so a wrong order among equals shows.
std::vector<std::pair<int, int>> tagged(size_t n, uint32_t seed) {
  std::minstd_rand rng(seed);
  std::vector<std::pair<int, int>> v;
  for (size_t i = 0; i < n; ++i) v.push_back({static_cast<int>(rng() % 7), static_cast<int>(i)});
  return v;
}

TEST(KeptSort, MatchesTheStandardStableOrderings) {
  auto by_key = [](const auto& a, const auto& b) { return a.first < b.first; };
  auto even = [](const auto& e) { return e.first % 2 == 0; };
  std::vector<std::pair<int, int>> buffer;
  // Around the insertion runs and the merge widths, and a large one.
  for (size_t n : {0u, 1u, 2u, 15u, 16u, 17u, 31u, 33u, 64u, 100u, 1000u}) {
    auto kept = tagged(n, static_cast<uint32_t>(n) + 1), standard = kept;
    stable_sort_kept(kept.begin(), kept.end(), buffer, by_key);
    std::stable_sort(standard.begin(), standard.end(), by_key);
    EXPECT_EQ(kept, standard) << "sort of " << n;

    kept = tagged(n, static_cast<uint32_t>(n) + 2), standard = kept;
    auto kept_split = stable_partition_kept(kept.begin(), kept.end(), buffer, even);
    auto standard_split = std::stable_partition(standard.begin(), standard.end(), even);
    EXPECT_EQ(kept, standard) << "partition of " << n;
    EXPECT_EQ(kept_split - kept.begin(), standard_split - standard.begin()) << n;
  }
}

}  // namespace
}  // namespace pa
