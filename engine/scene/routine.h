// Waiting routines: C++20 coroutines owned by a script, resumed on game time.
//   Routine Fire() { ...; co_await wait_seconds(1); ... }
// Calling the member starts it; it ends when it returns, when stopped, or when its script's
// object is deactivated or destroyed.
#pragma once

#include <coroutine>
#include <type_traits>

#include "engine/scene/handle.h"

namespace pa {

class Script;

class Routine {
 public:
  struct promise_type {
    Ref<Script> owner;
    bool has_owner = false;
    uint32_t epoch = 0;

    promise_type() = default;
    /// Member coroutines of scripts get their script as the first argument.
    template <class S, class... Args>
    requires std::is_base_of_v<Script, std::remove_cvref_t<S>>
    explicit promise_type(S& self, Args&&...) { bind(self); }
    Routine get_return_object() { return {}; }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

   private:
    void bind(Script& self);
  };
};

/// Awaitable: resumes after `seconds` of game time (at least one frame later).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

/// Awaitable: resumes in the next frame, also at time scale 0.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

inline WaitSeconds wait_seconds(float seconds) { return {seconds}; }
inline NextFrame next_frame() { return {}; }

}  // namespace pa
