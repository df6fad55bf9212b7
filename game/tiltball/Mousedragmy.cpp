#include "game/tiltball/Mousedragmy.h"

#include "engine/core/log.h"
#include "engine/scene/inspector_ref.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/common/panel_steps.h"
#include "game/common/vocabulary.h"

namespace pa {
namespace {
constexpr std::string_view kLog = "Mousedragmy";
}  // namespace

const OperationList& Mousedragmy::operations() const {
  static const OperationList table = {
      op("Rightbuttondown", &Mousedragmy::Rightbuttondown),
      op("Rightbuttonup", &Mousedragmy::Rightbuttonup),
      op("Leftbuttondown", &Mousedragmy::Leftbuttondown),
      op("Leftbuttonup", &Mousedragmy::Leftbuttonup),
      op("OnMouseDrag", &Mousedragmy::OnMouseDrag),
  };
  return table;
}

void Mousedragmy::inspect(Inspector& in) const {
  in.field("rightbut", rightbut);
  in.field("playermain", playermain);
  in.field("cangoright", cangoright);
  in.field("cangoleft", cangoleft);
}

void Mousedragmy::before_first_frame() {
  playermain = world().find_with_tag(tag::Player);
  KeepColours();
}

void Mousedragmy::KeepColours() {
  if (colours_kept) return;
  if (auto* image = object().get_component<Image>()) buttoncolor = image->color;
  buttoncolor_pressed = {buttoncolor.r, buttoncolor.g, buttoncolor.b, 0.5f};
  colours_kept = true;
}

void Mousedragmy::every_frame() {
  if (cangoright) send_to(playermain, msg::Goright);
  if (cangoleft) send_to(playermain, msg::Goleft);
}

void Mousedragmy::Rightbuttondown() {
  cangoright = true;
  Tint(true);
}

void Mousedragmy::Rightbuttonup() {
  cangoright = false;
  Tint(false);
}

void Mousedragmy::Leftbuttondown() {
  cangoleft = true;
  Tint(true);
}

void Mousedragmy::Leftbuttonup() {
  cangoleft = false;
  Tint(false);
}

void Mousedragmy::OnMouseDrag() {
  log::info(kLog, "mouse drgged over");
  send_to(playermain, rightbut ? msg::Goright : msg::Goleft);
}

void Mousedragmy::Tint(bool pressed) {
  // A press in the very frame the controls appear comes before the start: keep the image's own
  // colour first, or the pressed and released colours would both be empty.
  KeepColours();
  const Color color = pressed ? buttoncolor_pressed : buttoncolor;
  if (auto* image = object().get_component<Image>()) image->color = color;
}

}  // namespace pa
