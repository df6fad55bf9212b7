// The preference store's storage in a browser: the SQLite file lives in a folder that mirrors
// the browser's IndexedDB, and what a frame commits is copied there soon after, at most about
// once a second, and at once when the store syncs (the page is hidden or closed). A copy is
// asynchronous and a page going away does not wait for it, so every committed batch is also
// put in the page's journal at once (page.h), and what the journal holds at start, a copy cut
// short, is written into the file before the store reads it.
#pragma once

#include <memory>
#include <vector>

#include "engine/prefs/preference_storage.h"

namespace pa {

/// When the data folder is next copied to the browser's storage.
class PersistSchedule {
 public:
  /// Seconds between two copies while the game keeps writing.
  static constexpr double kInterval = 1.0;

  void changed() { changed_ = true; }
  void urgent() { urgent_ = changed_; }
  /// After each frame, with the page's clock in seconds: copies what is due.
  void after_frame(double now);
  /// Copies at once what has changed (the page is going away).
  void persist_now();

 private:
  bool changed_ = false;
  bool urgent_ = false;
  double last_ = -kInterval;
};

class BrowserStorage final : public PreferenceStorage {
 public:
  /// Wraps the SQLite storage of the data folder; both must outlive nothing but this.
  BrowserStorage(std::unique_ptr<PreferenceStorage> file, PersistSchedule& schedule)
      : file_(std::move(file)), schedule_(schedule) {}

  /// The file's entries, with the journal's taken over on the first call (written into the
  /// file, or with the next save when it refuses now).
  std::vector<StoredPreference> load() override;
  bool save(std::span<const PreferenceItem> items) override;
  void sync() override;

 private:
  bool save_to_file(std::span<const PreferenceItem> items);

  std::unique_ptr<PreferenceStorage> file_;
  PersistSchedule& schedule_;
  bool journal_read_ = false;
  std::vector<StoredPreference> from_journal_;  // not yet in the file
};

}  // namespace pa
