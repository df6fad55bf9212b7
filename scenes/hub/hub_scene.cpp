// "hub": the screen that opens the app. Three big cards, each with a picture of its game, lead to
// the games (a column on portrait screens, a row on landscape ones), the back key quits, and the
// app's ads object is born here so it keeps its name for the whole run.
#include <memory>

#include "engine/audio/sound_source.h"
#include "engine/audio/synth.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "game/common/game_catalogue.h"
#include "game/common/vocabulary.h"
#include "game/hub/Quitbut.h"
#include "game/shell/Addscript.h"
#include "game/shell/Hubnav.h"
#include "scenes/common/card_pictures.h"
#include "scenes/common/soft_glow.h"
#include "scenes/hub/hub_layout.h"

namespace pa::hub {
namespace {

const ClipPtr& ambient_loop() {
  // A slow, soft pad: two detuned triangle chords over a breathing noise bed.
  static const ClipPtr loop = [] {
    using namespace synth;
    Tone pad{.wave = Wave::triangle,
             .volume = 0.18f,
             .lowpass = 1800,
             .envelope = {.attack = 0.8f, .sustain = 1, .release = 0.8f}};
    Melody chords{.voice = pad,
                  .notes = {{note("C4"), 4}, {note("A3"), 4}, {note("F3"), 4}, {note("G3"), 4}},
                  .bpm = 60,
                  .gate = 1};
    Melody fifths = chords;
    fifths.notes = {{note("G4"), 4}, {note("E4"), 4}, {note("C4"), 4}, {note("D4"), 4}};
    fifths.voice.volume = 0.1f;
    Noise air{.duration = 16,
              .volume = 0.04f,
              .lowpass = 600,
              .envelope = {.attack = 4, .sustain = 1, .release = 4}};
    return synth::clip("hub_ambient",
                       Mix{.layers = {chords, fifths, air}, .length = 16, .loop = true});
  }();
  return loop;
}

// The card's final place and text sizes are set by lay_out for the screen's shape.
CardPieces build_card(SceneObject& parent, SceneObject& nav, const GameEntry& game) {
  Button& b = ui_build::button(parent, UiLayout::at({0.5f, 0.5f}, {620, 250}), "", nav, game.opener,
                               game.color);
  b.interactable = game.ready;
  SceneObject& face = b.object();
  face.placement().find_child("Label")->object().set_active(false);
  Text& title =
      ui_build::label(face, "Title", UiLayout::at({0, 1}, {560, 90}), std::string(game.title), 64,
                      Color::white(), TextAnchor::middle_left);
  title.bold = true;
  Text& blurb = ui_build::label(face, "Blurb", UiLayout::at({0, 0}, {560, 120}),
                                game.ready ? std::string(game.card_line) : "Coming soon", 28,
                                Color{1, 1, 1, 0.9f}, TextAnchor::upper_left);
  Ref<UiRect> picture;
  if (Sprite painted = card_picture(game.scene); painted.valid()) {
    SceneObject& frame = ui_build::panel(face, "Picture", UiLayout::at({1, 0.5f}, {240, 150}),
                                         Color::white(), {.corner_radius = 14});
    Image& image = *frame.get_component<Image>();
    image.sprite = std::move(painted);
    image.preserve_aspect = true;
    image.raycast_target = false;  // a press on the picture presses the card
    picture = frame.get_component<UiRect>();
  }
  return {face.get_component<UiRect>(), picture, &title, &blurb};
}

void build(World& w) {
  SceneObject& camera = w.create_object("Main Camera");
  camera.set_tag(std::string(tag::MainCamera));
  Camera& cam = camera.add_component<Camera>();
  cam.projection = Projection::orthographic;
  cam.background = Color::rgb8(22, 26, 48);

  SceneObject& ads = w.create_object(std::string(name::Admobman));
  ads.add_component<Addscript>().cards = illustrated_house_cards();

  SceneObject& quit = w.create_object("Quitbut");
  quit.add_component<Quitbut>();
  SoundSource& ambient = quit.add_component<SoundSource>();
  ambient.set_clip(ambient_loop());
  ambient.set_loop(true);
  ambient.set_volume(0.6f);

  SceneObject& nav = w.create_object("Hubnav");
  nav.add_component<Hubnav>();

  SceneObject& canvas = ui_build::canvas(w, "HubCanvas");
  HubPieces pieces;
  pieces.canvas = canvas.get_component<Canvas>();
  ui_build::panel(canvas, "Background", UiLayout::stretch(), Color::rgb8(22, 26, 48));
  SceneObject& glow = ui_build::panel(canvas, "Glow", UiLayout::at({0.5f, 1}, {680, 560}),
                                      Color{0.45f, 0.4f, 1, 0.45f});
  glow.get_component<Image>()->sprite = soft_glow();
  pieces.glow = glow.get_component<UiRect>();
  Text& title = ui_build::label(canvas, "Title", UiLayout::at({0.5f, 1}, {680, 120}),
                                "Pocket Arcade", 86, Color::rgb8(255, 230, 140));
  title.bold = true;
  pieces.title = title.object().get_component<UiRect>();
  pieces.subtitle = ui_build::label(canvas, "Subtitle", UiLayout::at({0.5f, 1}, {680, 60}),
                                    "Three games. One pocket.", 34, Color{1, 1, 1, 0.75f})
                        .object()
                        .get_component<UiRect>();

  static_assert(std::size(kGameCatalogue) == kCards, "one hub card per game");
  for (size_t i = 0; i < std::size(kGameCatalogue); ++i) {
    pieces.cards[i] = build_card(canvas, nav, kGameCatalogue[i]);
  }
  // A second window on the same saves plays, but what it wins is never saved: it says so.
  const bool saves_elsewhere = w.ensure_service<PreferenceStore>().held_by_another_run();
  pieces.hint =
      ui_build::label(canvas, "Hint", UiLayout::at({0.5f, 0}, {680, 60}, {0, 50}),
                      saves_elsewhere ? "Pocket Arcade is open in another window: nothing you win "
                                        "here is saved."
                                      : "Tap a game to play. Back leaves the arcade.",
                      28, saves_elsewhere ? Color::rgb8(255, 180, 120) : Color{1, 1, 1, 0.6f})
          .object()
          .get_component<UiRect>();

  // Added last, so every piece exists when it first lays the hub out.
  canvas.add_component<HubFit>().pieces = pieces;
}

const SceneRegistration registration{std::string(scene::hub), build};

}  // namespace
}  // namespace pa::hub
