// The level file: line ends, level boundaries, cleaning, separators and malformed lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/app_world.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/static_state.h"
#include "engine/scene/world.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/Levels.h"
#include "game/bubbles/Misc.h"
#include "game/bubbles/level_file.h"

namespace pa {
namespace {

// Ten level lines whose first cell names the level, then a separator.
std::string level_text(char id, const std::string& end = "\n", bool separator = true) {
  std::string s;
  s += std::string(1, id) + "1-2" + end;
  for (int i = 1; i < 10; ++i) s += "--" + end;
  if (separator) s += "title " + std::string(1, id) + end;
  return s;
}

class LevelFile : public testing::Test {
 protected:
  // The world is a member and so is built before SetUp runs; the statics are reset after that and
  // before the test body creates any Levels.
  void SetUp() override { static_state::reset_all(); }

  // Each call adds another Levels object to the same world, so a test can hold several parsed
  // texts side by side. The text has to be set before Load.
  Levels& parse(const std::string& text) {
    Levels& levels = world.create_object("Levels").add_component<Levels>();
    levels.data = text;
    levels.Load();
    return levels;
  }
  std::u16string row(Levels& levels, int number, int r) {
    const LevelData* level = levels.GetLevel(number);
    // A missing level gives a text that no eight-cell row can equal, so the comparison fails
    // instead of a null pointer being read.
    if (!level) return u"(none)";
    const auto& cells = level->data[static_cast<size_t>(r)];
    return std::u16string(cells.begin(), cells.end());
  }

  std::unique_ptr<World> app = app_world();
  // Bound to *app, so app must stay declared first: members are initialised in declaration order.
  World& world = *app;
};

TEST_F(LevelFile, TwoLevelsWithOrWithoutTheLastSeparator) {
  EXPECT_EQ(parse(level_text('0') + level_text('1')).Count(), 2);
  // Ten rows are enough to complete the second level when the text ends without a separator.
  EXPECT_EQ(parse(level_text('0') + level_text('1', "\n", false)).Count(), 2);
}

TEST_F(LevelFile, FifteenLinesGiveOneLevelAndDropThePartialOne) {
  std::string text = level_text('0');
  // Ten rows and a separator use 11 lines; these four make 15 and begin a second level that never
  // reaches ten rows.
  for (int i = 0; i < 4; ++i) text += "0000\n";
  Levels& levels = parse(text);
  EXPECT_EQ(levels.Count(), 1);
  EXPECT_EQ(levels.GetLevel(levels.Count()), nullptr);
}

TEST_F(LevelFile, AnEmptyLastLineStartsALevelThatIsDropped) {
  EXPECT_EQ(parse(level_text('0') + "\n").Count(), 1);
}

TEST_F(LevelFile, LineEndsParseAlike) {
  Levels& lf = parse(level_text('0') + level_text('1'));
  Levels& crlf = parse(level_text('0', "\r\n") + level_text('1', "\r\n"));
  Levels& cr = parse(level_text('0', "\r") + level_text('1', "\r"));
  ASSERT_EQ(crlf.Count(), 2);
  ASSERT_EQ(cr.Count(), 2);
  for (int n = 0; n < 2; ++n) {
    for (int r = 0; r < G::rows; ++r) {
      EXPECT_EQ(row(crlf, n, r), row(lf, n, r));
      EXPECT_EQ(row(cr, n, r), row(lf, n, r));
    }
  }
  // The comparisons above would also hold if all three texts were misread alike, so one row is
  // pinned to its value: "11-2" filled up to eight cells with '-'.
  EXPECT_EQ(row(lf, 1, 0), u"11-2----");
}

TEST_F(LevelFile, CleaningTrimsAndDropsInnerSpacesOnly) {
  std::string text = "  0 1 2 - 3  \n\t5\t6 \n\n";
  // The text already has three rows, the last of them empty, so seven more complete the ten.
  for (int i = 3; i < 10; ++i) text += "-\n";
  Levels& levels = parse(text + "Any text: a title\n");
  ASSERT_EQ(levels.Count(), 1);
  EXPECT_EQ(row(levels, 0, 0), u"012-3---");
  EXPECT_EQ(row(levels, 0, 1), u"5\t6-----");  // a tab inside stays a cell
  EXPECT_EQ(row(levels, 0, 2), u"--------");
  for (int r = 10; r < G::rows; ++r) EXPECT_EQ(row(levels, 0, r), u"--------");
}

TEST_F(LevelFile, ALineTooLongSkipsItsLevelAndKeepsTheOthers) {
  LogCapture log;
  std::string bad = level_text('1');
  // Searching from 5 skips "11-2\n" and finds the second row; its replacement has nine characters,
  // one more than a row holds.
  bad.replace(bad.find("--\n", 5), 3, "012345670\n");  // line 2 of the second level
  Levels& levels = parse(level_text('0') + bad + level_text('2'));
  ASSERT_EQ(levels.Count(), 2);
  EXPECT_EQ(row(levels, 0, 0)[0], u'0');
  // The skipped level leaves no gap in the numbering: the third level of the text becomes number
  // 1.
  EXPECT_EQ(row(levels, 1, 0)[0], u'2');
  EXPECT_EQ(log.count(LogLevel::error, "line 13"), 1);
}

TEST_F(LevelFile, MultiByteCharactersFillOneCellEach) {
  std::string text =
      "\xEF\xBB\xBF"
      "\xE2\x97\x8F"
      "0\n";  // byte-order mark, then a bullet
  for (int i = 1; i < 10; ++i) text += "\n";
  Levels& levels = parse(text);
  ASSERT_EQ(levels.Count(), 1);
  EXPECT_EQ(row(levels, 0, 0), u"\u25CF0------");
}

// A file that gives no board to shoot at is reported once, and the packed levels are played.
TEST_F(LevelFile, AFileWithNoBubbleAtAllFallsBackToThePackedLevels) {
  const int packed = [&] {
    LogCapture quiet;
    return parse(std::string(*resources::find_packed("leveldata"))).Count();
  }();
  ASSERT_GE(packed, 30);
  struct Case {
    std::string text;
    const char* warning;
  };
  const std::string blank(std::string(*resources::find_packed("leveldata")).size(), '\n');
  for (const Case& c : {Case{"",
                             "leveldata holds no complete level; the packed level file is "
                             "played instead"},
                        Case{blank,
                             "none of the 296 levels of leveldata holds a bubble; the "
                             "packed level file is played instead"},
                        Case{std::string(kMaxLevelFileBytes + 1, '0'),
                             "leveldata holds 1048577 bytes, more than the 1 MiB a level file "
                             "may hold; the packed level file is played instead"}}) {
    LogCapture log;
    Levels& levels = parse(c.text);
    EXPECT_EQ(levels.Count(), packed) << c.warning;
    EXPECT_EQ(log.count(LogLevel::warning, c.warning), 1) << c.warning;
    EXPECT_EQ(log.count(LogLevel::warning), 1) << "one line says it all: " << c.warning;
  }
}

// What the parse keeps as it is but a designer needs told, each with the line it is on.
TEST_F(LevelFile, SuspectTextIsReportedWithItsLine) {
  std::string empty_level;
  for (int i = 0; i < 10; ++i) empty_level += "--\n";
  std::string not_utf8 = level_text('1');
  not_utf8.replace(not_utf8.find("--\n"), 2, "0\xff\xfe");  // line 24: three cells
  std::string text = level_text('0') + empty_level + "empty\n" + not_utf8 + "0000\n00";
  LogCapture log;
  Levels& levels = parse(text);
  ASSERT_EQ(levels.Count(), 3) << "the empty level and the bytes are kept as the format says";
  EXPECT_EQ(row(levels, 2, 1), u"0\uFFFD\uFFFD-----");
  for (const char* line : {"leveldata lines 12-21: a level with no bubble",
                           "leveldata line 24: holds bytes that are not UTF-8",
                           "leveldata ends within a level: lines 34-35 are dropped",
                           "leveldata line 35 has no line end: the file may have been cut short"}) {
    EXPECT_EQ(log.count(LogLevel::warning, line), 1) << line;
  }
  EXPECT_EQ(log.count(LogLevel::warning), 4);
}

// The packed file cut after its first level and the start of its separator keeps that level
// and says the file may have been cut; cut after its first line, it keeps nothing and falls back.
TEST_F(LevelFile, ACutFileIsReported) {
  const std::string packed(*resources::find_packed("leveldata"));
  {
    LogCapture log;
    EXPECT_EQ(parse(packed.substr(0, 100)).Count(), 1);
    EXPECT_EQ(log.count(LogLevel::warning, "line 11 has no line end"), 1);
  }
  LogCapture log;
  EXPECT_GE(parse(packed.substr(0, 9)).Count(), 30);
  EXPECT_EQ(log.count(LogLevel::warning, "leveldata ends within a level: line 1 is dropped"), 1);
}

// Many lines of one kind: a few are named, the rest counted.
TEST_F(LevelFile, ManyReportsOfOneKindAreCounted) {
  std::string text = level_text('0');
  for (int level = 0; level < 8; ++level) {
    for (int i = 0; i < 10; ++i) text += "\n";
    text += "empty\n";
  }
  LogCapture log;
  EXPECT_EQ(parse(text).Count(), 9);
  EXPECT_EQ(log.count(LogLevel::warning, "a level with no bubble"), 6);
  EXPECT_EQ(
      log.count(LogLevel::warning, "leveldata: 3 more like the above: a level with no bubble"), 1);
}

TEST_F(LevelFile, TheResourceIsFetchedByNameWhenNoTextIsSet) {
  resources::set_override("leveldata", level_text('3') + level_text('4'));
  Levels& levels = world.create_object("Levels").add_component<Levels>();
  // Load is not called in this test, so asking for a row has to work without it.
  EXPECT_EQ(row(levels, 1, 0), u"41-2----");
  EXPECT_EQ(levels.Count(), 2);
  resources::remove_override("leveldata");
}

// Authoring mistakes the format allows but play would show: an eighth bubble on an odd row sits
// on the wall, a bubble not hanging from the top row drops at the first parking, and an "other"
// character before any colour has no colour to draw from.
TEST_F(LevelFile, ThePackedLevelsAreWellFormed) {
  LogCapture log;
  Levels& levels = world.create_object("Levels").add_component<Levels>();
  levels.Load();
  EXPECT_GE(levels.Count(), 30);
  EXPECT_EQ(log.count(LogLevel::error), 0);
  std::set<char16_t> colours;
  for (int n = 0; n < levels.Count(); ++n) {
    const auto& data = levels.GetLevel(n)->data;
    // Indexes without a range check, so the cell passed must lie inside the grid.
    auto at = [&](Index i) { return data[static_cast<size_t>(i.row)][static_cast<size_t>(i.col)]; };
    std::vector<Index> queue;
    // Both the visited set and the result: insert reports true only for a new cell, so no cell is
    // queued twice.
    std::set<std::pair<int, int>> linked;
    bool colour_seen = false;
    for (int r = 0; r < G::rows; ++r) {
      for (int c = 0; c < G::cols; ++c) {
        const char16_t ch = at({r, c});
        if (ch == u'-') continue;
        if (Bubble::CharToType(ch) != Bubble::Type::None) colours.insert(ch);
        // Cells are read row by row from the left. A level opening with "x0x" would fail at the
        // first x, while the second passes because the 0 came before it.
        EXPECT_TRUE(colour_seen || Bubble::CharToType(ch) != Bubble::Type::None) << "level " << n;
        colour_seen = true;
        if (r == 0 && linked.insert({r, c}).second) queue.push_back({r, c});
      }
    }
    for (int r = 1; r < G::rowsInData; r += 2) EXPECT_EQ(data[static_cast<size_t>(r)][7], u'-');
    // An index is used because push_back may reallocate the queue and invalidate iterators; the
    // size is read again on each pass, so cells added on the way are visited too.
    for (size_t head = 0; head < queue.size(); ++head) {
      for (Index nb : Misc::GetNeighbours(queue[head])) {
        // Cells off the grid have to be dropped before at reads them.
        if (nb.row < 0 || nb.row >= G::rows || nb.col < 0 || nb.col >= G::cols) continue;
        if (at(nb) != u'-' && linked.insert({nb.row, nb.col}).second) queue.push_back(nb);
      }
    }
    int bubbles = 0;
    for (const auto& row : data)
      bubbles += static_cast<int>(
          std::count_if(row.begin(), row.end(), [](char16_t ch) { return ch != u'-'; }));
    // The linked set holds only filled cells, so equal counts mean that each bubble can be reached
    // from the top row.
    EXPECT_EQ(static_cast<int>(linked.size()), bubbles) << "level " << n << " has loose bubbles";
  }
  EXPECT_EQ(colours.size(), 8u);
}

}  // namespace
}  // namespace pa
