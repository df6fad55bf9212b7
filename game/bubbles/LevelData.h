// One parsed level: a character per board cell, "-" for an empty cell.
#pragma once

#include <array>

#include "game/bubbles/G.h"

namespace pa {

struct LevelData {
  LevelData() {
    for (auto& row : data) row.fill(u'-');
  }
  std::array<std::array<char16_t, G::cols>, G::rows> data;
};

}  // namespace pa
