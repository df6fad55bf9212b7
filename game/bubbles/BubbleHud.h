// The bubble shooter's display: score, level, the shots left before the ceiling drops (red while
// the ceiling shakes its warning), the caption of the next bubble, and the banner that tells a
// cleared board from a lost one.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/ui/graphics.h"
#include "game/bubbles/BubbleManager.h"

namespace pa {

class BubbleHud : public Script {
 public:
  Ref<BubbleManager> manager;
  Ref<Text> score, level, shots;
  /// Shown while a level's end is on screen, with its text set to the outcome.
  Ref<SceneObject> banner;
  Ref<Text> bannerText;
  /// A line under the banner's text: the level that comes next.
  Ref<Text> bannerDetail;
  /// The "next" caption, shown while a next bubble is.
  Ref<SceneObject> nextLabel;
  Color shotsColor = Color::white();
  Color warningColor = Color::rgb8(255, 96, 80);

  void every_frame() override;

 private:
  /// The outcome the banner shows, so its texts are written once per level end.
  BubbleManager::LevelOutcome _shown = BubbleManager::LevelOutcome::None;
};

}  // namespace pa
