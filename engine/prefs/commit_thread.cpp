#include "engine/prefs/commit_thread.h"

#include <system_error>

#include "engine/core/log.h"

namespace pa {

std::unique_ptr<CommitThread> CommitThread::start(PreferenceStorage& storage) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  (void)storage;
  return nullptr;  // a browser build without threads
#else
  std::unique_ptr<CommitThread> c(new CommitThread(storage));
  try {
    c->thread_ = std::thread([raw = c.get()] { raw->run(); });
  } catch (const std::system_error& e) {
    log::info("prefs", std::string("no thread for writing preferences (") + e.what() +
                           "); frames write their own batches");
    return nullptr;
  }
  return c;
#endif
}

CommitThread::~CommitThread() {
  if (!thread_.joinable()) return;  // it never started
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::handed_over; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void CommitThread::hand_over(std::span<const PreferenceItem> items) {
  {
    std::lock_guard lock(mutex_);
    if (copies_.size() < items.size()) copies_.resize(items.size());
    items_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
      copies_[i].key.assign(items[i].key);
      copies_[i].value = *items[i].value;
      items_.push_back({copies_[i].key, &copies_[i].value});
    }
    count_ = items.size();
    state_.store(State::handed_over, std::memory_order_release);
  }
  // Woken after the lock is let go, the thread does not wake only to wait for it (on one core
  // that is two more switches per batch).
  changed_.notify_all();
}

std::optional<bool> CommitThread::take_outcome() {
  if (!idle()) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return idle(); });
  }
  if (state_.load(std::memory_order_acquire) == State::idle) return std::nullopt;
  // Only the store moves done back to idle; the commit thread waits for the next batch meanwhile.
  state_.store(State::idle, std::memory_order_relaxed);
  return saved_;
}

void CommitThread::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || state_ == State::handed_over; });
    if (stopping_) return;
    // The store touches neither the storage nor these copies until the outcome is taken.
    lock.unlock();
    const bool saved = storage_.save(std::span(items_.data(), count_));
    lock.lock();
    saved_ = saved;
    state_.store(State::done, std::memory_order_release);
    lock.unlock();
    changed_.notify_all();
    lock.lock();
  }
}

}  // namespace pa
