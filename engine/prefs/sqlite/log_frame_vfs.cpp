#include "engine/prefs/sqlite/log_frame_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pa {
namespace {

constexpr int kFrameHeaderSize = 24;

struct Layer {
  sqlite3_vfs vfs;  // first, so SQLite's pointer to it is one to the layer
  sqlite3_vfs* base;
  std::string name;
};

// A log file: the file system's own file follows this header in the memory SQLite gives.
// A frame is a header and its page written side by side. A header written where the last frame
// ended, at the end of the log, is held until its page follows, which SQLite writes next; every
// other use of the file writes it out first. Anything else (a header rewritten further back, a
// page written over in place, the log's own header) passes straight through.
struct alignas(8) LogFile {
  sqlite3_file file;
  sqlite3_file* real;
  sqlite3_int64 lone_header_at;  // a header written through, its page not yet; -1 none
  sqlite3_int64 next_frame;      // where the frame after the last one written begins; -1 unknown
  sqlite3_int64 held_at;         // -1: nothing held
  unsigned char held[kFrameHeaderSize];
  unsigned char* joined;  // header and page side by side, for the one write
  int joined_size;
};

LogFile* log_of(sqlite3_file* f) { return reinterpret_cast<LogFile*>(f); }
sqlite3_file* real_of(sqlite3_file* f) { return log_of(f)->real; }

int write_through(LogFile* log, const void* data, int amount, sqlite3_int64 offset) {
  const int rc = log->real->pMethods->xWrite(log->real, data, amount, offset);
  const bool frame = rc == SQLITE_OK && log->lone_header_at >= 0 &&
                     offset == log->lone_header_at + kFrameHeaderSize && amount > kFrameHeaderSize;
  log->next_frame = frame ? offset + amount : -1;
  log->lone_header_at = rc == SQLITE_OK && amount == kFrameHeaderSize ? offset : -1;
  return rc;
}

int write_out_held(sqlite3_file* f) {
  LogFile* log = log_of(f);
  if (log->held_at < 0) return SQLITE_OK;
  const sqlite3_int64 at = log->held_at;
  log->held_at = -1;
  return write_through(log, log->held, kFrameHeaderSize, at);
}

int do_write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  LogFile* log = log_of(f);
  if (log->held_at >= 0 && offset == log->held_at + kFrameHeaderSize) {
    const int size = kFrameHeaderSize + amount;
    if (log->joined_size < size) {
      sqlite3_free(log->joined);
      log->joined = static_cast<unsigned char*>(sqlite3_malloc(size));
      log->joined_size = log->joined ? size : 0;
    }
    if (log->joined) {
      std::memcpy(log->joined, log->held, kFrameHeaderSize);
      std::memcpy(log->joined + kFrameHeaderSize, data, static_cast<size_t>(amount));
      const sqlite3_int64 at = log->held_at;
      log->held_at = -1;
      const int rc = log->real->pMethods->xWrite(log->real, log->joined, size, at);
      log->next_frame = rc == SQLITE_OK ? at + size : -1;
      log->lone_header_at = -1;
      return rc;
    }
  }
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  if (amount == kFrameHeaderSize && offset == log->next_frame) {
    std::memcpy(log->held, data, kFrameHeaderSize);
    log->held_at = offset;
    return SQLITE_OK;
  }
  return write_through(log, data, amount, offset);
}

int do_close(sqlite3_file* f) {
  const int held = write_out_held(f);
  const int rc = real_of(f)->pMethods->xClose(real_of(f));
  sqlite3_free(log_of(f)->joined);
  return held != SQLITE_OK ? held : rc;
}
int do_read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  return real_of(f)->pMethods->xRead(real_of(f), out, amount, offset);
}
int do_truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  log_of(f)->next_frame = -1;
  log_of(f)->lone_header_at = -1;
  return real_of(f)->pMethods->xTruncate(real_of(f), size);
}
int do_sync(sqlite3_file* f, int flags) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  return real_of(f)->pMethods->xSync(real_of(f), flags);
}
int do_file_size(sqlite3_file* f, sqlite3_int64* size) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  return real_of(f)->pMethods->xFileSize(real_of(f), size);
}
int do_lock(sqlite3_file* f, int level) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  return real_of(f)->pMethods->xLock(real_of(f), level);
}
int do_unlock(sqlite3_file* f, int level) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  return real_of(f)->pMethods->xUnlock(real_of(f), level);
}
int do_check_reserved(sqlite3_file* f, int* out) {
  return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out);
}
int do_file_control(sqlite3_file* f, int op, void* arg) {
  if (int rc = write_out_held(f); rc != SQLITE_OK) return rc;
  return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int do_sector_size(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int do_device_characteristics(sqlite3_file* f) {
  return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f));
}

// A log file is never mapped nor given shared memory of its own (the database file has that),
// so the first version of the calls, without either, is all it needs.
sqlite3_io_methods make_log_methods() {
  sqlite3_io_methods m{};
  m.iVersion = 1;
  m.xClose = do_close;
  m.xRead = do_read;
  m.xWrite = do_write;
  m.xTruncate = do_truncate;
  m.xSync = do_sync;
  m.xFileSize = do_file_size;
  m.xLock = do_lock;
  m.xUnlock = do_unlock;
  m.xCheckReservedLock = do_check_reserved;
  m.xFileControl = do_file_control;
  m.xSectorSize = do_sector_size;
  m.xDeviceCharacteristics = do_device_characteristics;
  return m;
}
const sqlite3_io_methods log_methods = make_log_methods();

int do_open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
  sqlite3_vfs* base = reinterpret_cast<Layer*>(vfs)->base;
  // Any other file is the file system's own, in the same memory: nothing between SQLite and it.
  if (!(flags & SQLITE_OPEN_WAL)) return base->xOpen(base, name, f, flags, out_flags);
  LogFile* log = log_of(f);
  log->file.pMethods = nullptr;
  log->real = reinterpret_cast<sqlite3_file*>(log + 1);
  log->lone_header_at = -1;
  log->next_frame = -1;
  log->held_at = -1;
  log->joined = nullptr;
  log->joined_size = 0;
  const int rc = base->xOpen(base, name, log->real, flags, out_flags);
  if (rc == SQLITE_OK) log->file.pMethods = &log_methods;
  return rc;
}

}  // namespace

const char* log_frame_vfs() {
  static std::mutex mutex;
  static std::vector<std::unique_ptr<Layer>> layers;  // registered for good, never freed
  std::lock_guard lock(mutex);
  sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
  if (!base) return nullptr;
  if (base->xOpen == do_open) return base->zName;
  for (const auto& layer : layers) {
    if (layer->base == base) return layer->name.c_str();
  }
  auto layer = std::make_unique<Layer>();
  layer->base = base;
  layer->name = "pa-log-frames-" + std::to_string(layers.size());
  // The base's own calls for everything but opening; they take the layer for the file system.
  layer->vfs = *base;
  layer->vfs.pNext = nullptr;
  layer->vfs.zName = layer->name.c_str();
  layer->vfs.szOsFile = static_cast<int>(sizeof(LogFile)) + base->szOsFile;
  layer->vfs.xOpen = do_open;
  if (sqlite3_vfs_register(&layer->vfs, 0) != SQLITE_OK) return nullptr;
  layers.push_back(std::move(layer));
  return layers.back()->name.c_str();
}

}  // namespace pa
