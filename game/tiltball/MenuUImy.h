// The tilt-ball game's menu screen: home, help, sound and exit panels, the level select panel
// with its grid, the sound slider and the store link; the back key steps back through them.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/script.h"

namespace pa {

class Slider;

inline constexpr std::string_view kLevelGameStoreLink = "market://details?id=com.VOLKERNA.telquin";

class MenuUImy : public Script {
 public:
  Ref<SceneObject> homeui, helpui, soundui, exitui;
  Ref<SceneObject> gridlayout;      ///< the level grid
  Ref<SceneObject> select_levelui;  ///< the panel shown with the grid
  Ref<SceneObject> name_label_ui;   ///< the home screen's name label
  Ref<Slider> soundslider;

  const OperationList& operations() const override;
  void inspect(Inspector& in) const override;
  void before_first_frame() override;
  void every_frame() override;

  void OnRatebut();
  void OnHelpbut();
  void Onhelpback_but();
  void OnSoundbut();
  void Onsoundback_but();
  void OnExitbut();
  void OnExit_no_but();
  void OnExit_yes_but();
  void Onplay_but();
  void Onselectlevel_back_but();
  void Onhidegrid_layer();
  void Onsoundslider();

  /// Set by a level left for this screen: the menu opens on the grid, where the player left it,
  /// instead of on the home panel. Process-wide, since it crosses the scene load.
  static bool backtogrid;

 private:
  /// The back key: one panel back, or from the home panel to the hub.
  void OnBackKey();
};

}  // namespace pa
