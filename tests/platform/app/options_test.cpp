// The command line: 64-bit frame counts, values out of range refused with a line that says
// the limit, and bad words quoted only in part.
#include "platform/app/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/input_script.h"
#include "platform/app/run_setup.h"

namespace pa {
namespace {

// 3,000,000,000 is above 2,147,483,647, the largest 32-bit signed value. The second form reaches
// the same count by multiplying: 100,000,000 seconds at 30 frames per second.
TEST(Options, FrameCountsPastTwoBillionAreCountedInSixtyFourBits) {
  ParsedOptions p = parse_options({"--frames", "3000000000"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.frame_limit(), 3'000'000'000);
  p = parse_options({"--seconds", "100000000", "--fps", "30"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.frame_limit(), 3'000'000'000);

  InputScript script;
  std::string error;
  ASSERT_TRUE(script.parse("at 2147483647 pause\n", error)) << error;
  // With no limit in the options the count comes from the script: frames start at 0, so reaching
  // frame 2147483647 takes one more than that, and 60 further frames follow. The int64_t on the
  // first operand keeps the sum here from overflowing int.
  EXPECT_EQ(scripted_frame_count(RunOptions{}, script), int64_t{2147483647} + 1 + 60);
}

TEST(Options, OutOfRangeValuesAreRefusedWithTheLimit) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--seconds", "1e300"}, "longer than the longest run (1000000000000 frames)"},
      {{"--fps", "1000", "--seconds", "1e10"}, "longer than the longest run"},
      {{"--frames", "1000000000001"}, "from 0 to 1000000000000"},
      {{"--frames", "99999999999999999999"}, "from 0 to 1000000000000"},
      {{"--screen", "16384x16384"}, "at most 7680x4320 (either way up)"},
      {{"--screen", "7681x100"}, "at most 7680x4320"},
      {{"--screen", "5000x5000"}, "at most 7680x4320"},
      {{"--screen", "99999999999x2"}, "at most 7680x4320"},
      {{"--frame-budget", "0.5"}, "milliseconds from 1 to 1000"},
  };
  for (const Case& c : cases) {
    ParsedOptions p = parse_options(c.args);
    EXPECT_NE(p.error.find(c.says), std::string::npos)
        << c.args[0] << " " << c.args[1] << ": " << p.error;
  }
  EXPECT_EQ(parse_options({"--screen", "4320x7680"}).error, "") << "an 8K screen upright fits";
}

TEST(Options, TheSceneResolutionAdaptsUnlessPinnedByTheCommandLineOrTheEnvironment) {
  unsetenv(kRenderScaleVariable);
  EXPECT_EQ(parse_options({}).options.render_scale, 0);
  EXPECT_EQ(parse_options({"--render-scale", "auto"}).options.render_scale, 0);
  EXPECT_FLOAT_EQ(parse_options({"--render-scale", "0.5"}).options.render_scale, 0.5f);
  for (const char* bad : {"0.2", "1.5", "0", "half"}) {
    EXPECT_NE(parse_options({"--render-scale", bad}).error.find("auto or a number from 0.25 to 1"),
              std::string::npos)
        << bad;
  }
  setenv(kRenderScaleVariable, "0.75", 1);
  EXPECT_FLOAT_EQ(parse_options({}).options.render_scale, 0.75f);
  EXPECT_EQ(parse_options({"--render-scale", "auto"}).options.render_scale, 0) << "the option wins";
  setenv(kRenderScaleVariable, "lots", 1);
  EXPECT_NE(parse_options({}).error.find("$POCKET_ARCADE_RENDER_SCALE"), std::string::npos);
  unsetenv(kRenderScaleVariable);
}

TEST(Options, ARunStartsInOnePlace) {
  EXPECT_EQ(parse_options({"--level-file", "my.json"}).options.level_file, "my.json");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--scene", "hub", "--level", "2"},
        std::vector<std::string>{"--level", "2", "--level-file", "my.json"},
        std::vector<std::string>{"--level-file", "my.json", "--scene", "hub"}}) {
    EXPECT_EQ(parse_options(args).error,
              "--scene, --level and --level-file each say where to start: give one")
        << args[0] << " " << args[2];
  }
  EXPECT_EQ(parse_options({"--level-file", ""}).error,
            "--level-file needs the path of a level file");
  EXPECT_EQ(parse_options({"--level-file"}).error, "\"--level-file\" needs a value");
}

// A headless run draws nothing: with --screenshot it would end well and leave no picture.
TEST(Options, AHeadlessRunCannotTakeAScreenshot) {
  ParsedOptions p = parse_options({"--headless", "--scene", "hub", "--screenshot", "x.png"});
  EXPECT_NE(p.error.find("--screenshot draws the frames, which a --headless run does not"),
            std::string::npos)
      << p.error;
  EXPECT_EQ(parse_options({"--scene", "hub", "--screenshot", "x.png"}).error, "");
}

TEST(Options, ABadWordIsQuotedOnlyInPart) {
  // 1 << 20 is 1,048,576 characters. The three argument lists put the long word in a number with a
  // bad ending, in a word standing alone and in a screen size, so each of those messages has to
  // shorten it.
  const std::string huge(1 << 20, '7');
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--seed", huge + "x"}, {huge}, {"--screen", huge}}) {
    ParsedOptions p = parse_options(args);
    ASSERT_NE(p.error, "");
    EXPECT_LT(p.error.size(), 200u) << p.error.substr(0, 200);
    // Ten sevens right after the quote show that the start of the word is still there, so
    // shortening may not drop the word entirely.
    EXPECT_NE(p.error.find("\"7777777777"), std::string::npos) << p.error;
  }
  InputScript script;
  std::string error;
  // The script parser's messages keep to the same bound.
  EXPECT_FALSE(script.parse("at 1 key down " + huge + "\n", error));
  EXPECT_LT(error.size(), 200u);
}

}  // namespace
}  // namespace pa
