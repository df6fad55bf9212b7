// Log records reach the sink and the listeners whole, also when a line is written from inside
// a sink or a listener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pa {
namespace {

struct Seen {
  std::string module, text;
  bool operator==(const Seen&) const = default;
};

TEST(Log, ALineWrittenFromInsideTheSinkLeavesTheOuterRecordWhole) {
  std::vector<Seen> sink, listened;
  log::set_sink([&](const LogRecord& r) {
    if (r.text.starts_with("outer")) log::warning("inner module", "inner");
    sink.push_back({r.module, r.text});
  });
  int id = log::add_listener([&](const LogRecord& r) { listened.push_back({r.module, r.text}); });
  log::info("a module with a long name", "outer line, longer than any small-string buffer");
  log::info("m", "short");  // after the long line: nothing of it shows through
  log::remove_listener(id);
  log::set_sink({});
  const std::vector<Seen> expected = {
      {"inner module", "inner"},
      {"a module with a long name", "outer line, longer than any small-string buffer"},
      {"m", "short"}};
  EXPECT_EQ(sink, expected);
  EXPECT_EQ(listened, expected);
}

TEST(Log, QuotedShowsAShortPieceOfALongWordAndSplitsNoCharacter) {
  const std::string forty(log::kQuotedMax, 'a');
  EXPECT_EQ(log::quoted("Playbut"), "\"Playbut\"");
  EXPECT_EQ(log::quoted(forty), "\"" + forty + "\"");
  EXPECT_EQ(log::quoted(forty + "b"), "\"" + forty + "...\"");
  // "é" is two bytes, the second one the 41st: it goes whole.
  const std::string accented = std::string(log::kQuotedMax - 1, 'a') + "\xC3\xA9tail";
  EXPECT_EQ(log::quoted(accented), "\"" + std::string(log::kQuotedMax - 1, 'a') + "...\"");
}

}  // namespace
}  // namespace pa
