// Level package sprites: state on the UI graphic and placement, animations through tweens.
#include "engine/levels/level_sprite.h"

#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_builder.h"

namespace pa {
namespace {

// Gives scripts a small surface over a UI object's graphic and placement, and builds such objects.
// Tint, visibility and touch handling live on the graphic, which is looked up at each use, so on
// an object without one the setters leave tint and visibility alone and the getters return
// defaults. Movement and rotation act on the local placement. Animations are handed to the tween
// module, and colour tweens come back through the OnTintChange operation.
const std::string& empty_string() {
  static const std::string empty;
  return empty;
}

// An object's own sprites are added before those of its descendants. Only destroyed components are
// passed over, and the walk still goes on into the children of their object.
void collect_sprites(const SceneObject& object, std::vector<LevelSprite*>& out) {
  for (const Placement* child : object.placement().children()) {
    const SceneObject& o = child->object();
    for (const auto& c : o.components()) {
      if (c->destroyed()) continue;
      if (auto* s = dynamic_cast<LevelSprite*>(c.get())) out.push_back(s);
    }
    collect_sprites(o, out);
  }
}

}  // namespace

const OperationList& LevelSprite::operations() const {
  // The string must match the `onupdate` name in animate_color, since the colour tween finds its
  // handler by it.
  static const OperationList list{op("OnTintChange", &LevelSprite::OnTintChange)};
  return list;
}

void LevelSprite::inspect(Inspector& in) const {
  in.field("tint", tint());
  in.field("visible", visible());
  in.field("inputEvents", static_cast<int>(input_events_));
}

UiGraphic* LevelSprite::graphic() const { return object().get_component<UiGraphic>(); }

Color LevelSprite::tint() const {
  const UiGraphic* g = graphic();
  return g ? g->color : Color::white();
}

void LevelSprite::set_tint(Color tint) {
  if (UiGraphic* g = graphic()) g->color = tint;
}

bool LevelSprite::visible() const {
  const UiGraphic* g = graphic();
  return g && g->enabled();
}

void LevelSprite::set_visible(bool visible) {
  if (UiGraphic* g = graphic()) g->set_enabled(visible);
}

void LevelSprite::set_input_events(InputEvents events) {
  input_events_ = events;
  UiGraphic* g = graphic();
  if (!g) return;
  // Captured once only. If a graphic starts with raycast_target true, `none` turns it off and a
  // later `click` turns it on again; capturing anew on that second call would record the false
  // written here. A graphic that starts false stays false for any flags.
  if (!own_raycast_) own_raycast_ = g->raycast_target;
  g->raycast_target = has_any(events) && *own_raycast_;
}

Vec3 LevelSprite::position() const { return placement().local_position(); }
void LevelSprite::set_position(Vec3 position) { placement().set_local_position(position); }
Vec3 LevelSprite::euler_angles() const { return placement().local_euler_angles(); }

void LevelSprite::animate_color(Color target, float duration, EaseType ease) {
  // The start colour is read now, at the call, not when the tween begins to run.
  tween::value_to(object(), {.from = tint(),
                             .to = target,
                             .time = duration,
                             .easetype = ease,
                             .onupdate = "OnTintChange"});
}

void LevelSprite::animate_move(Vec3 target, float duration, EaseType ease) {
  // `islocal` keeps the target in the same space as position() and set_position().
  tween::move_to(object(),
                 {.position = target, .time = duration, .easetype = ease, .islocal = true});
}

void LevelSprite::animate_rotate(Vec3 euler_target, float duration, EaseType ease) {
  tween::rotate_to(object(),
                   {.rotation = euler_target, .time = duration, .easetype = ease, .islocal = true});
}

Text* LevelTextSprite::label() const { return object().get_component<Text>(); }

const std::string& LevelTextSprite::text() const {
  const Text* t = label();
  return t ? t->text : empty_string();
}

void LevelTextSprite::set_text(std::string_view text) {
  if (Text* t = label()) t->text = std::string(text);
}

LevelSprite& add_level_sprite(SceneObject& parent, std::string name, UiLayout layout, Color tint,
                              Sprite sprite) {
  SceneObject& o = ui_build::panel(parent, std::move(name), layout, tint);
  // Relies on ui_build::panel having put an Image on the object; that Image is then what graphic()
  // finds.
  o.get_component<Image>()->sprite = std::move(sprite);
  return o.add_component<LevelSprite>();
}

LevelTextSprite& add_level_text_sprite(SceneObject& parent, std::string name, UiLayout layout,
                                       std::string text, float font_size, Color tint) {
  Text& label = ui_build::label(parent, std::move(name), layout, std::move(text), font_size, tint);
  // Added to the label's own object, because label() searches only the object the script sits on.
  return label.object().add_component<LevelTextSprite>();
}

// The pointers do not own the sprites and are good only while those components exist.
std::vector<LevelSprite*> sprites_below(const SceneObject& object) {
  std::vector<LevelSprite*> out;
  collect_sprites(object, out);
  return out;
}

}  // namespace pa
