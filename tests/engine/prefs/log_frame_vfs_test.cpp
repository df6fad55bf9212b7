// The layer that joins each log frame into one write: a header is only ever held back when its
// page is next, so the file always holds what SQLite wrote once the page lands or the file is
// used any other way; a kill in between loses only a frame that was never committed.
#include "engine/prefs/sqlite/log_frame_vfs.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pa {
namespace {

using testing::TempDir;

constexpr int kPage = 512;

std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A log file opened through the layer, and what SQLite has written to it so far.
class LayeredLog {
 public:
  // `path` is the database's name with "-wal": the file system gives the log the database's
  // permissions, so the database must be there.
  explicit LayeredLog(const std::filesystem::path& path) : path_(path.string() + "-wal") {
    std::ofstream database(path);
    vfs_ = sqlite3_vfs_find(log_frame_vfs());
    file_ = static_cast<sqlite3_file*>(sqlite3_malloc(vfs_->szOsFile));
    int out = 0;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_WAL;
    rc_ = vfs_->xOpen(vfs_, path_.c_str(), file_, flags, &out);
  }
  ~LayeredLog() {
    if (file_->pMethods) file_->pMethods->xClose(file_);
    sqlite3_free(file_);
  }
  bool opened() const { return rc_ == SQLITE_OK; }
  int write(sqlite3_int64 offset, int amount, char fill) {
    std::string bytes(static_cast<size_t>(amount), fill);
    if (written_.size() < static_cast<size_t>(offset + amount))
      written_.resize(static_cast<size_t>(offset + amount), '\0');
    written_.replace(static_cast<size_t>(offset), bytes.size(), bytes);
    return file_->pMethods->xWrite(file_, bytes.data(), amount, offset);
  }
  sqlite3_file* file() { return file_; }
  std::string on_disk() const { return read_file(path_); }
  const std::string& written() const { return written_; }

 private:
  std::string path_;
  sqlite3_vfs* vfs_ = nullptr;
  sqlite3_file* file_ = nullptr;
  int rc_ = SQLITE_ERROR;
  std::string written_;
};

constexpr sqlite3_int64 frame_at(int n) { return 32 + n * (24 + kPage); }

TEST(LogFrameVfs, HoldsAHeaderOnlyUntilItsPageAndNothingFurtherBack) {
  TempDir dir;
  LayeredLog log(dir / "store");
  ASSERT_TRUE(log.opened());
  ASSERT_EQ(log.write(0, 32, 'W'), SQLITE_OK);  // the log's own header
  // Two frames: after each page the file holds everything written.
  for (int n = 0; n < 2; ++n) {
    ASSERT_EQ(log.write(frame_at(n), 24, 'h'), SQLITE_OK);
    ASSERT_EQ(log.write(frame_at(n) + 24, kPage, static_cast<char>('a' + n)), SQLITE_OK);
    EXPECT_EQ(log.on_disk(), log.written()) << "frame " << n;
  }
  struct Case {
    const char* what;
    sqlite3_int64 offset;
    int amount;
  };
  // Writes that no page follows at once: each must reach the file by itself.
  const Case lone[] = {{"a header rewritten further back", frame_at(0), 24},
                       {"a page written over in place", frame_at(1) + 24, kPage},
                       {"the header after a page written over in place", frame_at(2), 24},
                       {"another header further back", frame_at(1), 24}};
  for (const Case& c : lone) {
    ASSERT_EQ(log.write(c.offset, c.amount, 'r'), SQLITE_OK);
    EXPECT_EQ(log.on_disk(), log.written()) << c.what;
  }
}

TEST(LogFrameVfs, AHeldHeaderIsWrittenBeforeTheFileIsUsedAnyOtherWay) {
  TempDir dir;
  std::string written;
  {
    LayeredLog log(dir / "store");
    ASSERT_TRUE(log.opened());
    log.write(0, 32, 'W');
    log.write(frame_at(0), 24, 'h');
    log.write(frame_at(0) + 24, kPage, 'p');
    log.write(frame_at(1), 24, 'H');  // held: its page comes next
    sqlite3_int64 size = 0;
    ASSERT_EQ(log.file()->pMethods->xFileSize(log.file(), &size), SQLITE_OK);
    EXPECT_EQ(size, frame_at(1) + 24) << "the size counts the header";
    EXPECT_EQ(log.on_disk(), log.written());
    // Its page still lands after it; the next header is written by a sync, the last by closing.
    log.write(frame_at(1) + 24, kPage, 'q');
    log.write(frame_at(2), 24, 'z');
    ASSERT_EQ(log.file()->pMethods->xSync(log.file(), SQLITE_SYNC_NORMAL), SQLITE_OK);
    EXPECT_EQ(log.on_disk(), log.written());
    log.write(frame_at(2) + 24, kPage, 's');
    log.write(frame_at(3), 24, 'e');
    written = log.written();
  }
  EXPECT_EQ(read_file(dir / "store-wal"), written);
}

}  // namespace
}  // namespace pa
