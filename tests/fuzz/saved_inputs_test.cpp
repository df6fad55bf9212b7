// Every saved fuzz input, the seeds the fuzzers start from and the inputs that once broke
// something, replayed through its target: each must come back, here and under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace pa::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SavedInputs : public ::testing::TestWithParam<Target> {};

TEST_P(SavedInputs, AllComeBack) {
  const Target& target = GetParam();
  int replayed = 0;
  for (const char* kind : {"corpus", "regressions"}) {
    const fs::path dir = fs::path(PA_FUZZ_DIR) / kind / target.name;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      SCOPED_TRACE(entry.path().string());
      const std::vector<uint8_t> bytes = read(entry.path());
      target.run(Bytes(bytes));
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "no saved input for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, SavedInputs, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pa::fuzz
