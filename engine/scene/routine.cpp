/*
 * Ties script coroutines to the world's scheduler and logs exceptions that escape them. Awaiting
 * queues the suspended handle with a game time and a frame number.
 */
#include "engine/scene/routine.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace pa {

void Routine::promise_type::bind(Script& self) {
  owner = &self;
  has_owner = true;
  epoch = self.routine_epoch();
}

void Routine::promise_type::unhandled_exception() {
  // The owner Ref reads empty if the script was destroyed meanwhile, hence the second test.
  std::string who = has_owner && owner ? std::string(owner->type_name()) : "routine";
  try {
    throw;
  } catch (const std::exception& e) {
    log::error(who, std::string("routine: ") + e.what());
  } catch (...) {
    log::error(who, "routine: unknown exception");
  }
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  World& w = World::current();
  // A wait of 0.5 begun at time 10 in frame 100 is queued with 10.5 and 101; a negative wait
  // counts as 0.
  w.scheduler().add_resume(h, w.time().time() + (seconds > 0 ? seconds : 0),
                           w.time().frame_count() + 1);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  World& w = World::current();
  // Due at once in game time, so a time scale of 0 does not hold it.
  w.scheduler().add_resume(h, -1.0, w.time().frame_count() + 1);
}

}  // namespace pa
