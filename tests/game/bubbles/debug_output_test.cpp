// Debug-output wrappers: placeholder filling and the assert's log line and pause.
#include <gtest/gtest.h>

#include "support/app_world.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/bubbles/D.h"

namespace pa {
namespace {

// A placeholder may be used more than once. An index beyond the arguments, a name, empty braces
// and a lone brace all stay in the text as they are.
TEST(DebugOutput, FormatFillsNumberedPlaceholdersOnly) {
  EXPECT_EQ(D::Format("{0} and {1}, {0}", {"a", "b"}), "a and b, a");
  EXPECT_EQ(D::Format("{2} {x} {} {", {"a"}), "{2} {x} {} {");
}

TEST(DebugOutput, LogDropsWarnAndErrorWrite) {
  LogCapture log;
  D::log("quiet {0}", {"x"});
  D::warn("row {0}", {"3"});
  D::error("cell {0},{1}", {"1", "2"});
  // Only the warning and the error are recorded; the plain log call leaves nothing.
  EXPECT_EQ(log.records().size(), 2u);
  EXPECT_EQ(log.count(LogLevel::warning, "row 3"), 1);
  EXPECT_EQ(log.count(LogLevel::error, "cell 1,2"), 1);
}

// The parentheses around the name keep a standard assert macro from expanding. A failure with only
// a message lets time run on, while the bare form sets the time scale to 0.
TEST(DebugOutput, AFailedAssertLogsAndMayStopTime) {
  std::unique_ptr<World> world = app_world();
  LogCapture log;
  (D::assert)(true, "fine", true);
  (D::assert)(false, "no pause");
  EXPECT_EQ(world->time().time_scale(), 1);
  (D::assert)(false);
  EXPECT_EQ(world->time().time_scale(), 0);
  EXPECT_EQ(log.count(LogLevel::error, "assert failed! no pause"), 1);
  // The count goes by contained text, so this matches both failures, including the one with a
  // message.
  EXPECT_EQ(log.count(LogLevel::error, "assert failed! "), 2);
}

}  // namespace
}  // namespace pa
