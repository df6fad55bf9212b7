/*
 * Drives the game as a small state machine run once per frame: aim while nothing is fired, step
 * the flight while a bubble is, and wait while a finished level is shown. A flight step that stops
 * leads to ParkBubble, which stores the bubble, bursts its group, drops what hangs loose, scores,
 * perhaps lowers the ceiling and deals again. The grid holds cells, while _boundRect and
 * _compressorLevel say where those cells lie, so these must change together. The group search and
 * the loose-bubble search share _visited, and each clears it before use. Levels end through
 * EndLevel, whichever check notices the end.
 */
#include "game/bubbles/BubbleManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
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

namespace pa {

namespace {

// Rows of touching circles packed in a hexagonal pattern lie 2r * sin 60° = r * sqrt(3) apart, so
// one ceiling drop equals one row.
constexpr float kRowPitch = G::radius * kSqrt3;

// Equal up to a millionth of the larger magnitude, with a tiny floor near zero.
bool approximately(float a, float b) {
  // The comparison is strict, so the floor is what makes two zeros equal: 0 < 0 would be false.
  // Around 200 the tolerance is about 0.0002.
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * 1.17549435e-38f);
}

}  // namespace

// ---- Set-up and the frame ---------------------------------------------------------------

void BubbleManager::before_first_frame() {
  // The grid must be in place before LoadNextLevel, which uses it without a check.
  _grid = object().get_component<BubbleGrid>();
  if (!_grid) {
    log::warning("BubbleManager", "no BubbleGrid beside the manager; one is added");
    _grid = &object().add_component<BubbleGrid>();
  }
  if (!ball) {
    log::error("BubbleManager", "no bubble template (ball) set; the shooter stays off");
    // Returns before any level is loaded, since each bubble is a copy of `ball`.
    set_enabled(false);
    return;
  }
  ClearVisitedList();
  if (cannon) cannon->placement().set_position(GetShooterPosition());
  LoadNextLevel();
}

void BubbleManager::every_frame() {
  // While an outcome is shown, neither input nor flight is handled; WaitForNextBoard alone leads
  // back to play.
  if (_outcome != LevelOutcome::None) {
    WaitForNextBoard();
    return;
  }
  if (!_fired) {
    const Input& input = world().input();
    // A touch on one of the scene's buttons is not an aim or a shot.
    if (input.touch_count() > 0 && !ui().is_over_ui(input.touch(0).position)) {
      const Touch& touch = input.touch(0);
      const Finger f{touch.position.x, touch.position.y};
      switch (touch.phase) {
        case TouchPhase::began:
        case TouchPhase::moved:
          HandleTouchMoved(f);
          break;
        case TouchPhase::ended:
          // Fires along the angle left by the last began or moved touch; the release point itself
          // does not change the aim. _fired is then set, so the first flight step happens in this
          // same frame.
          StartFire();
          break;
        case TouchPhase::stationary:
        case TouchPhase::canceled:
          break;
      }
    }
    if (!_fired) return;
  }
  // If the flying bubble is gone, the flight is ended here; otherwise _fired would stay set and
  // touches would no longer be read.
  if (!_shooter) {
    _fired = false;
    return;
  }
  const Vec3 p = _shooter->placement().position();
  const ParkingStateInfo step =
      IsFinalParkingIndex(G::bubbleSpeed, collisionEpsilon, p.x, p.y, _dx, _dy, true);
  // The direction is kept from step to step because a wall rebound flips the sign of dx.
  _dx = step.dx;
  _dy = step.dy;
  if (step.final) {
    ParkBubble({step.x, step.y});
  } else {
    _shooter->placement().set_position({step.x, step.y, p.z});
  }
  // Runs after each flight step, so a board emptied or pushed into the loss row by the parking
  // above ends the level in the same frame.
  WinOrLose();
}

void BubbleManager::inspect(Inspector& in) const {
  in.field("_shootingAngle", _shootingAngle);
  in.field("_fired", _fired);
  in.field("_compressorLevel", _compressorLevel);
  in.field("_newRoot", _newRoot);
  in.field("_score", _score);
  in.field("_level", _level);
  in.field("_outcome", static_cast<int>(_outcome));
  in.begin_group("_grid");
  if (_grid) {
    // Goes through the rows of the store, not just the board, so the spare row appears as the last
    // line.
    for (int row = 0; row < _grid->rows(); ++row) in.field("", _grid->DescribeRow(row));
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
  // (_dx, _dy) has length 1, so G::bubbleSpeed is the distance covered by each flight step.
  _dx = std::cos(_shootingAngle * kDegToRad);
  _dy = std::sin(_shootingAngle * kDegToRad);
  PlaySound(launchClip);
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
  SceneObject& copy = world().instantiate(ball, position, Quat::identity());
  // The draw uses the colours on the board at this moment, so a colour that has been cleared away
  // is no longer dealt. While a level is being filled, that means the cells placed so far; with
  // none, the type stays None and the sprite is empty.
  if (type == Bubble::Type::None) type = Bubble::GetRandomColorFromList(_grid->GetAllUniqueTypes());
  if (auto* sprite = copy.get_component<SpriteRenderer>()) sprite->sprite = getBubbleSprite(type);
  Bubble* bubble = copy.get_component<Bubble>();
  if (!bubble) bubble = &copy.add_component<Bubble>();
  bubble->type = type;
  return bubble;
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

// Computes one step in a fixed order: move sideways and reflect at the walls, move up and stop at
// the ceiling, then test for contact. If neither the ceiling nor a bubble stops it, the new
// position is returned with final false. Otherwise the cell under the stop decides between a loss
// and a parking place. It can end the level itself, so it is not a pure prediction, even with
// playSound false.
BubbleManager::ParkingStateInfo BubbleManager::IsFinalParkingIndex(float speed, float epsilon,
                                                                   float x, float y, float dx,
                                                                   float dy, bool playSound) {
  const float r = G::radius;
  float nx = speed * dx + x;
  if (nx < _boundRect.left() + r) {
    // The centre is held one radius inside the wall before dx is reversed, so the next step starts
    // within bounds and moves away from the wall.
    nx = _boundRect.left() + r;
    dx = -dx;
    if (playSound) PlaySound(reboundClip);
  }
  if (nx > _boundRect.right() - r) {
    nx = _boundRect.right() - r;
    dx = -dx;
    if (playSound) PlaySound(reboundClip);
  }
  float ny = speed * dy + y;
  if (ny > _boundRect.top() - r) {
    ny = _boundRect.top() - r;
  } else if (!IsCollidingOthers({nx, ny, 0}, epsilon)) {
    return {false, nx, ny, dx, dy};
  }
  const Index idx = Misc::PositionToIndex(_boundRect, {nx, ny, 0});
  // Each drop brings the loss line one row nearer in grid terms: with 15 rows and two drops, row
  // 13 is the loss row, as 2 + 13 = 15.
  if (_compressorLevel + idx.row == G::rows) {
    EndLevel(LevelOutcome::Lost);
    return {true, nx, ny, dx, dy};
  }
  if (_grid->Get(idx)) {
    // Sunk into a neighbour: pull back along the flight until it no longer touches, then snap.
    do {
      // Ends the pull-back if it arrives at the point where this step began.
      if (approximately(nx, x) && approximately(ny, y)) break;
      nx -= 2 * dx;
      ny -= 2 * dy;
    } while (IsCollidingOthers({nx, ny, 0}, epsilon));
    // Only this branch snaps to a cell centre; a stop over a free cell returns the raw position
    // and ParkBubble does the snapping.
    const Vec3 snapped =
        Misc::IndexToPosition(_boundRect, Misc::PositionToIndex(_boundRect, {nx, ny, 0}), -1);
    nx = snapped.x;
    ny = snapped.y;
  }
  return {true, nx, ny, dx, dy};
}

bool BubbleManager::IsCollidingOthers(Vec3 shooterPosition, float epsilon) const {
  // Starts at the bottom row, where a bubble coming from below tends to meet the board first; the
  // order affects only how soon a hit is found. It compares object positions, so the bubbles must
  // already have been moved after a ceiling drop.
  for (int row = G::rows - 1; row >= 0; --row) {
    for (int col = 0; col < G::cols; ++col) {
      const Bubble* b = _grid->Get(row, col);
      if (b && IsCloseEnough(shooterPosition, b->placement().position(), epsilon)) return true;
    }
  }
  return false;
}

bool BubbleManager::IsCloseEnough(Vec3 pos1, Vec3 pos2, float collisionEpsilon) {
  const float dx = pos1.x - pos2.x;
  const float dy = pos1.y - pos2.y;
  // At 0.82 contact begins at 1.64 radii between centres instead of 2, which lets a shot slip
  // through gaps slightly narrower than itself. Comparing squares avoids a square root.
  const float reach = 2 * G::radius * collisionEpsilon;
  return dx * dx + dy * dy <= reach * reach;
}

// Without an AudioManager in the scene the game simply runs silent.
void BubbleManager::PlaySound(const ClipPtr& clip) {
  if (AudioManager* audio = AudioManager::Instance())
    audio->Play(clip, &audio->placement(), 1, false);
}

// ---- Levels, parking, groups and falls --------------------------------------------------

void BubbleManager::LoadNextLevel() {
  Levels* levels = Levels::Instance();
  // This advances the stored level number, but the board itself is picked by the random draw
  // further down.
  if (levels) levels->current(levels->current() + 1);
  if (_next) world().destroy(_next->object());
  _next.reset();
  if (_shooter) world().destroy(_shooter->object());
  _shooter.reset();
  _newRoot = 0;
  _boundRect = board_rect();
  if (compressor) {
    // A warning shake may still be looping from the last board; it is stopped before the bar is
    // put back on the top edge.
    tween::stop(*compressor);
    compressor->placement().set_position({0, _boundRect.top(), -1});
  }
  _compressorLevel = 0;
  const LevelData* level = nullptr;
  if (levels) {
    levels->Load();
    // Every level of the file can come up.
    level = levels->GetLevel(random().range_int(0, levels->Count()));
  }
  // The old bubbles have to be destroyed before filling, because Set replaces a reference without
  // destroying the object behind it.
  _grid->Reset();
  if (level) {
    for (int row = 0; row < G::rows; ++row) {
      for (int col = 0; col < G::cols; ++col) {
        const char16_t ch = level->data[static_cast<size_t>(row)][static_cast<size_t>(col)];
        if (ch == u'-') continue;
        const Vec3 at = Misc::IndexToPosition(_boundRect, Index(row, col), -1);
        _grid->Set(row, col, GetOneBubbleAtPosition(at, Bubble::CharToType(ch)));
      }
    }
  }
  // Comes last because the deal takes its colours from the board just filled; it also clears
  // _fired.
  LoadShooterBubble();
}

// The order matters. The shooter is stored in the grid first so that its group and the count
// include it, the burst runs before the search for loose bubbles because it is what cuts them off,
// and the new shooter is dealt last because GetChain reads the colour of the current one.
void BubbleManager::ParkBubble(Vec2 currentPosition) {
  const Index idx = Misc::PositionToIndex(_boundRect, {currentPosition.x, currentPosition.y, 0});
  const Vec3 pos = Misc::IndexToPosition(_boundRect, idx, -1);
  if (_grid->Get(idx)) return;  // taken: the bubble flies on and is stepped again
  if (_compressorLevel + idx.row >= G::rows) {
    EndLevel(LevelOutcome::Lost);
    return;
  }
  if (!_shooter) return;
  _shooter->placement().set_position(pos);
  _grid->Set(idx, _shooter.get());
  const int parked = _grid->Count();
  OnChain(idx);
  const int afterBurst = _grid->Count();
  RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval);
  // Burst and dropped bubbles are told apart by counting before, between and after the removals.
  // With the default points, counts of 20, 17 and 15 give 3 * 10 + 2 * 20 = 70.
  _score += (parked - afterBurst) * burstPoints + (afterBurst - _grid->Count()) * dropPoints;
  ++_newRoot;
  // With timeBeforeNewRoot at 3, the shake starts at the second parking, continues through the
  // third, and the ceiling drops at the fourth.
  if (_newRoot == timeBeforeNewRoot - 1) {
    if (compressor)
      tween::shake_position(
          *compressor, {.x = 5, .y = 5, .time = 1, .looptype = LoopType::loop, .oncomplete = {}});
  } else if (_newRoot > timeBeforeNewRoot) {
    DropCompressor();
  }
  LoadShooterBubble();
}

void BubbleManager::DropCompressor() {
  _newRoot = 0;
  PlaySound(newRootSoloClip);
  if (compressor) {
    // The shake loops without end, so it has to be stopped before the bar is moved to its new
    // height.
    tween::stop(*compressor);
    ExtensionMethods::MoveBy(compressor->placement(), 0, -kRowPitch, 0);
  }
  ++_compressorLevel;
  // Cells keep their row numbers; only the rectangle moves. The top must be lowered before
  // Recalculate, which places each bubble from it, and the level count rises with it to keep the
  // loss test in step.
  _boundRect.top(_boundRect.top() - kRowPitch);
  _grid->Recalculate(_boundRect);
}

void BubbleManager::OnChain(Index index) {
  const std::vector<Index> chain = GetChain(index);
  // The chain includes the parked bubble itself, so more than 2 means at least two matching
  // bubbles were connected to it.
  if (chain.size() > 2) {
    RemoveBubbles(chain, RemoveType::ChainRemoval);
    PlaySound(destroyGroupClip);
  } else {
    PlaySound(stickClip);
  }
}

void BubbleManager::OnUnlink(Index) { RemoveBubbles(GetUnlinked(), RemoveType::UnlinkRemoval); }

// The queue is walked by index and grows during the walk. Cells are marked when queued, not when
// visited, so a cell next to two members of the group is still added once. The start cell enters
// without a colour test, so the result holds at least that cell.
std::vector<Index> BubbleManager::GetChain(Index startIndex) {
  const Bubble::Type type = _shooter ? _shooter->type : Bubble::Type::None;
  std::vector<Index> result;
  ClearVisitedList();
  std::vector<Index> queue{startIndex};
  _visited[static_cast<size_t>(startIndex.row)][static_cast<size_t>(startIndex.col)] = true;
  for (size_t head = 0; head < queue.size(); ++head) {
    const Index a = queue[head];
    result.push_back(a);
    for (const Index n : Misc::GetNeighbours(a)) {
      if (!InNewChain(n, type)) continue;
      queue.push_back(n);
      _visited[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)] = true;
    }
  }
  return result;
}

bool BubbleManager::InNewChain(Index next, Bubble::Type type) const {
  if (!IsIndexValid(next) || _visited[static_cast<size_t>(next.row)][static_cast<size_t>(next.col)])
    return false;
  const Bubble* b = _grid->Get(next);
  // Type None matches nothing, so colourless bubbles do not form a group even with each other.
  return b && type != Bubble::Type::None && b->type == type;
}

void BubbleManager::ClearVisitedList() {
  for (auto& row : _visited) row.fill(false);
}

// Floods from the occupied cells of row 0 through neighbours of any colour, then collects the
// occupied cells that were not reached. With row 0 empty, the whole board counts as loose.
std::vector<Index> BubbleManager::GetUnlinked() {
  ClearVisitedList();
  std::vector<Index> queue;
  for (int col = 0; col < G::cols; ++col) {
    if (_grid->Get(0, col)) {
      queue.emplace_back(0, col);
      _visited[0][static_cast<size_t>(col)] = true;
    }
  }
  for (size_t head = 0; head < queue.size(); ++head) {
    for (const Index n : Misc::GetNeighbours(queue[head])) {
      if (!IsIndexValid(n) || _visited[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)] ||
          !_grid->Get(n))
        continue;
      queue.push_back(n);
      _visited[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)] = true;
    }
  }
  std::vector<Index> unlinked;
  for (int row = 0; row < G::rows; ++row) {
    for (int col = 0; col < G::cols; ++col) {
      if (_grid->Get(row, col) && !_visited[static_cast<size_t>(row)][static_cast<size_t>(col)])
        unlinked.emplace_back(row, col);
    }
  }
  return unlinked;
}

bool BubbleManager::IsIndexValid(Index index) const {
  return index.row >= 0 && index.row < G::rows && index.col >= 0 && index.col < G::cols;
}

// Removal from the grid takes effect at once, while the object lives on as a falling picture. A
// cell found empty is skipped, so a repeated index does no harm.
void BubbleManager::RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type) {
  for (size_t i = 0; i < bubbles.size(); ++i) {
    Bubble* bubble = _grid->Get(bubbles[i]);
    if (!bubble) continue;
    auto& fall = bubble->object().add_component<FallEffect>();
    fall.gravity = 1500;
    if (type == RemoveType::UnlinkRemoval) {
      fall.initialVelocity = 0;
      fall.initialAngle = 0;
    } else {
      // The first bubble is thrown at 15 degrees and the last at 165, so a burst spreads to both
      // sides; those between get a random angle.
      fall.initialAngle = i == 0                    ? 15.0f
                          : i == bubbles.size() - 1 ? 165.0f
                                                    : random().range_float(15, 175);
      fall.initialVelocity = random().range_float(100, 200);
    }
    fall.lowerLimit = _boundRect.bottom();
    // Thrown bubbles bounce off the side walls instead of flying out past them.
    fall.leftLimit = _boundRect.left() + G::radius;
    fall.rightLimit = _boundRect.right() - G::radius;
    _falling.emplace_back(&bubble->object());
    _grid->Remove(bubbles[i]);
  }
  // A reference turns empty once its object is gone, so this keeps the list from growing over a
  // long game.
  std::erase_if(_falling, [](const Ref<SceneObject>& b) { return !b; });
}

void BubbleManager::WinOrLose() {
  if (_outcome != LevelOutcome::None) return;  // already ended, shown until the next board
  // The empty board is tested first, so MaxRow does not return -1 below. A bubble in row 14 after
  // one drop gives 14 + 1 = 15 and loses.
  if (_grid->Count() == 0) {
    EndLevel(LevelOutcome::Cleared);
  } else if (_grid->MaxRow() + _compressorLevel >= G::rows) {
    EndLevel(LevelOutcome::Lost);  // a bubble reached the loss row
  }
}

void BubbleManager::EndLevel(LevelOutcome outcome) {
  if (_outcome != LevelOutcome::None || outcome == LevelOutcome::None) return;
  // Counted before the next board is loaded or the outcome is shown, so the display already has
  // the new number. A loss leaves it unchanged.
  if (outcome == LevelOutcome::Cleared) ++_level;
  // Without a pause _outcome stays None, and bubbles still falling carry on over the new board.
  if (levelEndPause <= 0) {
    LoadNextLevel();
    return;
  }
  _outcome = outcome;
  _outcomeShownFor = 0;
  _fired = false;
  // The shooter is put away, unless it is the last bubble of a burst, falling with its group.
  if (_shooter && !_shooter->object().get_component<FallEffect>())
    world().destroy(_shooter->object());
  _shooter.reset();
  if (_next) world().destroy(_next->object());
  _next.reset();
  if (compressor) tween::stop(*compressor);
  if (outcome == LevelOutcome::Lost) {
    // The cells are gathered first and removed as loose bubbles, so a lost board falls straight
    // down and adds no points.
    std::vector<Index> board;
    for (int row = 0; row < G::rows; ++row) {
      for (int col = 0; col < G::cols; ++col)
        if (_grid->Get(row, col)) board.emplace_back(row, col);
    }
    RemoveBubbles(board, RemoveType::UnlinkRemoval);
  }
}

void BubbleManager::WaitForNextBoard() {
  _outcomeShownFor += world().time().delta_time();
  std::erase_if(_falling, [](const Ref<SceneObject>& b) { return !b; });
  // Both conditions must hold: a long fall extends the pause, and a short one does not cut it.
  if (_outcomeShownFor < levelEndPause || !_falling.empty()) return;
  // Cleared so that every_frame returns to aiming and flight with the new board.
  _outcome = LevelOutcome::None;
  LoadNextLevel();
}

}  // namespace pa
