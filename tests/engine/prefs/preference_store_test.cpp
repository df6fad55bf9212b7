// The store's own rules: typed reads, memory-only stores, and when batches reach the storage.
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace pa {
namespace {

TEST(PreferenceStore, ReadsOfMissingKeysAndOtherTypesGiveZeroValues) {
  PreferenceStore store;
  store.set_int("i", 7);
  store.set_float("f", 2.5f);
  store.set_string("s", "sword1");

  struct Case {
    const char* key;
    int as_int;
    float as_float;
    const char* as_string;
  };
  for (const Case& c : {Case{"i", 7, 0.0f, ""}, Case{"f", 0, 2.5f, ""},
                        Case{"s", 0, 0.0f, "sword1"}, Case{"missing", 0, 0.0f, ""}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.get_int(c.key), c.as_int);
    EXPECT_EQ(store.get_float(c.key), c.as_float);
    EXPECT_EQ(store.get_string(c.key), c.as_string);
  }
  EXPECT_TRUE(store.has_key("f"));
  EXPECT_FALSE(store.has_key("missing"));
  EXPECT_FALSE(store.has_key("I")) << "keys are case-sensitive";
}

TEST(PreferenceStore, WritingAnotherTypeReplacesTheValue) {
  PreferenceStore store;
  store.set_string("k", "a long string that does not fit the small buffer");
  store.set_int("k", 3);
  EXPECT_EQ(store.get_int("k"), 3);
  EXPECT_EQ(store.get_string("k"), "");
  store.set_float("k", 0.25f);
  EXPECT_EQ(store.get_int("k"), 0);
  EXPECT_EQ(store.get_float("k"), 0.25f);
}

TEST(PreferenceStore, ListsEntriesInKeyOrderWithTheirTypes) {
  PreferenceStore store;
  store.set_string("sworduse", "sword1");
  store.set_int("hiscore", 120);
  store.set_float("soundvol", 1.0f);
  std::vector<std::string> seen;
  store.for_each_entry([&](std::string_view key, const PreferenceValue& v) {
    seen.push_back(std::string(key) + ":" + std::to_string(v.index()));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"hiscore:0", "soundvol:1", "sworduse:2"}));
}

TEST(PreferenceStore, WorldAccessorGivesAMemoryOnlyStore) {
  World w;
  prefs().set_int("hiscore", 5);
  EXPECT_EQ(&prefs(), w.service<PreferenceStore>());
  EXPECT_FALSE(prefs().persistent());
  EXPECT_FALSE(prefs().has_unsaved_changes());
  EXPECT_EQ(prefs().get_int("hiscore"), 5);
}

// Records what reaches the storage; can be told to refuse.
struct RecordingStorage : PreferenceStorage {
  std::vector<StoredPreference> initial;
  std::vector<std::vector<std::string>> batches;  // keys of each save
  int syncs = 0;
  bool refuse = false;

  std::vector<StoredPreference> load() override { return std::move(initial); }
  bool save(std::span<const PreferenceItem> items) override {
    if (refuse) return false;
    auto& keys = batches.emplace_back();
    for (const auto& i : items) keys.emplace_back(i.key);
    return true;
  }
  void sync() override { ++syncs; }
};

struct StoreInWorld : ::testing::Test {
  World world;
  RecordingStorage* storage = nullptr;
  PreferenceStore* store = nullptr;

  void SetUp() override {
    auto owned = std::make_unique<RecordingStorage>();
    storage = owned.get();
    owned->initial = {{"hiscore", 10}, {"sworduse", std::string("sword2")}};
    store = &world.add_service<PreferenceStore>(std::move(owned));
  }
};

TEST_F(StoreInWorld, StartsWithTheStoredValues) {
  EXPECT_EQ(prefs().get_int("hiscore"), 10);
  EXPECT_EQ(prefs().get_string("sworduse"), "sword2");
  EXPECT_TRUE(prefs().persistent());
}

TEST_F(StoreInWorld, WritesOfAFrameReachTheStorageAsOneBatch) {
  for (int step = 0; step < 5; ++step) store->set_int("hiscore", 100 + step);
  store->set_float("soundvol", 0.5f);
  EXPECT_TRUE(storage->batches.empty()) << "nothing is written before the frame ends";
  world.frame(1.0f / 60);
  ASSERT_EQ(storage->batches.size(), 1u);
  EXPECT_EQ(storage->batches[0], (std::vector<std::string>{"hiscore", "soundvol"}));

  world.frame(1.0f / 60);
  store->set_int("hiscore", 104);  // unchanged value
  world.frame(1.0f / 60);
  EXPECT_EQ(storage->batches.size(), 1u) << "frames without changes write nothing";
}

TEST_F(StoreInWorld, PauseAndShutdownFlushAndSync) {
  store->set_int("coin", 1);
  world.send_app_pause(true);
  EXPECT_EQ(storage->batches.size(), 1u);
  EXPECT_EQ(storage->syncs, 1);
  world.send_app_pause(false);
  EXPECT_EQ(storage->syncs, 1) << "resuming writes nothing";

  store->set_int("coin", 2);
  store->on_shutdown();
  EXPECT_EQ(storage->batches.size(), 2u);
  EXPECT_EQ(storage->syncs, 2);
}

TEST_F(StoreInWorld, RefusedWritesStayPendingAndAreRetried) {
  storage->refuse = true;
  store->set_int("coin", 1);
  world.frame(1.0f / 60);
  EXPECT_TRUE(store->has_unsaved_changes());
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(store->get_int("coin"), 1) << "reads are unaffected";

  storage->refuse = false;
  store->set_int("power1", 19);
  world.frame(1.0f / 60);
  ASSERT_EQ(storage->batches.size(), 1u);
  EXPECT_EQ(storage->batches[0], (std::vector<std::string>{"coin", "power1"}));
  EXPECT_FALSE(store->has_unsaved_changes());
}

}  // namespace
}  // namespace pa
