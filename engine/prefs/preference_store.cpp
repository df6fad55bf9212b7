#include "engine/prefs/preference_store.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/prefs/file_storage.h"

namespace pa {
namespace {

// Room for a typical frame's changes, so the frame path does not grow these vectors.
constexpr size_t kBatchCapacity = 64;

}  // namespace

PreferenceStore::PreferenceStore() : PreferenceStore(std::unique_ptr<PreferenceStorage>()) {}

PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : PreferenceStore(open_file_storage(file)) {}

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStorage> storage)
    : storage_(std::move(storage)) {
  if (!storage_) return;
  for (StoredPreference& e : storage_->load()) table_[std::move(e.key)].value = std::move(e.value);
  dirty_.reserve(kBatchCapacity);
  batch_.reserve(kBatchCapacity);
}

PreferenceStore::~PreferenceStore() { flush(); }

const PreferenceStore::Slot* PreferenceStore::find(std::string_view key) const {
  auto it = table_.find(key);
  return it == table_.end() ? nullptr : &it->second;
}

int PreferenceStore::get_int(std::string_view key) const {
  const Slot* s = find(key);
  const int* v = s ? std::get_if<int>(&s->value) : nullptr;
  return v ? *v : 0;
}

float PreferenceStore::get_float(std::string_view key) const {
  const Slot* s = find(key);
  const float* v = s ? std::get_if<float>(&s->value) : nullptr;
  return v ? *v : 0.0f;
}

const std::string& PreferenceStore::get_string(std::string_view key) const {
  static const std::string empty;
  const Slot* s = find(key);
  const std::string* v = s ? std::get_if<std::string>(&s->value) : nullptr;
  return v ? *v : empty;
}

bool PreferenceStore::has_key(std::string_view key) const { return find(key) != nullptr; }

template <class T>
void PreferenceStore::set(std::string_view key, T&& value) {
  auto it = table_.find(key);
  if (it == table_.end()) {
    it = table_.emplace(std::string(key), Slot{PreferenceValue(std::forward<T>(value))}).first;
  } else if (auto* same = std::get_if<std::decay_t<T>>(&it->second.value)) {
    if (*same == value) return;  // nothing to save
    *same = std::forward<T>(value);
  } else {
    it->second.value = std::forward<T>(value);
  }
  mark_dirty(*it);
}

void PreferenceStore::set_int(std::string_view key, int value) { set(key, value); }

void PreferenceStore::set_float(std::string_view key, float value) { set(key, value); }

void PreferenceStore::set_string(std::string_view key, std::string_view value) {
  auto it = table_.find(key);
  if (it != table_.end()) {
    if (auto* s = std::get_if<std::string>(&it->second.value)) {
      if (*s == value) return;
      s->assign(value);  // reuses the capacity
      mark_dirty(*it);
      return;
    }
  }
  set(key, std::string(value));
}

void PreferenceStore::mark_dirty(Table::value_type& entry) {
  if (!storage_) return;
  offer_due_ = true;
  if (entry.second.dirty) return;
  entry.second.dirty = true;
  dirty_.push_back(&entry);
}

bool PreferenceStore::flush() {
  commit_due_ = false;
  wait_for_commit();
  if (dirty_.empty()) return true;
  last_attempt_ = clock_;
  refused_ = !save_dirty();
  if (refused_ && adopt_found()) refused_ = !save_dirty();
  return !refused_;
}

void PreferenceStore::wait_for_commit() {
  if (!committer_) return;
  std::optional<bool> saved = committer_->take_outcome();
  if (!saved) return;
  refused_ = !*saved;
  // A refused batch waits again, with whatever changed since it was handed over.
  if (refused_) {
    for (auto* e : in_flight_) mark_dirty(*e);
  }
  in_flight_.clear();
  if (refused_) adopt_found();
}

void PreferenceStore::commit_in_background() {
  if (!committer_tried_) {
    committer_tried_ = true;
    committer_ = CommitThread::start(*storage_);
  }
  if (!committer_) {
    if (flush()) storage_->sync();  // nothing else can
    return;
  }
  last_attempt_ = clock_;
  batch_.clear();
  for (auto* e : dirty_) {
    batch_.push_back({e->first, &e->second.value});
    e->second.dirty = false;
  }
  in_flight_.swap(dirty_);
  dirty_.clear();
  committer_->hand_over(batch_);
}

bool PreferenceStore::save_dirty() {
  if (dirty_.empty()) return true;
  batch_.clear();
  for (auto* e : dirty_) batch_.push_back({e->first, &e->second.value});
  if (!storage_->save(batch_)) return false;
  for (auto* e : dirty_) e->second.dirty = false;
  dirty_.clear();
  return true;
}

// A storage that could not be read at start hands over the values it finds once it can be:
// they are the player's saved progress and replace this run's defaults.
bool PreferenceStore::adopt_found() {
  std::vector<StoredPreference> found = storage_->load();
  if (found.empty()) return false;
  adopt(std::move(found));
  return true;
}

void PreferenceStore::adopt(std::vector<StoredPreference> entries) {
  log::warning("prefs", "the store became readable during the run; its " +
                            std::to_string(entries.size()) + " saved values replace this run's");
  std::vector<PreferenceItem> replaced;  // changes the pending listener may have heard of
  for (StoredPreference& e : entries) {
    auto it = table_.find(e.key);
    if (it == table_.end()) {
      table_.emplace(std::move(e.key), Slot{std::move(e.value)});
      continue;
    }
    it->second.value = std::move(e.value);
    if (!it->second.dirty) continue;
    it->second.dirty = false;
    std::erase(dirty_, &*it);
    replaced.push_back({it->first, &it->second.value});
  }
  if (pending_listener_ && !replaced.empty()) pending_listener_(replaced);
}

void PreferenceStore::flush_and_sync() {
  if (!storage_) return;
  flush();
  storage_->sync();  // what was committed before a refusal is still worth making durable
}

void PreferenceStore::for_each_entry(
    const std::function<void(std::string_view, const PreferenceValue&)>& fn) const {
  std::vector<const Table::value_type*> sorted;
  sorted.reserve(table_.size());
  for (const auto& e : table_) sorted.push_back(&e);
  std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
  for (const auto* e : sorted) fn(e->first, e->second.value);
}

void PreferenceStore::on_frame(float scaled_dt, float unscaled_dt) {
  clock_ += unscaled_dt;
  const bool paused = scaled_dt == 0 && unscaled_dt > 0;
  if (paused && !game_paused_) commit_due_ = true;
  game_paused_ = paused;
}

void PreferenceStore::on_end_frame() {
  commit_when_due();
  offer_pending();
}

void PreferenceStore::commit_when_due() {
  if (commit_due_) {
    flush();
    return;
  }
  if (committer_ && committer_->idle()) wait_for_commit();
  if (dirty_.empty() || clock_ - last_attempt_ < kCommitInterval) return;
  // In play the last batch was written long ago; a run faster than real time waits for it, so
  // what a kill can lose stays within the interval of game time too.
  wait_for_commit();
  if (refused_ && clock_ - last_attempt_ < kRetryInterval) return;
  // A commit waits for no disk, and costs less on this thread than a hand-over; a sync does
  // wait, so the batch after which one is due goes to the commit thread.
  if (storage_->sync_due()) {
    commit_in_background();
  } else {
    flush();
  }
}

void PreferenceStore::offer_pending() {
  if (!offer_due_) return;
  offer_due_ = false;
  if (!pending_listener_ || dirty_.empty()) return;
  // The batch's vector is free between batches: the commit thread takes a copy.
  batch_.clear();
  for (auto* e : dirty_) batch_.push_back({e->first, &e->second.value});
  pending_listener_(batch_);
}

void PreferenceStore::on_app_pause(bool paused) {
  // The system may end a paused app without warning.
  if (paused) flush_and_sync();
}

void PreferenceStore::on_scene_unload() { commit_due_ = true; }

void PreferenceStore::on_shutdown() {
  if (!storage_) return;
  wait_for_commit();  // the commit thread is idle from here on
  storage_->wait_for_locks(kShutdownLockWaitMs);
  flush_and_sync();
  if (!dirty_.empty())
    log::error("prefs", std::to_string(dirty_.size()) +
                            " changed values could not be saved before the end of the run");
}

}  // namespace pa
