#include "platform/web/browser_storage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/web/page.h"

namespace pa {
namespace {

using json = nlohmann::json;
constexpr std::string_view kModule = "web";

std::vector<StoredPreference> journal_entries(const std::string& text) {
  std::vector<StoredPreference> out;
  json batch = json::parse(text, nullptr, false);
  if (!batch.is_object()) {
    log::warning(kModule, "the journal of saved progress could not be read");
    return out;
  }
  for (const auto& [key, entry] : batch.items()) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_number_integer()) continue;
    const json& v = entry[1];
    switch (entry[0].get<int>()) {
      case 0:
        if (v.is_number_integer()) out.push_back({key, v.get<int>()});
        break;
      case 1:
        if (v.is_number()) out.push_back({key, v.get<float>()});
        break;
      case 2:
        if (v.is_string()) out.push_back({key, v.get<std::string>()});
        break;
    }
  }
  return out;
}

std::vector<PreferenceItem> items_of(const std::vector<StoredPreference>& entries) {
  std::vector<PreferenceItem> items;
  for (const StoredPreference& e : entries) items.push_back({e.key, &e.value});
  return items;
}

}  // namespace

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

std::vector<StoredPreference> BrowserStorage::load() {
  std::vector<StoredPreference> stored = file_->load();
  if (journal_read_) return stored;
  journal_read_ = true;
  from_journal_ = journal_entries(page::journal_read());
  if (from_journal_.empty()) return stored;
  log::info(kModule, std::to_string(from_journal_.size()) +
                         " saved values the data folder's last copy missed taken from the journal");
  for (const StoredPreference& e : from_journal_) {
    auto same = std::find_if(stored.begin(), stored.end(),
                             [&](const StoredPreference& s) { return s.key == e.key; });
    if (same != stored.end())
      same->value = e.value;
    else
      stored.push_back(e);
  }
  if (save_to_file(items_of(from_journal_))) from_journal_.clear();
  schedule_.urgent();
  return stored;
}

bool BrowserStorage::save_to_file(std::span<const PreferenceItem> items) {
  bool saved = file_->save(items);
  if (saved) schedule_.changed();
  return saved;
}

bool BrowserStorage::save(std::span<const PreferenceItem> items) {
  // What the journal gave at start goes into the file first: the journal lets go of it once a
  // copy of the folder is made, which only a save that reached the file leads to.
  if (!from_journal_.empty()) {
    if (!save_to_file(items_of(from_journal_))) return false;
    from_journal_.clear();
  }
  if (!save_to_file(items)) return false;
  page::journal_write(items, true);
  return true;
}

void BrowserStorage::sync() {
  file_->sync();
  schedule_.urgent();
}

}  // namespace pa
