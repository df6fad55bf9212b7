// A bubble's colour, and the rules by which the shooter deals colours at random.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/script.h"

namespace pa {

class Bubble : public Script {
 public:
  enum class Type : int32_t {
    None = 0,
    Color1,
    Color2,
    Color3,
    Color4,
    Color5,
    Color6,
    Color7,
    Color8
  };

  /// The bubble's colour; None shows no picture and never joins a group.
  Type type = Type::None;

  /// Exclusive upper bound of GetRandomColor. Process-wide, never reset between levels.
  static inline int maxNormalColorType = 8;
  /// The colour most recently dealt by GetRandomColorFromList, and the one before it.
  static inline Type _lastOne = Type::None;
  static inline Type _lastTwo = Type::None;

  /// "0".."7" give Color1..Color8; every other character gives None.
  static Type CharToType(char16_t ch);
  /// Color1..Color7: the bound is exclusive, so Color8 is never drawn here.
  static Type GetRandomColor();
  static Type GetRandomColorOtherThan(Type exclude);
  /// One colour of `all`, never the same colour three times in a row. `all` must hold distinct
  /// colours; empty gives None and a single entry is returned as is, both outside the history.
  static Type GetRandomColorFromList(const std::vector<Type>& all);

  void inspect(Inspector& in) const override;
};

}  // namespace pa
