// Runs the bubble shooter: deals the shooter and next bubbles, aims by touch, flies the fired
// bubble with wall rebounds, parks it, bursts groups of three, drops unlinked bubbles, lowers
// the ceiling every few parkings and starts a new random level when one is won or lost, in the
// frame it ends. For the display it also keeps the player's score and level number, which
// change no rule.
//
// The operations are the game's own; the work behind them sits in helpers by concern: the
// flight step (flight.h), the group and fall searches (board_search.h), how bubbles leave the
// board (falls.h), the ceiling's cadence (ceiling.h) and the draw of the next level
// (level_flow.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/handle.h"
#include "engine/scene/script.h"
#include "engine/scene/world.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/BubbleGrid.h"
#include "game/bubbles/G.h"
#include "game/bubbles/Index.h"
#include "game/bubbles/LBRect.h"
#include "game/bubbles/board_search.h"
#include "game/bubbles/level_flow.h"

namespace pa {

class BubbleManager : public Script {
 public:
  enum class RemoveType : int32_t { ChainRemoval = 0, UnlinkRemoval = 1 };

  /// A touch point in screen pixels.
  struct Finger {
    float x = 0;
    float y = 0;
  };

  /// The outcome of one flight step.
  struct ParkingStateInfo {
    ParkingStateInfo(bool final, float x, float y, float dx, float dy)
        : final(final), x(x), y(y), dx(dx), dy(dy) {}
    bool final;
    float x, y;
    float dx, dy;
  };

  // Scene settings.
  /// The bubble: every copy carries a SpriteRenderer and a Bubble.
  ObjectTemplate ball;
  /// Put at the shooter position and turned to the aim.
  Ref<SceneObject> cannon;
  /// The ceiling bar on the board's top edge.
  Ref<SceneObject> compressor;
  /// Not a time: parkings between ceiling drops (the drop comes at parking
  /// timeBeforeNewRoot + 1).
  int timeBeforeNewRoot = 3;
  /// Touch distance as a share of a bubble's diameter.
  float collisionEpsilon = 0.82f;
  /// Points for each bubble of a burst group and for each bubble dropped with it.
  int burstPoints = 10;
  int dropPoints = 20;
  ClipPtr destroyGroupClip, launchClip, newRootSoloClip, reboundClip, stickClip;
  /// Part of the scene's sound set; nothing plays them.
  ClipPtr hurryClip, loseClip, nohClip;
  Sprite _bubble_1, _bubble_2, _bubble_3, _bubble_4, _bubble_5, _bubble_6, _bubble_7, _bubble_8;

  void before_first_frame() override;
  void every_frame() override;
  void inspect(Inspector& in) const override;

  // Aiming, firing and flight.
  void HandleTouchBegan(Finger f) { HandleTouchMoved(f); }
  /// Aims at the touch unless it lies below the shooter; the aim is clamped to [15, 165].
  void HandleTouchMoved(Finger f);
  void HandleTouchEnded(Finger) { StartFire(); }
  void HandleTouchCanceled(Finger) {}
  /// Fires along the aim; without a shooter bubble (no level, empty board) nothing happens.
  void StartFire();
  /// Deals the shooter (the old next colour) and a new next bubble if the board holds any
  /// bubble, and ends the flight either way.
  void LoadShooterBubble();
  /// A new bubble at `position`; None draws a colour already on the board.
  Bubble* GetOneBubbleAtPosition(Vec3 position, Bubble::Type type);
  /// The picture of a colour; an empty sprite for None.
  Sprite getBubbleSprite(Bubble::Type type) const;
  /// One flight step (its result, not an index) from (x, y) along (dx, dy): rebounds from the
  /// walls, stops at the top or on touching a bubble, and reloads the level when the stop lies in
  /// the loss row.
  ParkingStateInfo IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx,
                                       float dy, bool playSound);
  /// Whether a board bubble (rows 0..14) touches a bubble at `shooterPosition`.
  bool IsCollidingOthers(Vec3 shooterPosition, float epsilon) const;
  /// Centres at most 2r * collisionEpsilon apart in x and y.
  static bool IsCloseEnough(Vec3 pos1, Vec3 pos2, float collisionEpsilon);
  /// Below the board's bottom edge, centred.
  static Vec3 GetShooterPosition();
  /// Left of and a little below the shooter.
  static Vec3 GetNextPosition();

  // Parking, groups, falls and levels.
  /// Clears the board and fills it from a random level of the level list.
  void LoadNextLevel();
  /// Fixes the shooter bubble into the cell at `currentPosition` and settles the board.
  void ParkBubble(Vec2 currentPosition);
  /// Bursts the shooter's colour group around `index` if it has three or more bubbles.
  void OnChain(Index index);
  /// Drops every bubble no longer hanging from the top row; the argument is not used.
  void OnUnlink(Index index);
  /// The shooter colour's group from `startIndex`, breadth first, the start cell first (valid
  /// until the next call).
  const std::vector<Index>& GetChain(Index startIndex);
  bool InNewChain(Index next, Bubble::Type type) const;
  void ClearVisitedList();
  /// Cells of bubbles not connected to the top row, row by row (valid until the next call).
  const std::vector<Index>& GetUnlinked();
  /// Inside the board (rows 0..14, columns 0..7).
  bool IsIndexValid(Index index) const;
  /// Takes the cells' bubbles off the board, each thrown (chain) or dropped (unlink).
  void RemoveBubbles(const std::vector<Index>& bubbles, RemoveType type);
  /// Starts a new level when the board is empty or a bubble reached the loss row.
  void WinOrLose();
  /// Ends the level, won or lost, by loading the next at once (the level number moves on with a
  /// cleared board).
  void end_level(bool cleared);

  // Read access for the scene, tests and tools.
  float shootingAngle() const { return _shootingAngle; }
  bool fired() const { return _fired; }
  int compressorLevel() const { return _compressorLevel; }
  int newRoot() const { return _newRoot; }
  Bubble* shooter() const { return _shooter.get(); }
  Bubble* next() const { return _next.get(); }
  BubbleGrid* grid() const { return _grid; }
  const LBRect& boundRect() const { return _boundRect; }
  /// Points scored since the game started; a lost level keeps them.
  int score() const { return _score; }
  /// The level number shown to the player: 1 at the start, one more for every board cleared.
  int level() const { return _level; }
  /// Parkings left until the ceiling drops (the drop comes with the last of them).
  int shotsBeforeDrop() const { return timeBeforeNewRoot + 1 - _newRoot; }
  /// Whether the player can aim now: a shooter bubble waits on the cannon.
  bool aiming() const { return !_fired && _shooter; }

 private:
  /// Aims or fires with touch 0, unless it is on one of the scene's buttons.
  void aim_by_touch();
  /// One flight step of the shooter bubble, parking it where the step ends.
  void fly_shooter();
  /// Makes and drops as many bubbles as can be in play at once, so that play takes nothing
  /// from the heap for them.
  void keep_room_for_bubbles();
  /// Fills the board from a level's rows.
  void deal_board(const LevelData& level);
  /// A board bubble at `position`: one of the old board's spares when there is one, else a new
  /// copy of `ball`; a colour drawn for Type::None as GetOneBubbleAtPosition draws it.
  Bubble* deal_bubble(Vec3 position, Bubble::Type type);
  /// Gives a bubble's object its type and that type's sprite.
  Bubble& colour(SceneObject& copy, Bubble::Type type);
  void play_sound(const ClipPtr& clip);
  /// Lowers the compressor, the board's top edge and every board bubble by one row pitch.
  void drop_ceiling();

  BubbleGrid* _grid = nullptr;
  Ref<Bubble> _shooter;
  Ref<Bubble> _next;
  bool _fired = false;
  float _shootingAngle = 90;
  float _dx = 0;
  float _dy = 0;
  LBRect _boundRect{0, 0, 0, 0};
  int _compressorLevel = 0;  ///< rows the ceiling has dropped in this level
  int _newRoot = 0;          ///< parkings since the level began or the ceiling last dropped
  CellMarks _visited{};
  // The searches' cell lists, kept from shot to shot.
  std::vector<Index> _chain, _hanging, _unlinked;
  /// The old board's bubbles while a new level is dealt, the next to deal at the back.
  std::vector<Ref<Bubble>> _spares;
  int _score = 0;
  int _level = 1;
};

}  // namespace pa
