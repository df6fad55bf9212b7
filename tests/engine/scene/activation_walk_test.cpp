// Showing an object walks its children while their hooks run; hooks that move or hide objects
// during that walk leave every object in the state its parents give it.
#include <gtest/gtest.h>

#include "recorder.h"

namespace pa {
namespace {

using testing::Recorder;

// Runs an action when enabled, after recording it.
class EnableAction : public Recorder {
 public:
  EnableAction(std::vector<std::string>& out, std::string label, std::function<void()> action)
      : Recorder(out, std::move(label)), action_(std::move(action)) {}
  void on_enable() override {
    Recorder::on_enable();
    if (action_) std::exchange(action_, nullptr)();
  }

 private:
  std::function<void()> action_;
};

struct Family {
  std::vector<std::string> log;
  World world;
  SceneObject& parent = world.create_object("P");
  SceneObject& elsewhere = world.create_object("E");
  SceneObject* kids[3] = {};

  /// P (hidden) with children A, B, C; `first` runs when A is enabled.
  explicit Family(std::function<void(Family&)> first) {
    parent.set_active(false);
    elsewhere.set_active(false);
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
      kids[i] = &world.create_object(names[i], &parent.placement());
      if (i == 0) {
        kids[i]->add_component<EnableAction>(log, names[i], [this, first] { first(*this); });
      } else {
        kids[i]->add_component<Recorder>(log, names[i]);
      }
    }
    parent.set_active(true);
  }
};

TEST(ActivationWalk, AChildMovedUnderAHiddenObjectDuringTheWalkStaysHidden) {
  Family f([](Family& f) { f.kids[2]->placement().set_parent(&f.elsewhere.placement()); });
  EXPECT_FALSE(f.kids[2]->active_in_hierarchy());
  EXPECT_TRUE(f.kids[1]->active_in_hierarchy());
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"A.on_create", "A.on_enable", "B.on_create", "B.on_enable"}));
  f.elsewhere.set_active(true);  // its new parent shows it
  EXPECT_TRUE(f.kids[2]->active_in_hierarchy());
}

TEST(ActivationWalk, AParentHiddenByAChildsHookDoesNotShowTheRestOfItsChildren) {
  Family f([](Family& f) { f.parent.set_active(false); });
  for (SceneObject* k : f.kids) EXPECT_FALSE(k->active_in_hierarchy()) << k->name();
  EXPECT_EQ(f.log, (std::vector<std::string>{"A.on_create", "A.on_enable", "A.on_disable"}));
  f.parent.set_active(true);  // and a later show reaches all of them
  for (SceneObject* k : f.kids) EXPECT_TRUE(k->active_in_hierarchy()) << k->name();
}

TEST(ActivationWalk, AChildAddedDuringTheWalkIsShownOnce) {
  Family f([](Family& f) {
    f.world.create_object("D", &f.parent.placement()).add_component<Recorder>(f.log, "D");
  });
  EXPECT_EQ(f.log,
            (std::vector<std::string>{"A.on_create", "A.on_enable", "D.on_create", "D.on_enable",
                                      "B.on_create", "B.on_enable", "C.on_create", "C.on_enable"}));
}

}  // namespace
}  // namespace pa
