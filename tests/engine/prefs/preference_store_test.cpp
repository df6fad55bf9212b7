// The store's own rules: typed reads, memory-only stores, and when batches reach the storage.
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/scene_registry.h"

namespace pa {
namespace {

// A read never converts: "f" holds 2.5, yet get_int gives 0 and not 2.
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
  // Long enough to need memory of its own, so the int that follows replaces a value that has
  // something to release.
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
  // Keys come sorted although they were set in another order. The number is the index of the held
  // type: 0 int, 1 float, 2 string.
  EXPECT_EQ(seen, (std::vector<std::string>{"hiscore:0", "soundvol:1", "sworduse:2"}));
}

TEST(PreferenceStore, WorldAccessorGivesAMemoryOnlyStore) {
  World w;
  // The store has not been added by hand; the accessor provides it. With no storage behind it, a
  // change does not count as unsaved.
  prefs().set_int("hiscore", 5);
  EXPECT_EQ(&prefs(), w.service<PreferenceStore>());
  EXPECT_FALSE(prefs().persistent());
  EXPECT_FALSE(prefs().has_unsaved_changes());
  EXPECT_EQ(prefs().get_int("hiscore"), 5);
}

// Records what reaches the storage; can be told to refuse, and to hand over values it finds late.
struct RecordingStorage : PreferenceStorage {
  // load() moves these out, so an empty list later shows that the store has taken them.
  std::vector<StoredPreference> initial;
  // Nothing here is locked, although save and sync may run on the commit thread, so a test calls
  // wait_for_commit before it reads what such a save recorded.
  std::vector<std::vector<std::string>> batches;  // keys of each save
  std::vector<std::thread::id> savers;            // the thread of each save
  std::vector<std::thread::id> syncers;           // the thread of each sync
  int syncs = 0;
  int refusals = 0;
  bool refuse = false;
  bool due = false;  // a sync is due

  std::vector<StoredPreference> load() override { return std::move(initial); }
  bool save(std::span<const PreferenceItem> items) override {
    // A refused save is only counted: it leaves no entry in `batches` or `savers`, so their sizes
    // give the number of accepted saves.
    if (refuse) {
      ++refusals;
      return false;
    }
    auto& keys = batches.emplace_back();
    for (const auto& i : items) keys.emplace_back(i.key);
    savers.push_back(std::this_thread::get_id());
    return true;
  }
  void sync() override {
    ++syncs;
    syncers.push_back(std::this_thread::get_id());
  }
  bool sync_due() const override { return due; }
};

constexpr float kFrame = 1.0f / 60;

struct StoreInWorld : ::testing::Test {
  World world;
  RecordingStorage* storage = nullptr;
  PreferenceStore* store = nullptr;

  void SetUp() override {
    auto owned = std::make_unique<RecordingStorage>();
    // The store takes ownership below; this plain pointer lets the tests steer and inspect the
    // storage while the store lives.
    storage = owned.get();
    owned->initial = {{"hiscore", 10}, {"sworduse", std::string("sword2")}};
    store = &world.add_service<PreferenceStore>(std::move(owned));
  }
  /// Frames of play that each change the best score, as a ride does every step.
  void Ride(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Counting up makes each frame a real change, starting from the stored 10.
      store->set_int("hiscore", store->get_int("hiscore") + 1);
      world.frame(kFrame);
    }
  }
};

TEST_F(StoreInWorld, StartsWithTheStoredValues) {
  EXPECT_EQ(prefs().get_int("hiscore"), 10);
  EXPECT_EQ(prefs().get_string("sworduse"), "sword2");
  EXPECT_TRUE(prefs().persistent());
}

TEST_F(StoreInWorld, ARideCommitsAtMostEveryHalfSecondAndEachBatchHoldsEveryChange) {
  store->set_float("soundvol", 0.5f);
  Ride(20);
  EXPECT_TRUE(storage->batches.empty()) << "a third of a second has not yet passed";
  Ride(100);  // two seconds in all
  store->wait_for_commit();
  // 120 frames are two seconds, with a batch due about each half second. The fourth falls right on
  // the end, so rounding decides whether it is in yet.
  EXPECT_GE(storage->batches.size(), 3u);
  EXPECT_LE(storage->batches.size(), 4u);
  // Keys stand in the order they were first changed, and hiscore appears once however many frames
  // changed it.
  EXPECT_EQ(storage->batches[0], (std::vector<std::string>{"soundvol", "hiscore"}));

  // One frame more than half a second, without new changes, so what was left pending must have
  // come due.
  for (int i = 0; i < 31; ++i) world.frame(kFrame);
  store->wait_for_commit();
  EXPECT_FALSE(store->has_unsaved_changes()) << "the last changes follow within half a second";
  for (int i = 0; i < 60; ++i) world.frame(kFrame);
  const size_t after_ride = storage->batches.size();
  // A second without changes has passed, so the half-second spacing is already met and a single
  // frame is enough.
  store->set_int("hiscore", 1);
  world.frame(kFrame);
  store->wait_for_commit();
  EXPECT_EQ(storage->batches.size(), after_ride + 1) << "a change after a quiet spell goes at once";
}

// A commit waits for no disk, so play writes its batches in the frame; a sync does, so the batch
// after which one is due goes to the commit thread, which syncs there.
TEST_F(StoreInWorld, PlayWritesItsBatchesInTheFrameAndASyncDueOffIt) {
  const std::thread::id frame_thread = std::this_thread::get_id();
  // 31 frames are just over half a second: one batch is due, and a second is not. No wait is
  // needed before the checks, as this batch is written inside the frame.
  Ride(31);
  ASSERT_EQ(storage->batches.size(), 1u);
  EXPECT_EQ(storage->savers[0], frame_thread);
  EXPECT_EQ(storage->syncs, 0);

  storage->due = true;
  Ride(31);
  store->wait_for_commit();
  ASSERT_EQ(storage->batches.size(), 2u);
  EXPECT_NE(storage->savers[1], frame_thread);
  ASSERT_EQ(storage->syncers.size(), 1u);
  EXPECT_NE(storage->syncers[0], frame_thread);
  storage->due = false;
}

TEST_F(StoreInWorld, PausesSceneLoadsQuitAndExplicitFlushesCommitAtOnce) {
  // The triggers are plain function pointers, so the lambdas cannot capture and get the world and
  // the store as arguments.
  struct Case {
    const char* name;
    void (*trigger)(World&, PreferenceStore&);
  };
  const Case cases[] = {
      {"game paused",
       [](World& w, PreferenceStore&) {
         w.time().set_time_scale(0);
         w.frame(kFrame);
       }},
      {"app paused", [](World& w, PreferenceStore&) { w.send_app_pause(true); }},
      {"scene loaded",
       [](World& w, PreferenceStore&) {
         w.load_scene("prefs_test_empty");
         w.frame(kFrame);
       }},
      {"flush", [](World&, PreferenceStore& s) { s.flush(); }},
      {"shutdown", [](World&, PreferenceStore& s) { s.on_shutdown(); }},
  };
  // The scene has to be registered under this name before the case that loads it runs.
  scenes::add("prefs_test_empty", [](World&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.time().set_time_scale(1);
    Ride(1);  // the commit of this change is not yet due
    store->wait_for_commit();
    const size_t before = storage->batches.size();
    // The batch count grows from case to case, so this value differs each time and is a real
    // change.
    store->set_int("coin", static_cast<int>(before) + 100);
    c.trigger(world, *store);
    // There is no wait_for_commit between trigger and check: the commit must be complete when the
    // trigger returns.
    EXPECT_EQ(storage->batches.size(), before + 1);
    EXPECT_FALSE(store->has_unsaved_changes());
    Ride(40);  // let the next batch come due again
  }
  world.time().set_time_scale(1);
  // A running frame and a flush leave nothing pending, so the switch to 0 below is a fresh pause
  // with nothing to write.
  world.frame(kFrame);
  store->flush();
  world.time().set_time_scale(0);
  const size_t before = storage->batches.size();
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_EQ(storage->batches.size(), before) << "a pause with nothing changed writes nothing";
}

TEST_F(StoreInWorld, PauseAndShutdownSyncEvenWhenTheWriteIsRefused) {
  // The storage never reports a sync as due here, so the syncs counted come from the pause and the
  // shutdown themselves.
  store->set_int("coin", 1);
  world.send_app_pause(true);
  EXPECT_EQ(storage->syncs, 1);
  world.send_app_pause(false);
  EXPECT_EQ(storage->syncs, 1) << "resuming writes nothing";

  storage->refuse = true;
  store->set_int("coin", 2);
  LogCapture log;
  store->on_shutdown();
  EXPECT_EQ(storage->syncs, 2) << "what was committed before is still made durable";
  EXPECT_EQ(log.count(LogLevel::error, "could not be saved"), 1);
  // The coin is still unsaved; a save made during teardown is no longer refused.
  storage->refuse = false;
}

// The first try falls within the first second. Retries three seconds apart then fit twice into the
// next six: a try at 0.5 s is followed by ones at 3.5 and 6.5 s, which makes three by the seventh
// second. An app pause does not wait for the next retry.
TEST_F(StoreInWorld, RefusedWritesStayInMemoryAndAreRetriedEveryFewSecondsAndOnPause) {
  storage->refuse = true;
  store->set_int("coin", 1);
  Ride(60);
  store->wait_for_commit();
  EXPECT_EQ(storage->refusals, 1);
  EXPECT_EQ(store->get_int("coin"), 1) << "reads are unaffected";
  Ride(60 * 6);
  store->wait_for_commit();
  EXPECT_EQ(storage->refusals, 3) << "one try every three seconds, not one a frame";
  world.send_app_pause(true);
  EXPECT_EQ(storage->refusals, 4);

  storage->refuse = false;
  store->set_int("power1", 19);
  world.time().set_time_scale(0);
  world.frame(kFrame);
  // Refused saves are not in `batches`, so this is the first accepted one, and it has to carry
  // everything gathered since the start.
  ASSERT_EQ(storage->batches.size(), 1u);
  std::sort(storage->batches[0].begin(), storage->batches[0].end());
  EXPECT_EQ(storage->batches[0], (std::vector<std::string>{"coin", "hiscore", "power1"}));
  EXPECT_FALSE(store->has_unsaved_changes());
}

// What a front end keeps between batches (the browser's journal) hears every change still
// waiting at the end of the frame that made it, with its last value, and nothing once written.
TEST_F(StoreInWorld, ThePendingListenerHearsWhatWaitsForTheBatchAtEachFrameThatChangedIt) {
  std::vector<std::string> offers;  // one line a call: key=value ...
  store->set_pending_listener([&](std::span<const PreferenceItem> items) {
    std::string line;
    for (const PreferenceItem& i : items) {
      line += std::string(i.key) + "=";
      std::visit(
          [&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
              line += v;
            else
              line += std::to_string(v);
          },
          *i.value);
      line += " ";
    }
    offers.push_back(line);
  });
  store->set_int("hiscore", 11);
  store->set_int("hiscore", 12);
  EXPECT_TRUE(offers.empty()) << "offered at the frame's end, not at each change";
  world.frame(kFrame);
  world.frame(kFrame);
  store->set_string("sworduse", "sword3");
  store->set_int("hiscore", 12);  // unchanged
  world.frame(kFrame);
  EXPECT_EQ(offers, (std::vector<std::string>{"hiscore=12 ", "hiscore=12 sworduse=sword3 "}));

  offers.clear();
  Ride(30);  // the batch comes due within these frames
  ASSERT_EQ(storage->batches.size(), 1u);
  EXPECT_EQ(offers.size(), 29u) << "every frame but the one whose batch took its changes";
  EXPECT_EQ(offers.back(), "hiscore=42 ") << "written changes are not offered again";

  storage->refuse = true;
  offers.clear();
  Ride(40);
  EXPECT_GE(storage->refusals, 1);
  EXPECT_EQ(offers.size(), 40u) << "a refused batch leaves its changes waiting";
  EXPECT_EQ(offers.back().rfind("hiscore=82 ", 0), 0u) << offers.back();
  storage->refuse = false;
}

// A storage that could not be read at start finds the player's values once it can be written.
TEST_F(StoreInWorld, ValuesFoundLateReplaceThisRunsAndTheRestIsSaved) {
  std::vector<std::string> offered;
  store->set_pending_listener([&](std::span<const PreferenceItem> items) {
    for (const PreferenceItem& i : items)
      offered.push_back(std::string(i.key) + "=" + std::to_string(std::get<int>(*i.value)));
  });
  storage->refuse = true;
  store->set_int("totalcoin", 1);
  store->set_int("newkey", 7);
  EXPECT_FALSE(store->flush());
  // It refuses the save that finds them, so they reach the store before anything is written.
  storage->initial = {{"totalcoin", 530}, {"power2", 4}};
  LogCapture log;
  EXPECT_FALSE(store->flush());
  ASSERT_TRUE(storage->initial.empty()) << "taken by the store";
  EXPECT_EQ(store->get_int("totalcoin"), 530) << "the player's saved coins are not overwritten";
  EXPECT_EQ(store->get_int("power2"), 4);
  EXPECT_EQ(offered, (std::vector<std::string>{"totalcoin=530"}))
      << "what was offered as waiting is replaced by what the storage holds";
  storage->refuse = false;
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(storage->batches.back(), (std::vector<std::string>{"newkey"}));
  EXPECT_EQ(log.count(LogLevel::warning, "replace"), 1);
}

}  // namespace
}  // namespace pa
