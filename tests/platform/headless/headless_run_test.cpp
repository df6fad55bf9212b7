/*
 * Runs the game without a window and judges it by the JSON it leaves behind. Most tests hand a
 * script to the fixture, which writes it to a temporary folder, runs the demo scene and parses the
 * dump file into a list of states, the final one last. Tests of runs that must not start call
 * run_headless themselves and read its exit code and stderr. Two more look at parts beneath: sound
 * timing in a headless world and the bounded log collector.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/app/runtime.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/state_dump.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

class HeadlessRun : public ::testing::Test {
 protected:
  nlohmann::json run(const std::string& script, RunOptions o) {
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the run opens it. A second call in the same test overwrites both files, which is
    // fine because the first dump has already been parsed into memory.
    std::ofstream(dir_ / "in.txt") << script;
    o.headless = true;
    o.scene = "demo";
    o.input_file = (dir_ / "in.txt").string();
    o.dump_file = (dir_ / "out.json").string();
    EXPECT_EQ(run_headless(o), 0);
    std::ifstream in(dir_ / "out.json");
    return nlohmann::json::parse(in);
  }

  // Returns a reference into the dump, which must therefore outlive it. Without a Spinner the
  // result is a static null value, so the reference is valid either way.
  static const nlohmann::json& spinner(const nlohmann::json& dump) {
    for (const auto& o : dump["objects"]) {
      if (o["name"] == "Spinner") return o["scripts"]["DemoSpinner"];
    }
    static const nlohmann::json none;
    return none;
  }

  pa::testing::TempDir dir_;
};

TEST_F(HeadlessRun, DumpsAtTheScriptedFramesAndAtTheEnd) {
  RunOptions o;
  o.frames = 60;
  auto dumps =
      run("at 0 tilt 0.5 -1 0\n"
          "at 10 touch 0 began 100 200\n"
          "at 12 touch 0 ended 100 200\n"
          "at 30 send Spinner Boost int 10\n"
          "at 30 dump boosted\n",
          o);
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(dumps[0]["label"], "boosted");
  // A scripted dump is taken before its frame runs: at frame 30, frames 0 to 29 are done, hence
  // the count of 30 further down.
  EXPECT_EQ(dumps[0]["frame"], 30);
  EXPECT_EQ(dumps[1]["label"], "final");
  EXPECT_EQ(dumps[1]["frame"], 60);
  EXPECT_EQ(dumps[1]["scene"], "demo");
  const auto& s = spinner(dumps[1]);
  EXPECT_EQ(s["frames"], 60);
  EXPECT_EQ(s["steps"], 50);  // one second of 0.02 s steps at 60 frames per second
  // A touch that begins and ends counts once.
  EXPECT_EQ(s["touches"], 1);
  // The dump written before frame 30 ran has not seen the boost's effect on frames yet.
  EXPECT_EQ(spinner(dumps[0])["frames"], 30);
}

TEST_F(HeadlessRun, SameSeedAndScriptGiveTheSameDump) {
  RunOptions o;
  o.frames = 90;
  o.seed = 7;
  const std::string script = "at 5 tilt -0.3 -1 0\nat 40 tilt 0.6 -1 0\n";
  auto a = run(script, o);
  auto b = run(script, o);
  // Log entries are taken out of both dumps, so the comparison covers the remaining state only.
  a.back().erase("log");
  b.back().erase("log");
  EXPECT_EQ(a.back(), b.back());
}

// Headless worlds have no sound device: nothing is mixed or queued, yet sounds keep time and
// a one-shot's object goes when its clip is over.
TEST(HeadlessWorld, SoundsKeepTimeWithoutBeingMixed) {
  RunOptions o;
  o.headless = true;
  auto world = create_world(o);
  // The output is shared, so the test compares against the count before the sound rather than
  // against zero.
  const int queued = audio_output().queued_frames();
  // Half a second of samples lasts 30 frames at 60 per second: after 29 frames the object must
  // still be there, and the next one removes it. The samples are 0.5, so a peak of 0 shows that
  // none were mixed.
  SoundSource* s =
      play_clip_at_point(make_clip("blip", std::vector<float>(kSampleRate / 2, 0.5f)), {0, 0, 0});
  ASSERT_NE(s, nullptr);
  for (int i = 0; i < 29; ++i) world->frame(1.0f / 60);
  EXPECT_NE(world->find("One shot audio"), nullptr);
  world->frame(1.0f / 60);
  EXPECT_EQ(world->find("One shot audio"), nullptr);
  EXPECT_EQ(audio_output().queued_frames(), queued);
  EXPECT_EQ(audio().meter().peak, 0.0f);
}

TEST_F(HeadlessRun, BackKeyQuitsTheRun) {
  RunOptions o;
  o.frames = 100;
  auto dumps = run("at 20 key down Escape\n", o);
  // Frame 20, which gets the key, still completes, so 21 frames have run out of the 100 allowed.
  EXPECT_EQ(dumps.back()["frame"], 21);
}

// The logged name of an object no scene has is quoted as the script spelt it, bytes and all.
TEST_F(HeadlessRun, BytesThatAreNotUtf8ReachTheDumpReplaced) {
  RunOptions o;
  o.frames = 5;
  // The two bytes FF and FE can never occur in UTF-8, and each becomes its own U+FFFD. The JSON
  // library by default throws when asked to write invalid UTF-8, so they must be replaced before
  // the dump is written.
  auto dumps = run("at 1 send Spin\xff\xfener Boost\n", o);
  ASSERT_FALSE(dumps.empty());
  EXPECT_NE(dumps.back().dump().find("Spin\uFFFD\uFFFDner"), std::string::npos);
}

TEST_F(HeadlessRun, ADumpThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  RunOptions o;
  o.headless = true;
  o.scene = "demo";
  o.frames = 10;
  // The parent folder does not exist, so the file cannot be created.
  o.dump_file = (dir_ / "no-such-folder" / "out.json").string();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run_headless(o), 2) << "2: the run could not start";
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot write the dump file"), std::string::npos) << err;
}

TEST(LogCollector, KeepsABoundedNumberOfLinesAndCountsTheRest) {
  LogCapture quiet;
  LogCollector collector;
  // Goes 25 past the limit. Those 25 are not stored, but they still count as errors, so
  // error_count can exceed the number of lines kept.
  for (size_t i = 0; i < LogCollector::kMaxRecords + 25; ++i) log::error("test", "again");
  EXPECT_EQ(collector.dropped(), 25);
  EXPECT_EQ(collector.take().size(), LogCollector::kMaxRecords);
  EXPECT_EQ(collector.error_count(), static_cast<int>(LogCollector::kMaxRecords) + 25);
  log::info("test", "after the dump");
  // Once the lines have been taken there is room again, and the dropped count starts afresh with
  // the next batch.
  EXPECT_EQ(collector.dropped(), 0);
  EXPECT_EQ(collector.take().size(), 1u);
}

TEST_F(HeadlessRun, MalformedScriptDoesNotStart) {
  std::ofstream(dir_ / "bad.txt") << "at 0 pause\nat 1 fly away\n";
  RunOptions o;
  o.headless = true;
  o.scene = "demo";
  o.input_file = (dir_ / "bad.txt").string();
  o.dump_file = (dir_ / "never.json").string();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run_headless(o), 2);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("line 2"), std::string::npos) << err;
  // The first script line is valid, yet the whole run is refused before any dump file appears.
  EXPECT_FALSE(fs::exists(dir_ / "never.json"));
}

}  // namespace
}  // namespace pa
