/*
 * Feeds script text to the parser and checks both outcomes: a malformed line is refused with its
 * number and a reason, and a good script becomes a list of commands. The refusals run as one
 * parameterised test over a table of bad lines. The accepted script is written out of order on
 * purpose, so its checks depend on the parser sorting by frame. A last test covers loading from a
 * path rather than from a string.
 */
#include "platform/app/input_script.h"

#include <gtest/gtest.h>

#include <cctype>

#include "support/temp_dir.h"

namespace pa {
namespace {

struct BadLine {
  const char* text;
  const char* reason;
};

class InputScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrors, NamesTheLineAndRunsNothing) {
  InputScript script;
  std::string error;
  std::string text = std::string("# ok first\nat 0 tilt 0 -1 0\n") + GetParam().text + "\n";
  EXPECT_FALSE(script.parse(text, error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
  EXPECT_TRUE(script.commands().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrors,
    ::testing::Values(
        BadLine{"touch 0 began 1 2", "at FRAME"}, BadLine{"at -1 pause", "frame must be"},
        BadLine{"at x pause", "frame must be"},
        BadLine{"at 1000000000001 pause", "from 0 to 1000000000000"},
        BadLine{"at 99999999999999999999 pause", "from 0 to 1000000000000"},
        BadLine{"at 3 touch 0 wiggle 1 2", "unknown touch phase"},
        BadLine{"at 3 touch 0 began 1", "expected: at F touch"},
        BadLine{"at 3 touch 0 began 1 y", "numbers"}, BadLine{"at 3 key down Space", "unknown key"},
        BadLine{"at 3 key press Left", "down or up"}, BadLine{"at 3 tilt 1 2", "tilt"},
        BadLine{"at 3 slider Vol loud", "number"},
        BadLine{"at 3 send Obj Op int 1.5", "whole number"},
        BadLine{"at 3 send Obj Op colour red", "argument type"},
        BadLine{"at 3 send Obj", "send OBJECTNAME"},
        BadLine{"at 3 pause now", "expected: at F pause"}, BadLine{"at 3 jump", "unknown command"}),
    [](const ::testing::TestParamInfo<BadLine>& info) {
      // Test names may hold only letters, digits and underscores, so all else is dropped: "at 3
      // jump" at index 16 becomes "at3jump_16". The index keeps names unique when two texts shrink
      // to the same letters. The cast matters because isalnum is undefined for negative char
      // values.
      std::string name;
      for (char c : std::string(info.param.text)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name + "_" + std::to_string(info.index);
    });

TEST(InputScript, ParsesEveryCommandInFrameOrder) {
  InputScript script;
  std::string error;
  // The text mixes CRLF and LF endings, a trailing comment, a blank line and a last line with no
  // newline; none of these may cause an error or an extra command.
  ASSERT_TRUE(
      script.parse("at 5 dump late\r\n"
                   "at 1 touch 2 moved 10.5 20   # comment\n"
                   "\n"
                   "at 1 key down Escape\n"
                   "at 2 send Hero Hitbyenemy bool true\n"
                   "at 2 send Hero OnGift int 2000\n"
                   "at 3 click Playb\n"
                   "at 3 slider Volume 0.25\n"
                   "at 4 pause\n"
                   "at 4 resume\n"
                   "at 4 load varnak1",
                   error))
      << error;
  const auto& c = script.commands();
  // Eleven lines, one of them blank, give ten commands. This is an ASSERT because the checks below
  // index up to c[9].
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0].type, ScriptCommand::Type::touch);  // frame 1 before frame 5, order kept
  EXPECT_EQ(c[0].touch_id, 2);
  EXPECT_EQ(c[0].phase, TouchPhase::moved);
  EXPECT_FLOAT_EQ(c[0].vec.x, 10.5f);
  EXPECT_EQ(c[1].type, ScriptCommand::Type::key);
  EXPECT_TRUE(c[2].arg_bool);
  EXPECT_EQ(c[3].arg_int, 2000);
  EXPECT_EQ(c[4].name, "Playb");
  EXPECT_FLOAT_EQ(c[5].number, 0.25f);
  EXPECT_EQ(c[8].name, "varnak1");
  EXPECT_EQ(c[9].type, ScriptCommand::Type::dump);
  EXPECT_EQ(c[9].name, "late");
  // The highest frame, although its command was written first.
  EXPECT_EQ(script.last_frame(), 5);
}

TEST(InputScript, AFolderIsNoScript) {
  pa::testing::TempDir dir;
  InputScript script;
  std::string error;
  EXPECT_FALSE(script.load_file(dir.path().string(), error));
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace pa
