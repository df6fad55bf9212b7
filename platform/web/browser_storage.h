// The preference store's storage in a browser: the SQLite file lives in a folder that mirrors
// the browser's IndexedDB, and what a frame commits is copied there soon after, at most about
// once a second, and at once when the store syncs (the page is hidden or closed).
#pragma once

#include <memory>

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

  std::vector<StoredPreference> load() override { return file_->load(); }
  bool save(std::span<const PreferenceItem> items) override;
  void sync() override;

 private:
  std::unique_ptr<PreferenceStorage> file_;
  PersistSchedule& schedule_;
};

}  // namespace pa
