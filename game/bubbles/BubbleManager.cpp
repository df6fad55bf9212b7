#include "game/bubbles/BubbleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/inspector.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_system.h"
#include "game/bubbles/AudioManager.h"
#include "game/bubbles/ExtensionMethods.h"
#include "game/bubbles/FallEffect.h"
#include "game/bubbles/Levels.h"
#include "game/bubbles/Misc.h"
#include "game/bubbles/board_text.h"
#include "game/bubbles/ceiling.h"
#include "game/bubbles/falls.h"
#include "game/bubbles/flight.h"

namespace pa {

// ---- Set-up and the frame ---------------------------------------------------------------

void BubbleManager::before_first_frame() {
  _grid = object().get_component<BubbleGrid>();
  if (!_grid) {
    log::warning("BubbleManager", "no BubbleGrid beside the manager; one is added");
    _grid = &object().add_component<BubbleGrid>();
  }
  if (!ball) {
    log::error("BubbleManager", "no bubble template (ball) set; the shooter stays off");
    set_enabled(false);
    return;
  }
  ClearVisitedList();
  for (std::vector<Index>* cells : {&_chain, &_hanging, &_unlinked})
    cells->reserve(G::rows * G::cols);
  _spares.reserve(G::rows * G::cols);
  keep_room_for_bubbles();
  if (cannon) cannon->placement().set_position(GetShooterPosition());
  LoadNextLevel();
}

void BubbleManager::keep_room_for_bubbles() {
  // A full board standing while as many bubbles still fall, with the shooter and the next one:
  // made and dropped once, the world keeps their objects and memory for the copies of play.
  constexpr int kBubblesAtOnce = 2 * G::rows * G::cols + 2;
  for (int i = 0; i < kBubblesAtOnce; ++i) {
    SceneObject& copy = world().instantiate(ball);
    copy.add_component<FallEffect>();
    world().destroy_now(copy);
  }
}

void BubbleManager::every_frame() {
  if (!_fired) {
    aim_by_touch();
    if (!_fired) return;
  }
  fly_shooter();
}

void BubbleManager::aim_by_touch() {
  const Input& input = world().input();
  // A touch on one of the scene's buttons is not an aim or a shot.
  if (input.touch_count() == 0 || ui().is_over_ui(input.touch(0).position)) return;
  const Touch& touch = input.touch(0);
  const Finger f{touch.position.x, touch.position.y};
  switch (touch.phase) {
    case TouchPhase::began:
    case TouchPhase::moved:
      HandleTouchMoved(f);
      break;
    case TouchPhase::ended:
      StartFire();
      break;
    case TouchPhase::stationary:
    case TouchPhase::canceled:
      break;
  }
}

void BubbleManager::fly_shooter() {
  if (!_shooter) {
    _fired = false;
    return;
  }
  const Vec3 p = _shooter->placement().position();
  const ParkingStateInfo step =
      IsFinalParkingIndex(G::bubbleSpeed, collisionEpsilon, p.x, p.y, _dx, _dy, true);
  _dx = step.dx;
  _dy = step.dy;
  if (step.final) {
    ParkBubble({step.x, step.y});
  } else {
    _shooter->placement().set_position({step.x, step.y, p.z});
  }
  WinOrLose();
}

void BubbleManager::inspect(Inspector& in) const {
  in.field("_shootingAngle", _shootingAngle);
  in.field("_fired", _fired);
  in.field("_compressorLevel", _compressorLevel);
  in.field("_newRoot", _newRoot);
  in.field("_score", _score);
  in.field("_level", _level);
  in.begin_group("_grid");
  if (_grid) {
    for (const std::string& row : describe_store(*_grid)) in.field("", row);
  }
  in.end_group();
}

// ---- Aiming, dealing and flight ---------------------------------------------------------

Vec3 BubbleManager::GetShooterPosition() { return {0, kBoardHeight * -0.5f - G::radius - 5, -1}; }

Vec3 BubbleManager::GetNextPosition() {
  const float r = G::radius;
  // That is 5.2 radii to the left and half a radius down from the shooter.
  return GetShooterPosition() + Vec3{r * -2 * 2.6f, r * -0.5f, 0};
}

void BubbleManager::HandleTouchMoved(Finger f) {
  const Camera* camera = Camera::main();
  if (!camera) {
    log::warning("BubbleManager", "no main camera to aim with");
    return;
  }
  const Vec3 w = camera->screen_to_world_point({f.x, f.y, 0});
  const Vec3 s = GetShooterPosition();
  // Touches below the shooter leave the previous aim as it was. What passes has an angle from 0 to
  // 180 degrees, so the clamp below needs no wrap-around.
  if (w.y < s.y) return;
  const float a = std::atan2(w.y - s.y, w.x - s.x) * kRadToDeg;
  // A touch 100 units right of and 100 above the shooter gives 45 degrees, and the cannon turns to
  // 45 - 90 = -45. Straight up is 90, which leaves the cannon unrotated.
  _shootingAngle = std::clamp(a, G::shootingMinAngle, 180 - G::shootingMinAngle);
  if (cannon) cannon->placement().set_euler_angles({0, 0, _shootingAngle - 90});
}

void BubbleManager::StartFire() {
  if (!_shooter) return;  // no level or an empty board: nothing to fire
  _fired = true;
  _dx = std::cos(_shootingAngle * kDegToRad);
  _dy = std::sin(_shootingAngle * kDegToRad);
  play_sound(launchClip);
}

// The colour previewed as next becomes the shooter's, so the preview must be read before it is
// destroyed. On the first deal of a level there is no preview yet, so one is drawn and used up at
// once. With an empty grid there are no colours to draw from: the old references stay, and only
// the flight ends.
void BubbleManager::LoadShooterBubble() {
  if (_grid->Count() >= 1) {
    if (!_next) {
      _next = GetOneBubbleAtPosition(GetNextPosition(), Bubble::Type::None);
      _next->placement().set_local_scale({0.8f, 0.8f, 1});
    }
    _shooter = GetOneBubbleAtPosition(GetShooterPosition(), _next->type);
    world().destroy(_next->object());
    _next = GetOneBubbleAtPosition(GetNextPosition(), Bubble::Type::None);
    _next->placement().set_local_scale({0.8f, 0.8f, 1});
  }
  _fired = false;
}

Bubble* BubbleManager::GetOneBubbleAtPosition(Vec3 position, Bubble::Type type) {
  return &colour(world().instantiate(ball, position, Quat::identity()), type);
}

Bubble* BubbleManager::deal_bubble(Vec3 position, Bubble::Type type) {
  while (!_spares.empty()) {
    Ref<Bubble> spare = _spares.back();
    _spares.pop_back();
    if (!spare) continue;
    // As the copy of `ball` it stands for: only place, colour and type were ever changed on
    // a bubble of the board.
    spare->placement().set_position(position);
    return &colour(spare->object(), type);
  }
  return GetOneBubbleAtPosition(position, type);
}

Bubble& BubbleManager::colour(SceneObject& copy, Bubble::Type type) {
  if (type == Bubble::Type::None) type = Bubble::GetRandomColorFromList(_grid->GetAllUniqueTypes());
  if (auto* sprite = copy.get_component<SpriteRenderer>()) sprite->sprite = getBubbleSprite(type);
  Bubble* bubble = copy.get_component<Bubble>();
  if (!bubble) bubble = &copy.add_component<Bubble>();
  bubble->type = type;
  return *bubble;
}

Sprite BubbleManager::getBubbleSprite(Bubble::Type type) const {
  switch (type) {
    case Bubble::Type::Color1:
      return _bubble_1;
    case Bubble::Type::Color2:
      return _bubble_2;
    case Bubble::Type::Color3:
      return _bubble_3;
    case Bubble::Type::Color4:
      return _bubble_4;
    case Bubble::Type::Color5:
      return _bubble_5;
    case Bubble::Type::Color6:
      return _bubble_6;
    case Bubble::Type::Color7:
      return _bubble_7;
    case Bubble::Type::Color8:
      return _bubble_8;
    case Bubble::Type::None:
      break;
  }
  return {};
}

BubbleManager::ParkingStateInfo BubbleManager::IsFinalParkingIndex(float speed, float epsilon,
                                                                   float x, float y, float dx,
                                                                   float dy, bool playSound) {
  const FlightStep step =
      fly_step(_boundRect, *_grid, _compressorLevel, speed, epsilon, x, y, dx, dy);
  if (playSound) {
    for (int i = 0; i < step.rebounds; ++i) play_sound(reboundClip);
  }
  if (step.in_loss_row) end_level(false);
  return {step.final, step.x, step.y, step.dx, step.dy};
}

bool BubbleManager::IsCollidingOthers(Vec3 shooterPosition, float epsilon) const {
  return touches_board(*_grid, shooterPosition, epsilon);
}

bool BubbleManager::IsCloseEnough(Vec3 pos1, Vec3 pos2, float collisionEpsilon) {
  return within_touch(pos1, pos2, collisionEpsilon);
}

void BubbleManager::play_sound(const ClipPtr& clip) {
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(clip, &audio->placement(), 1, false);
}

// ---- Levels, parking, groups and falls --------------------------------------------------

void BubbleManager::LoadNextLevel() {
  Levels* levels = Levels::Instance();
  if (levels) levels->current(levels->current() + 1);
  if (_next) world().destroy(_next->object());
  _next.reset();
  if (_shooter) world().destroy(_shooter->object());
  _shooter.reset();
  _newRoot = 0;
  _boundRect = board_rect();
  if (compressor) {
    tween::stop(*compressor);
    compressor->placement().set_position({0, _boundRect.top(), -1});
  }
  _compressorLevel = 0;
  const LevelData* level = levels ? draw_level(*levels) : nullptr;
  // The old board's bubbles are dealt again as the new board's (made up as new ones), so a new
  // level costs the heap nothing; what the new board does not need goes.
  _spares.clear();
  _grid->take_board(_spares);
  std::reverse(_spares.begin(), _spares.end());  // taken from the back: top row first
  if (level) deal_board(*level);
  for (const Ref<Bubble>& spare : _spares) {
    if (spare) world().destroy(spare->object());
  }
  _spares.clear();
  LoadShooterBubble();
}

void BubbleManager::deal_board(const LevelData& level) {
  for (int row = 0; row < G::rows; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      const char16_t ch = level.data[static_cast<size_t>(row)][static_cast<size_t>(col)];
      if (ch == u'-') continue;
      const Vec3 at = Misc::IndexToPosition(_boundRect, Index(row, col), -1);
      _grid->Set(row, col, deal_bubble(at, Bubble::CharToType(ch)));
    }
  }
}

void BubbleManager::ParkBubble(Vec2 currentPosition) {
  const Index idx = Misc::PositionToIndex(_boundRect, {currentPosition.x, currentPosition.y, 0});
  const Vec3 pos = Misc::IndexToPosition(_boundRect, idx, -1);
  if (_grid->Get(idx)) return;  // taken: the bubble flies on and is stepped again
  if (_compressorLevel + idx.row >= G::rows) {
    end_level(false);
    return;
  }
  if (!_shooter) return;
  _shooter->placement().set_position(pos);
  _grid->Set(idx, _shooter.get());
  const int parked = _grid->Count();
  OnChain(idx);
  const int afterBurst = _grid->Count();
  RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval);
  _score += (parked - afterBurst) * burstPoints + (afterBurst - _grid->Count()) * dropPoints;
  ++_newRoot;
  switch (ceiling_move(_newRoot, timeBeforeNewRoot)) {
    case CeilingMove::shake:
      if (compressor) shake_compressor(*compressor);
      break;
    case CeilingMove::drop:
      drop_ceiling();
      break;
    case CeilingMove::none:
      break;
  }
  LoadShooterBubble();
}

void BubbleManager::drop_ceiling() {
  _newRoot = 0;
  play_sound(newRootSoloClip);
  if (compressor) {
    tween::stop(*compressor);
    ExtensionMethods::MoveBy(compressor->placement(), 0, -kRowPitch, 0);
  }
  ++_compressorLevel;
  _boundRect.top(_boundRect.top() - kRowPitch);
  _grid->Recalculate(_boundRect);
}

void BubbleManager::OnChain(Index index) {
  const std::vector<Index>& chain = GetChain(index);
  if (chain.size() > 2) {
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    play_sound(destroyGroupClip);
  } else {
    play_sound(stickClip);
  }
}

void BubbleManager::OnUnlink(Index) { RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval); }

const std::vector<Index>& BubbleManager::GetChain(Index startIndex) {
  const Bubble::Type type = _shooter ? _shooter->type : Bubble::Type::None;
  colour_group(*_grid, _visited, startIndex, type, _chain);
  return _chain;
}

bool BubbleManager::InNewChain(Index next, Bubble::Type type) const {
  return joins_group(*_grid, _visited, next, type);
}

void BubbleManager::ClearVisitedList() { clear_marks(_visited); }

const std::vector<Index>& BubbleManager::GetUnlinked() {
  cells_not_hanging(*_grid, _visited, _hanging, _unlinked);
  return _unlinked;
}

bool BubbleManager::IsIndexValid(Index index) const { return on_board(index); }

void BubbleManager::RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type) {
  for (size_t i = 0; i < bubbles.size(); ++i) {
    Bubble* bubble = _grid->Get(bubbles[i]);
    if (!bubble) continue;
    set_off_falling(bubble->object().add_component<FallEffect>(), type == RemoveType::ChainRemoval,
                    i, bubbles.size(), _boundRect);
    _grid->Remove(bubbles[i]);
  }
}

void BubbleManager::WinOrLose() {
  if (_grid->Count() == 0) {
    end_level(true);
  } else if (_grid->MaxRow() + _compressorLevel >= G::rows) {
    end_level(false);  // a bubble reached the loss row
  }
}

void BubbleManager::end_level(bool cleared) {
  if (cleared) ++_level;
  LoadNextLevel();
}

}  // namespace pa
