// Display sprites of the level package: a script on a UI object that carries an Image (a
// sprite) or a Text (a text sprite). The tint is the graphic's colour; the position and
// rotation are the object's local placement, which the UI draws as an offset (canvas units)
// and a turn about the rect's centre. Animations run through the tween module on game time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/script.h"
#include "engine/tween/easing.h"
#include "engine/ui/ui_rect.h"

namespace pa {

class UiGraphic;
class Text;

/// The pointer input a sprite reacts to; any flag makes its graphic take touches.
enum class InputEvents : uint8_t {
  none = 0,
  hover = 1 << 0,
  click = 1 << 1,
  touch = 1 << 2,
  focus = 1 << 3,
  all = 0xF,
};
constexpr InputEvents operator|(InputEvents a, InputEvents b) {
  return static_cast<InputEvents>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool has_any(InputEvents e) { return e != InputEvents::none; }

class LevelSprite : public Script {
 public:
  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;

  /// The graphic's colour (white when the object has no graphic).
  Color tint() const;
  void set_tint(Color tint);
  /// The tint handler that value tweens call by name ("OnTintChange").
  void OnTintChange(Color tint) { set_tint(tint); }

  /// Whether the sprite's own graphic is drawn (its children are not affected).
  bool visible() const;
  void set_visible(bool visible);

  InputEvents input_events() const { return input_events_; }
  /// None lets touches pass through the sprite; any flag restores the graphic's own setting.
  void set_input_events(InputEvents events);

  /// Local position: the offset from the UI layout, in canvas units (z is kept, not drawn).
  Vec3 position() const;
  void set_position(Vec3 position);
  /// Local Euler angles in degrees; the turn about z is drawn.
  Vec3 euler_angles() const;

  /// Each animation starts at the next frame, runs `duration` seconds of game time along
  /// `ease` and replaces a running animation of the same kind; a duration of 0 jumps there.
  void animate_color(Color target, float duration, EaseType ease = EaseType::linear);
  void animate_move(Vec3 target, float duration, EaseType ease = EaseType::linear);
  /// Turns the shorter way to each target angle.
  void animate_rotate(Vec3 euler_target, float duration, EaseType ease = EaseType::linear);

  /// The Image or Text on the same object, or null.
  UiGraphic* graphic() const;

 private:
  InputEvents input_events_ = InputEvents::all;
  // The graphic's own setting, taken at the first change and restored with any flag.
  std::optional<bool> own_raycast_;
};

/// A sprite whose graphic is a Text label.
class LevelTextSprite : public LevelSprite {
 public:
  /// "" when the object has no Text.
  const std::string& text() const;
  void set_text(std::string_view text);
  Text* label() const;
};

/// A sprite object under `parent`: an Image of `sprite` (a plain rect when it is not valid)
/// tinted by `tint`.
LevelSprite& add_level_sprite(SceneObject& parent, std::string name, UiLayout layout, Color tint,
                              Sprite sprite = {});
/// A text sprite object under `parent`: a Text label of `font_size` canvas units.
LevelTextSprite& add_level_text_sprite(SceneObject& parent, std::string name, UiLayout layout,
                                       std::string text, float font_size,
                                       Color tint = Color::white());

/// Every sprite below `object` (its descendants, not itself), depth first in child order,
/// hidden ones included.
std::vector<LevelSprite*> sprites_below(const SceneObject& object);

}  // namespace pa
