/*
 * Converts level characters to colours and draws random ones; the list draw keeps a two-colour
 * history shared by all bubbles, so successive deals depend on each other.
 */
#include "game/bubbles/Bubble.h"

#include "engine/core/random.h"
#include "engine/scene/inspector.h"
#include "engine/scene/static_state.h"

namespace pa {

namespace {
const static_state::Initial initial{Bubble::maxNormalColorType, Bubble::_lastOne, Bubble::_lastTwo};
}  // namespace

Bubble::Type Bubble::CharToType(char16_t ch) {
  if (ch < u'0' || ch > u'7') return Type::None;
  // u'0' has code 48, so '0' gives 48 - 47 = 1, Color1, and '7' gives 8, Color8.
  return static_cast<Type>(ch - 47);
}

Bubble::Type Bubble::GetRandomColor() {
  return static_cast<Type>(random().range_int(1, maxNormalColorType));
}

Bubble::Type Bubble::GetRandomColorOtherThan(Type exclude) {
  Type t = GetRandomColor();
  while (t == exclude) t = GetRandomColor();
  return t;
}

Bubble::Type Bubble::GetRandomColorFromList(const std::vector<Type>& all) {
  if (all.empty()) return Type::None;
  if (all.size() == 1) return all.front();
  Type candidate;
  // Redraws only while both remembered deals equal the candidate: after Color2, Color2 a third
  // Color2 is refused.
  do {
    candidate = all[static_cast<size_t>(random().range_int(0, static_cast<int>(all.size())))];
  } while (candidate == _lastTwo && candidate == _lastOne);
  _lastTwo = _lastOne;
  _lastOne = candidate;
  return candidate;
}

void Bubble::inspect(Inspector& in) const {
  in.field("type", static_cast<int>(type));
  in.field("_lastOne", static_cast<int>(_lastOne));
  in.field("_lastTwo", static_cast<int>(_lastTwo));
}

}  // namespace pa
