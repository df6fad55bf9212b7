// Named messages and errors escaping scripts.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace pa {
namespace {

// Sends messages by name to a scene object's scripts and checks which methods run, with which
// arguments, and what is logged. A script exposes its methods through a static table returned by
// operations(), which ties each name to a member function. The receiving scripts record their
// calls, while LogCapture holds the log records for comparison. The later tests throw from a frame
// hook, a message, a delayed call and a routine, and check that the frame carries on.
class Receiver : public Script {
 public:
  std::vector<std::string> calls;
  void Ping() { calls.push_back("Ping"); }
  void Hitbyenemy(bool left) { calls.push_back(left ? "Hit left" : "Hit right"); }
  void KillEnemy(int points) { calls.push_back("Kill " + std::to_string(points)); }
  // std::to_string prints a float with six decimals, so 0.25f is recorded as "Armour 0.250000".
  void OnArmour(float amount) { calls.push_back("Armour " + std::to_string(amount)); }
  // The view is copied into a string because the record outlives the call.
  void Label(std::string_view text) { calls.push_back("Label " + std::string(text)); }
  void Tint(Color c) { calls.push_back("Tint " + std::to_string(c.g)); }
  const OperationList& operations() const override {
    static const OperationList table = {
        op("Ping", &Receiver::Ping),           op("Hitbyenemy", &Receiver::Hitbyenemy),
        op("KillEnemy", &Receiver::KillEnemy), op("OnArmour", &Receiver::OnArmour),
        op("Label", &Receiver::Label),         op("Tint", &Receiver::Tint)};
    return table;
  }
};

// Shares only Ping with Receiver, so the other messages must pass it by without a log record.
class OtherReceiver : public Script {
 public:
  int pings = 0;
  void Ping() { ++pings; }
  const OperationList& operations() const override {
    static const OperationList table = {op("Ping", &OtherReceiver::Ping)};
    return table;
  }
};

TEST(Messages, ReachEveryScriptOfTheTargetThatHasTheOperation) {
  World world;
  LogCapture log;
  SceneObject& hero = world.create_object("Playermain");
  auto& r = hero.add_component<Receiver>();
  auto& other = hero.add_component<OtherReceiver>();
  world.send_message(hero, "Ping");
  world.send_message(hero, "Hitbyenemy", true);
  world.send_message(hero, "KillEnemy", 1000);
  world.send_message(hero, "OnArmour", 0.25f);
  world.send_message(hero, "Label", "coin=3");
  world.send_message(hero, "Tint", Color{0, 0.5f, 0, 1});
  world.send_message(hero, "Nobody");  // no receiver: no effect, no complaint
  world.send_message(hero, "ping");    // names are case-sensitive
  EXPECT_EQ(r.calls, (std::vector<std::string>{"Ping", "Hit left", "Kill 1000", "Armour 0.250000",
                                               "Label coin=3", "Tint 0.500000"}));
  // Only the exact "Ping" counts; "ping" differs in case and the other names are not in this
  // script's table.
  EXPECT_EQ(other.pings, 1);
  EXPECT_TRUE(log.records().empty());
}

TEST(Messages, AWrongArgumentTypeIsLoggedAndNotCalledButAnIntMayGoToAFloat) {
  World world;
  LogCapture log;
  SceneObject& hero = world.create_object("Playermain");
  auto& r = hero.add_component<Receiver>();
  // A float is not narrowed to the int parameter, and the next two sends fail on a missing and a
  // surplus argument.
  world.send_message(hero, "KillEnemy", 2.5f);
  world.send_message(hero, "Hitbyenemy");
  world.send_message(hero, "Ping", 3);
  EXPECT_TRUE(r.calls.empty());
  EXPECT_EQ(log.count(LogLevel::error, "KillEnemy"), 1);
  EXPECT_EQ(log.count(LogLevel::error, "Hitbyenemy"), 1);
  EXPECT_EQ(log.count(LogLevel::error, "Ping"), 1);
  // The record's module is the class name of the script that refused the message.
  EXPECT_EQ(log.records()[0].module, "Receiver");

  world.send_message(hero, "OnArmour", 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"Armour 2.000000"}));
}

TEST(Messages, ADestroyedScriptReceivesNothing) {
  World world;
  SceneObject& o = world.create_object("o");
  auto& r = o.add_component<OtherReceiver>();
  auto& kept = o.add_component<Receiver>();
  // Destroys one component, not its object; the removal is deferred, so the frame below has to run
  // first.
  world.destroy(r);
  world.frame(0.02f);
  world.send_message(o, "Ping");
  // Only the surviving script is read, since r may refer to freed memory after the frame.
  EXPECT_EQ(kept.calls.size(), 1u);
}

// Throws from every place a script's code runs.
class Thrower : public Script {
 public:
  void every_frame() override { throw std::runtime_error("frame broke"); }
  void Explode() { throw std::runtime_error("message broke"); }
  // An int carries no what() text, so the log can only say "unknown exception".
  void Later() { throw 42; }
  // Throws when the routine is resumed after its wait, not while the caller is still inside
  // Wait().
  Routine Wait() {
    co_await wait_seconds(0.05f);
    throw std::runtime_error("routine broke");
  }
  const OperationList& operations() const override {
    static const OperationList table = {op("Explode", &Thrower::Explode),
                                        op("Later", &Thrower::Later)};
    return table;
  }
};

class Counter : public Script {
 public:
  int frames = 0;
  void every_frame() override { ++frames; }
};

TEST(ScriptErrors, AreLoggedWithScriptAndOperationAndTheFrameGoesOn) {
  World world;
  LogCapture log;
  SceneObject& o = world.create_object("o");
  auto& thrower = o.add_component<Thrower>();
  auto& after = world.create_object("after").add_component<Counter>();
  // 0.01 s is shorter than one frame of 1/60 s, and the routine's 0.05 s also fits into the five
  // frames run below (about 0.083 s).
  thrower.call_later("Later", 0.01f);
  thrower.Wait();
  world.send_message(o, "Explode");
  for (int i = 0; i < 5; ++i) world.frame(1.0f / 60);

  EXPECT_EQ(after.frames, 5) << "scripts after the thrower still run, every frame";
  // Counts the error records from Thrower whose text contains the given fragment.
  auto logged = [&](std::string_view operation) {
    int n = 0;
    for (const LogRecord& r : log.records())
      n += r.level == LogLevel::error && r.module == "Thrower" &&
           r.text.find(operation) != std::string::npos;
    return n;
  };
  // One record per frame shows that a script that throws is still called in the next frame.
  EXPECT_EQ(logged("every_frame: frame broke"), 5);
  EXPECT_EQ(logged("Explode: message broke"), 1);
  EXPECT_EQ(logged("Later: unknown exception"), 1);
  EXPECT_EQ(logged("routine broke"), 1);
}

}  // namespace
}  // namespace pa
