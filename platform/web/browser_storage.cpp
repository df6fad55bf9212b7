/*
 * Passes preference writes to the wrapped storage and decides when they are copied to the browser.
 */
#include "platform/web/browser_storage.h"

#include "platform/web/page.h"

namespace pa {

void PersistSchedule::after_frame(double now) {
  // A change less than kInterval after the last copy waits, unless urgent.
  if (!changed_ || (!urgent_ && now - last_ < kInterval)) return;
  last_ = now;
  persist_now();
}

void PersistSchedule::persist_now() {
  if (!changed_) return;
  // Cleared first, so a later change asks for a new copy.
  changed_ = urgent_ = false;
  page::persist_data();
}

bool BrowserStorage::save(std::span<const PreferenceItem> items) {
  bool saved = file_->save(items);
  if (saved) schedule_.changed();
  return saved;
}

void BrowserStorage::sync() {
  file_->sync();
  schedule_.urgent();
}

}  // namespace pa
