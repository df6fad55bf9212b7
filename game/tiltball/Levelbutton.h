// One cell of the level select grid: the level's number, its stars, medal and best time from
// the level profile, and a lock in place of the stars until the level before it in its group is
// completed. A level whose data cannot be played stays locked for good, with a note saying so.
// The first level a player picks opens with the level's help.
#pragma once

#include <array>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Button;
class Image;
class Text;

class Levelbutton : public Script {
 public:
  std::string level;  ///< the level's name in the level configuration
  Ref<Button> button;
  std::array<Ref<Image>, 3> stars;  ///< lit for "star_1", "star_2", "star_3"
  Ref<Text> medal;                  ///< the medal's name, shown until there is a best time
  Ref<Text> besttime;               ///< the best time, beside the medal in the name's place
  Ref<Image> medalbadge;            ///< the medal's disc, drawn in its metal
  Ref<SceneObject> medalmark;       ///< the whole medal, hidden without one
  Ref<SceneObject> lockmark;
  /// Why the level cannot be played ("" when it can); shown on the cell in `note`.
  std::string broken;
  Ref<Text> note;
  Color star_lit = Color::rgb8(255, 210, 60);
  Color star_unlit = Color::rgb8(70, 70, 90);

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;

  /// Shows the profile's state of the level.
  void Refresh();
  /// Opens the level when it is unlocked.
  void Onlevelbut();

  /// Whether `level` may be played: the first of its group by order number is open, any other
  /// opens once the one before it in its group is completed. Unknown levels are locked.
  static bool Unlocked(std::string_view level);

 private:
  bool unlocked = false;
};

}  // namespace pa
