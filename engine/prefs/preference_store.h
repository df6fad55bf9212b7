// The preference store: persistent int, float and string values by key.
// Reads and writes touch only an in-memory table; changed keys are handed to the storage as one
// batch at the end of a frame, at most once every kCommitInterval of play (a ride changes its
// best score every step), and at once when the game or the app pauses, a scene loads, the world
// shuts down or a caller asks (flush(), e.g. after a purchase). A batch is written on the
// caller's thread: a commit waits for no disk (see SqliteStorage). What does wait for it never
// happens in a frame of play: the batch after which the storage wants a sync goes to a commit
// thread, which syncs after it. A storage that refuses is retried every kRetryInterval and at
// each of those moments; its changes stay in memory. A front end may keep the changes still
// waiting for their batch somewhere cheaper than a commit meanwhile: the store offers them at
// the end of each frame that changed one (see set_pending_listener).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/commit_thread.h"
#include "engine/prefs/preference_storage.h"
#include "engine/scene/service.h"
#include "engine/scene/world.h"

namespace pa {

class PreferenceStore : public Service {
 public:
  static constexpr ServiceOrder kOrder = ServiceOrder::prefs;
  /// The longest a change waits in memory during play: what a killed process can lose.
  static constexpr double kCommitInterval = 0.5;
  /// How often a storage that refused is tried again during play.
  static constexpr double kRetryInterval = 3.0;
  /// How long the last save of a run waits for another writer's lock: no retry follows it.
  static constexpr int kShutdownLockWaitMs = 1000;

  /// A store kept in memory only: nothing is read or written anywhere (tests, headless runs).
  PreferenceStore();
  /// The player's store in an SQLite file (see SqliteStorage::open); memory only, with an error
  /// logged, when the file cannot be used.
  explicit PreferenceStore(const std::filesystem::path& file);
  /// A store on any storage (e.g. the browser's); null means memory only.
  explicit PreferenceStore(std::unique_ptr<PreferenceStorage> storage);
  ~PreferenceStore() override;  ///< flushes what is unsaved
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// The value, or 0 when the key is missing or holds another type.
  int get_int(std::string_view key) const;
  /// The value, or 0.0f when the key is missing or holds another type.
  float get_float(std::string_view key) const;
  /// The value, or "" when the key is missing or holds another type; the reference stays valid
  /// until the key is written again.
  const std::string& get_string(std::string_view key) const;
  /// Whether the key holds a value of any type.
  bool has_key(std::string_view key) const;

  /// Sets the key (replacing a value of another type); saved with this frame's batch. Does not
  /// allocate when the key exists (and, for strings, the new value fits the old capacity).
  void set_int(std::string_view key, int value);
  /// As set_int, for a float value.
  void set_float(std::string_view key, float value);
  /// As set_int, for a string value (copied into the store).
  void set_string(std::string_view key, std::string_view value);

  /// Saves every unsaved change now, as one transaction: for what must not wait (a purchase).
  /// False (logged by the storage) when the storage refused; the changes stay pending and are
  /// retried later.
  bool flush();
  /// Whether changes are waiting for the next batch or are being written.
  bool has_unsaved_changes() const { return !dirty_.empty() || !in_flight_.empty(); }
  /// Waits for the batch being written in the background and takes its outcome (tests).
  void wait_for_commit();
  /// Whether values outlive this store (false for a memory-only one).
  bool persistent() const { return storage_ != nullptr; }
  /// Whether another run of the game holds the store, so that this run's changes are never
  /// saved (the player is told).
  bool held_by_another_run() const { return storage_ && storage_->held_by_another_run(); }

  /// Hears the changes not yet handed to the storage: at the end of every frame that changed a
  /// value and leaves changes waiting for their batch, all of those; and, when values found
  /// late replace changes it was given (see PreferenceStorage::load), those values. The items
  /// live until it returns; it must not change the store. For a front end that keeps them
  /// somewhere cheap until the batch is written (the browser's journal). Calling it allocates
  /// nothing.
  using PendingListener = std::function<void(std::span<const PreferenceItem>)>;
  void set_pending_listener(PendingListener listener) { pending_listener_ = std::move(listener); }

  /// Calls `fn` for every entry, in key order (state dumps, the debug overlay).
  void for_each_entry(
      const std::function<void(std::string_view key, const PreferenceValue&)>& fn) const;

  /// Keeps the play clock; a frame whose game time stands still (time scale 0) is a pause.
  void on_frame(float scaled_dt, float unscaled_dt) override;
  /// Saves the changes as one batch when a commit is due, and offers what still waits.
  void on_end_frame() override;
  /// Saves and syncs on pause: a paused app may be ended without warning.
  void on_app_pause(bool paused) override;
  /// Saves what the outgoing scene changed, and what the load itself writes, this frame.
  void on_scene_unload() override;
  /// Saves and syncs before the world ends, waiting a moment for a lock held by another writer.
  void on_shutdown() override;

 private:
  struct Slot {
    PreferenceValue value;
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using Table = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;

  const Slot* find(std::string_view key) const;
  template <class T>
  void set(std::string_view key, T&& value);
  void mark_dirty(Table::value_type& entry);
  bool save_dirty();
  bool adopt_found();
  void adopt(std::vector<StoredPreference> entries);
  void commit_in_background();
  void commit_when_due();
  void offer_pending();
  void flush_and_sync();

  Table table_;
  std::unique_ptr<PreferenceStorage> storage_;
  std::vector<Table::value_type*> dirty_;  // nodes of table_, which never move
  std::vector<PreferenceItem> batch_;      // kept to reuse its capacity
  double clock_ = 0;                       // unscaled play time
  double last_attempt_ = 0;                // clock_ at the last batch handed to the storage
  bool refused_ = false;                   // the last batch was refused
  bool commit_due_ = false;                // commit at the end of this frame, whatever the time
  bool game_paused_ = false;
  bool offer_due_ = false;  // a value changed since the pending listener heard
  PendingListener pending_listener_;
  // Declared after storage_, so the thread ends before the storage goes.
  std::unique_ptr<CommitThread> committer_;
  bool committer_tried_ = false;
  std::vector<Table::value_type*> in_flight_;  // the batch being written in the background
};

/// The world's preference store (a memory-only one is added when the world has none).
inline PreferenceStore& prefs() { return world().ensure_service<PreferenceStore>(); }

}  // namespace pa
