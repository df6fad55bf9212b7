// Writes batches of preferences on a thread of its own, and syncs after one when the storage
// asks for it, so the frame that hands a batch over never waits for the disk. One batch at a
// time: the store hands over the next only after it has taken the outcome of the last.
#pragma once

#include <semaphore.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/prefs/preference_storage.h"

namespace pa {

class CommitThread {
 public:
  /// Starts the thread; null when the platform has none (the caller then writes itself).
  static std::unique_ptr<CommitThread> start(PreferenceStorage& storage);
  ~CommitThread();  ///< waits for the batch being written
  CommitThread(const CommitThread&) = delete;
  CommitThread& operator=(const CommitThread&) = delete;

  /// Hands over a copy of the items (the copies reuse their capacity from batch to batch).
  /// Only when idle(), after the last outcome was taken.
  void hand_over(std::span<const PreferenceItem> items);
  /// Whether no batch is being written (the last outcome may still be waiting to be taken).
  /// Takes no lock: the store asks every frame.
  bool idle() const { return state_.load(std::memory_order_acquire) != State::handed_over; }
  /// Waits for the batch handed over last and gives whether it was saved; nothing when there
  /// was none since the last call. Takes no lock unless the batch is still being written.
  std::optional<bool> take_outcome();

 private:
  explicit CommitThread(PreferenceStorage& storage) : storage_(storage) {}
  void run();
  void wait_until_idle();

  PreferenceStorage& storage_;
  // A hand-over (or the stop) posts it once. A semaphore wakes the thread with one system call
  // each way; a condition variable's mutex, taken again on waking, costs a third.
  sem_t handed_over_;
  bool semaphore_made_ = false;
  // Guards only the waits for a batch being written.
  std::mutex mutex_;
  std::condition_variable written_;
  std::vector<StoredPreference> copies_;
  std::vector<PreferenceItem> items_;
  size_t count_ = 0;
  // Set to done under the mutex (the waits for a batch depend on it); read, and set to
  // handed_over and back to idle, without it by the store's thread.
  enum class State { idle, handed_over, done };
  std::atomic<State> state_ = State::idle;
  bool saved_ = false;  // written before state_ becomes done
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace pa
