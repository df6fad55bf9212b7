// Where preference values live between runs. The store keeps every value in memory and hands
// its changes to a storage in batches; SQLite is the desktop storage, a browser build swaps in
// its own.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pa {

/// A stored preference: an int, a float or a string.
using PreferenceValue = std::variant<int, float, std::string>;

/// One changed entry handed to a storage; both views live until save() returns.
struct PreferenceItem {
  std::string_view key;
  const PreferenceValue* value;
};

/// One entry read back from a storage.
struct StoredPreference {
  std::string key;
  PreferenceValue value;
};

class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;
  /// Entries the store has not been given yet: every stored entry when the store starts; after
  /// a refused save, those of a storage that could not be read at start and now can (they are
  /// the player's saved values and replace what the run assumed). Empty when there are none.
  virtual std::vector<StoredPreference> load() = 0;
  /// Writes the items as one transaction: all of them or none. False when nothing was written.
  /// Never waits for a lock held by someone else: the store calls it on the frame path.
  virtual bool save(std::span<const PreferenceItem> items) = 0;
  /// Makes what was saved survive a crash of the whole system, not only of the process.
  virtual void sync() {}
  /// Whether what was saved since the last sync() has grown enough that a sync is due now. A
  /// sync waits for the disk, so the store has it done off the frame path, after a batch it
  /// hands to its commit thread.
  virtual bool sync_due() const { return false; }
  /// From now on a save may wait up to `milliseconds` for a lock someone else holds: for the
  /// last saves of a run, off the frame path, when there is no later retry.
  virtual void wait_for_locks(int milliseconds) { (void)milliseconds; }
  /// Whether another run of the game holds where the values live, so that this run writes none.
  virtual bool held_by_another_run() const { return false; }
};

}  // namespace pa
