// The level select grid's pages, one per level group; the arrows turn them and the title names
// the group shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Text;

class Levelgrid : public Script {
 public:
  std::vector<Ref<SceneObject>> pages;  ///< in group order
  std::vector<std::string> titles;      ///< each page's group name
  Ref<Text> title;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void on_enable() override;

  void Onnextgroup_but();
  void Onprevgroup_but();
  /// Shows page `index` (wrapping around) and hides the others.
  void Showpage(int index);

  /// The page shown last, process-wide, so the player comes back to the group they left.
  static int page;
};

}  // namespace pa
