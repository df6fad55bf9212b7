// What a run is pointed at from the command line: a pipe, a device or a folder as the input
// script, dump or log is refused before the run starts (a pipe would block it for good, a
// device never end), as is an input script past its bound, before it is read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/temp_dir.h"

#include "platform/app/run_files.h"
#include "platform/headless/headless_driver.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

struct BadPath {
  const char* option;  // which path is bad
  const char* path;    // "fifo" and "folder" are made in the scratch folder
  const char* says;
};

class RunFiles : public ::testing::TestWithParam<BadPath> {
 protected:
  pa::testing::TempDir dir_;
};

TEST_P(RunFiles, AreRefusedBeforeTheRunStarts) {
  const BadPath& c = GetParam();
  std::string bad = c.path;
  if (bad == "fifo") {
    bad = (dir_ / "fifo").string();
    ASSERT_EQ(mkfifo(bad.c_str(), 0600), 0);
  } else if (bad == "folder") {
    bad = dir_.path().string();
  }
  std::ofstream(dir_ / "in.txt") << "at 0 pause\n";
  RunOptions o;
  o.headless = true;
  o.scene = "demo";
  o.frames = 2;
  o.input_file = (dir_ / "in.txt").string();
  o.dump_file = (dir_ / "out.json").string();
  const std::string option = c.option;
  (option == "--input" ? o.input_file : option == "--dump" ? o.dump_file : o.log_file) = bad;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(run_headless(o), 2);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(c.says), std::string::npos) << option << " " << bad << ": " << err;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RunFiles,
    ::testing::Values(BadPath{"--input", "fifo", "input script \""},
                      BadPath{"--input", "fifo", "is a named pipe, not a file"},
                      BadPath{"--input", "/dev/zero", "is a device, not a file"},
                      BadPath{"--input", "folder", "is a folder, not a file"},
                      BadPath{"--input", "no-such-file", "cannot read input script"},
                      BadPath{"--dump", "fifo", "the dump file \""},
                      BadPath{"--dump", "fifo", "is a named pipe, not a file"},
                      BadPath{"--dump", "/dev/null", "is a device, not a file"},
                      BadPath{"--dump", "folder", "is a folder, not a file"},
                      BadPath{"--log", "fifo", "the log file \""},
                      BadPath{"--log", "fifo", "is a named pipe, not a file"},
                      BadPath{"--log", "/dev/full", "is a device, not a file"},
                      BadPath{"--log", "no/such/folder/run.log", "cannot write the log file"}));

// A reader on the pipe changes nothing: it is still no file to write a dump into.
TEST(RunFiles, APipeWithAReaderIsRefusedToo) {
  pa::testing::TempDir dir;
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::string error;
  EXPECT_EQ(RunOutputFile::open(fifo, "the dump file", error), nullptr);
  EXPECT_NE(error.find("is a named pipe"), std::string::npos) << error;
  ::close(reader);
}

TEST(RunFiles, AnInputScriptPastItsBoundIsRefusedUnread) {
  pa::testing::TempDir dir;
  const fs::path big = dir / "big.txt";
  std::ofstream(big) << "at 0 pause\n";
  fs::resize_file(big, kMaxInputScriptBytes + 1);  // sparse: nothing of it is on the disk
  std::string error;
  EXPECT_FALSE(read_run_file(big.string(), "input script", kMaxInputScriptBytes, error));
  EXPECT_NE(error.find("holds 16777217 bytes, more than the 16 MiB it may hold"), std::string::npos)
      << error;

  fs::resize_file(big, 11);
  auto text = read_run_file(big.string(), "input script", kMaxInputScriptBytes, error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(*text, "at 0 pause\n");
}

// A dump file kept from an earlier, longer run holds only this run's dumps.
TEST(RunFiles, AnOutputFileStartsEmpty) {
  pa::testing::TempDir dir;
  const fs::path file = dir / "out.json";
  std::ofstream(file) << std::string(1000, 'x');
  std::string error;
  auto out = RunOutputFile::open(file.string(), "the dump file", error);
  ASSERT_NE(out, nullptr) << error;
  EXPECT_TRUE(out->write("[]\n"));
  out.reset();
  EXPECT_EQ(fs::file_size(file), 3u);
}

}  // namespace
}  // namespace pa
