// The frame order of hooks, pinned across two frames.
#include <gtest/gtest.h>

#include "recorder.h"

namespace pa {
namespace {

using testing::Recorder;

// One step per frame: the frame time equals the step time.
constexpr float kFrame = GameTime::kStep;

TEST(HookOrder, AcrossTwoFramesWithAnActivationAndASelfDestroy) {
  std::vector<std::string> log;  // outlives the world, whose end still records hooks
  World world;
  SceneObject& a = world.create_object("A");
  SceneObject& b = world.create_object("B");
  b.set_active(false);
  SceneObject& c = world.create_object("C");
  auto& ra = a.add_component<Recorder>(log, "A");
  b.add_component<Recorder>(log, "B");
  auto& rc = c.add_component<Recorder>(log, "C");
  ra.on_next_frame = [&](Recorder&) { b.set_active(true); };
  rc.on_next_frame = [&](Recorder& self) { world.destroy(self.object()); };

  world.frame(kFrame);
  world.frame(kFrame);

  const std::vector<std::string> expected = {
      // Added outside a frame: created and enabled at once; B waits for its object.
      "A.on_create", "A.on_enable", "C.on_create", "C.on_enable",
      // Frame 1.
      "A.before_first_frame", "C.before_first_frame", "A.every_step", "C.every_step",
      "A.every_frame", "B.on_create", "B.on_enable",  // activated inside A's hook
      "C.every_frame", "A.after_every_frame",
      "C.after_every_frame",           // B has not had its first frame yet
      "C.on_disable", "C.on_destroy",  // the destroy is deferred to the end of the frame
      // Frame 2.
      "B.before_first_frame", "A.every_step", "B.every_step", "A.every_frame", "B.every_frame",
      "A.after_every_frame", "B.after_every_frame"};
  EXPECT_EQ(log, expected);
}

// Frame hooks only: its empty every_step runs once and takes it out of the step walk.
class FrameOnly : public Script {
 public:
  FrameOnly(std::vector<std::string>& out, std::string label) : out_(out), label_(label) {}
  void every_frame() override { out_.push_back(label_ + ".every_frame"); }

 private:
  std::vector<std::string>& out_;
  std::string label_;
};

TEST(HookOrder, ScriptsLeavingAWalkKeepTheRestInCreationOrder) {
  std::vector<std::string> log;
  World world;
  const auto add = [&]<class T>(std::type_identity<T>, std::string label) -> T& {
    return world.create_object(label).add_component<T>(log, label);
  };
  add(std::type_identity<FrameOnly>{}, "F1");
  auto& r1 = add(std::type_identity<Recorder>{}, "R1");
  add(std::type_identity<FrameOnly>{}, "F2");
  auto& r2 = add(std::type_identity<Recorder>{}, "R2");
  world.frame(kFrame);  // F1 and F2 leave the step and after-frame walks
  r2.object().set_active(false);
  add(std::type_identity<Recorder>{}, "R3");
  world.frame(kFrame);  // R2 is passed over but keeps its place
  r2.object().set_active(true);
  world.destroy_now(r1.object());
  log.clear();
  world.frame(kFrame);

  std::vector<std::string> walked;
  for (const std::string& hook : log) {
    if (hook.find(".every_") != std::string::npos || hook.find(".after_") != std::string::npos)
      walked.push_back(hook);
  }
  const std::vector<std::string> expected = {
      "R2.every_step",  "R3.every_step",  "F1.every_frame",       "F2.every_frame",
      "R2.every_frame", "R3.every_frame", "R2.after_every_frame", "R3.after_every_frame"};
  EXPECT_EQ(walked, expected);
}

// A walk runs scripts by their place in creation order: one switched on by an earlier script
// runs in the same walk when it comes later, not when it came before; one switched off before
// its turn does not run.
TEST(HookOrder, ScriptsSwitchedDuringAWalkRunInItOnlyWhenTheirTurnIsStillToCome) {
  std::vector<std::string> log;
  World world;
  std::vector<Recorder*> r;
  for (const char* label : {"D", "A", "B", "C"}) {
    r.push_back(&world.create_object(label).add_component<Recorder>(log, label));
  }
  world.frame(kFrame);  // every one started
  r[0]->object().set_active(false);
  r[2]->object().set_active(false);
  world.frame(kFrame);
  r[1]->on_next_frame = [&](Recorder&) {
    r[0]->object().set_active(true);   // D: its place is behind A
    r[2]->object().set_active(true);   // B: still to come
    r[3]->object().set_active(false);  // C: still to come
  };
  log.clear();
  world.frame(kFrame);
  world.frame(kFrame);
  std::vector<std::string> walked;
  for (const std::string& hook : log) {
    if (hook.find(".every_frame") != std::string::npos) walked.push_back(hook);
  }
  const std::vector<std::string> expected = {"A.every_frame", "B.every_frame", "D.every_frame",
                                             "A.every_frame", "B.every_frame"};
  EXPECT_EQ(walked, expected);
}

TEST(HookOrder, BuildDefersActivationUntilTheOutermostBuildEnds) {
  std::vector<std::string> log;  // outlives the world, whose end still records hooks
  World world;
  world.begin_build();
  SceneObject& parent = world.create_object("P");
  parent.add_component<Recorder>(log, "P");
  world.begin_build();
  world.create_object("Q", &parent.placement()).add_component<Recorder>(log, "Q");
  world.end_build();
  EXPECT_TRUE(log.empty());
  world.end_build();
  EXPECT_EQ(log,
            (std::vector<std::string>{"P.on_create", "P.on_enable", "Q.on_create", "Q.on_enable"}));
}

TEST(HookOrder, AnOlderObjectSwitchedDuringABuildGetsItsHooksAtTheEnd) {
  std::vector<std::string> log;
  World world;
  SceneObject& kept = world.create_object("kept");
  kept.set_active(false);
  kept.add_component<Recorder>(log, "K");
  world.begin_build();  // e.g. a scene builder that shows a kept object
  kept.set_active(true);
  world.create_object("new").add_component<Recorder>(log, "N");
  world.end_build();
  world.frame(GameTime::kStep);
  EXPECT_EQ(
      log, (std::vector<std::string>{"K.on_create", "K.on_enable", "N.on_create", "N.on_enable",
                                     "K.before_first_frame", "N.before_first_frame", "K.every_step",
                                     "N.every_step", "K.every_frame", "N.every_frame",
                                     "K.after_every_frame", "N.after_every_frame"}));
}

}  // namespace
}  // namespace pa
