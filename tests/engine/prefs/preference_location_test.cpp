/*
 * Runs data_directory over a table in which the sources drop out one after another, to show which
 * one wins, and checks the file name that preference_file appends.
 */
#include "engine/prefs/preference_location.h"

#include <gtest/gtest.h>

namespace pa {
namespace {

// `sources` lists the option, the own variable, the XDG directory and the home directory, in order
// of precedence.
struct LocationCase {
  const char* name;
  DataDirSources sources;
  const char* expected;
};

class DataDirectory : public ::testing::TestWithParam<LocationCase> {};

TEST_P(DataDirectory, FollowsThePrecedenceOfTheSources) {
  EXPECT_EQ(data_directory(GetParam().sources), std::filesystem::path(GetParam().expected));
}

// The first two sources are used as they are, the others get subdirectories appended. With no
// source the path is empty.
INSTANTIATE_TEST_SUITE_P(
    Rules, DataDirectory,
    ::testing::Values(
        LocationCase{"option_first", {"/opt/d", "/env/d", "/xdg", "/home/p"}, "/opt/d"},
        LocationCase{"then_own_variable", {"", "/env/d", "/xdg", "/home/p"}, "/env/d"},
        LocationCase{"then_xdg", {"", "", "/xdg", "/home/p"}, "/xdg/pocket-arcade"},
        LocationCase{"relative_xdg_ignored",
                     {"", "", "rel", "/home/p"},
                     "/home/p/.local/share/pocket-arcade"},
        LocationCase{"then_home", {"", "", "", "/home/p"}, "/home/p/.local/share/pocket-arcade"},
        LocationCase{"nothing_known", {"", "", "", ""}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceFile, IsPrefsSqliteInTheDataDirectory) {
  EXPECT_EQ(preference_file("/tmp/run1"), std::filesystem::path("/tmp/run1/prefs.sqlite"));
}

}  // namespace
}  // namespace pa
