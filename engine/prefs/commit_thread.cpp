#include "engine/prefs/commit_thread.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"

namespace pa {

std::unique_ptr<CommitThread> CommitThread::start(PreferenceStorage& storage) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  (void)storage;
  return nullptr;  // a browser build without threads
#else
  std::unique_ptr<CommitThread> c(new CommitThread(storage));
  const auto refuse = [](const std::string& why) {
    log::info("prefs",
              "no thread for writing preferences (" + why + "); frames write their own batches");
    return nullptr;
  };
  if (sem_init(&c->handed_over_, 0, 0) != 0) return refuse(std::strerror(errno));
  c->semaphore_made_ = true;
  try {
    c->thread_ = std::thread([raw = c.get()] { raw->run(); });
  } catch (const std::system_error& e) {
    return refuse(e.what());
  }
  return c;
#endif
}

CommitThread::~CommitThread() {
  if (thread_.joinable()) {
    wait_until_idle();
    stopping_.store(true, std::memory_order_release);
    sem_post(&handed_over_);
    thread_.join();
  }
  if (semaphore_made_) sem_destroy(&handed_over_);
}

void CommitThread::hand_over(std::span<const PreferenceItem> items) {
  // The thread is waiting for the semaphore and reads the copies only once it is posted.
  if (copies_.size() < items.size()) copies_.resize(items.size());
  items_.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    copies_[i].key.assign(items[i].key);
    copies_[i].value = *items[i].value;
    items_.push_back({copies_[i].key, &copies_[i].value});
  }
  count_ = items.size();
  state_.store(State::handed_over, std::memory_order_release);
  sem_post(&handed_over_);
}

void CommitThread::wait_until_idle() {
  if (idle()) return;
  std::unique_lock lock(mutex_);
  written_.wait(lock, [this] { return idle(); });
}

std::optional<bool> CommitThread::take_outcome() {
  wait_until_idle();
  if (state_.load(std::memory_order_acquire) == State::idle) return std::nullopt;
  // Only the store moves done back to idle; the commit thread waits for the next batch meanwhile.
  state_.store(State::idle, std::memory_order_relaxed);
  return saved_;
}

void CommitThread::run() {
  for (;;) {
    while (sem_wait(&handed_over_) != 0) {
      // Only a signal interrupts the wait.
    }
    if (stopping_.load(std::memory_order_acquire)) return;
    // The store touches neither the storage nor these copies until the outcome is taken.
    const bool saved = storage_.save(std::span(items_.data(), count_));
    if (saved && storage_.sync_due()) storage_.sync();
    {
      std::lock_guard lock(mutex_);
      saved_ = saved;
      state_.store(State::done, std::memory_order_release);
    }
    written_.notify_all();  // a system call only when the store waits
  }
}

}  // namespace pa
