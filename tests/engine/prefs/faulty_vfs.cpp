/*
 * Puts a layer over SQLite's default file system by registering a copy of it with its own open
 * call. Each file opened through the layer has the real file right behind it in memory, and a
 * shared method table forwards every call there. Writes and truncations also keep the account of
 * free space on the way. SQLite's callbacks reach the living FaultyVfs through a file-level
 * pointer and read its switches on each call, so a changed space limit affects files that are
 * already open, while the other two switches act only on later opens.
 */
#include "faulty_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>

namespace pa::testing {
namespace {

// Null while no FaultyVfs lives; the callbacks then pass straight through, so a file that is still
// open goes on working without faults.
FaultyVfs* active = nullptr;
sqlite3_vfs* real_vfs = nullptr;
// Static because SQLite keeps the pointer it is given at registration and does not copy the
// struct.
sqlite3_vfs faulty;

// `base` must stay the first member: SQLite only knows the sqlite3_file, and real_of casts that
// pointer back to a File. `real` points into the same allocation, so it is not freed separately.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* real_of(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int do_close(sqlite3_file* f) { return real_of(f)->pMethods->xClose(real_of(f)); }
int do_read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return real_of(f)->pMethods->xRead(real_of(f), out, amount, offset);
}
// Charges only the growth of the file. With 100 bytes in it, 50 bytes written at offset 80 grow it
// by 30: with 20 left this gives SQLITE_FULL and writes nothing, with 40 left it goes through and
// leaves 10. Overwriting in place costs nothing and works even at zero.
int do_write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  sqlite3_file* r = real_of(f);
  if (active && active->space_left >= 0) {
    sqlite3_int64 size = 0;
    r->pMethods->xFileSize(r, &size);
    const sqlite3_int64 growth = std::max<sqlite3_int64>(0, offset + amount - size);
    if (growth > active->space_left) return SQLITE_FULL;
    active->space_left -= growth;
  }
  return r->pMethods->xWrite(r, data, amount, offset);
}
int do_truncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_file* r = real_of(f);
  sqlite3_int64 before = 0;
  r->pMethods->xFileSize(r, &before);
  // Shrinking gives space back, 100 to 40 bytes returning 60, so the old size has to be read
  // before the real truncation.
  if (active && active->space_left >= 0 && size < before) active->space_left += before - size;
  return r->pMethods->xTruncate(r, size);
}
int do_sync(sqlite3_file* f, int flags) { return real_of(f)->pMethods->xSync(real_of(f), flags); }
int do_file_size(sqlite3_file* f, sqlite3_int64* size) {
  return real_of(f)->pMethods->xFileSize(real_of(f), size);
}
int do_lock(sqlite3_file* f, int level) { return real_of(f)->pMethods->xLock(real_of(f), level); }
int do_unlock(sqlite3_file* f, int level) {
  return real_of(f)->pMethods->xUnlock(real_of(f), level);
}
int do_check_reserved(sqlite3_file* f, int* out) {
  return real_of(f)->pMethods->xCheckReservedLock(real_of(f), out);
}
int do_file_control(sqlite3_file* f, int op, void* arg) {
  return real_of(f)->pMethods->xFileControl(real_of(f), op, arg);
}
int do_sector_size(sqlite3_file* f) { return real_of(f)->pMethods->xSectorSize(real_of(f)); }
int do_device_characteristics(sqlite3_file* f) {
  return real_of(f)->pMethods->xDeviceCharacteristics(real_of(f));
}
int do_shm_map(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return real_of(f)->pMethods->xShmMap(real_of(f), page, size, extend, out);
}
int do_shm_lock(sqlite3_file* f, int offset, int n, int flags) {
  return real_of(f)->pMethods->xShmLock(real_of(f), offset, n, flags);
}
void do_shm_barrier(sqlite3_file* f) { real_of(f)->pMethods->xShmBarrier(real_of(f)); }
int do_shm_unmap(sqlite3_file* f, int delete_flag) {
  return real_of(f)->pMethods->xShmUnmap(real_of(f), delete_flag);
}
int do_fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return real_of(f)->pMethods->xFetch(real_of(f), offset, amount, out);
}
int do_unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
  return real_of(f)->pMethods->xUnfetch(real_of(f), offset, p);
}

// The entries are positional and must keep the order of sqlite3_io_methods. Version 3 tells SQLite
// that the shared-memory and the fetch entries are present too.
const sqlite3_io_methods methods = {3,
                                    do_close,
                                    do_read,
                                    do_write,
                                    do_truncate,
                                    do_sync,
                                    do_file_size,
                                    do_lock,
                                    do_unlock,
                                    do_check_reserved,
                                    do_file_control,
                                    do_sector_size,
                                    do_device_characteristics,
                                    do_shm_map,
                                    do_shm_lock,
                                    do_shm_barrier,
                                    do_shm_unmap,
                                    do_fetch,
                                    do_unfetch};

int do_open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out_flags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite closes a file after a failed open only if its methods are set, so they stay null until
  // the real open has succeeded.
  file->base.pMethods = nullptr;
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  if (active && active->refuse_open) return SQLITE_CANTOPEN;
  if (active && active->read_only) {
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  // The real file system gets itself as the first argument, not the layer, and reports through
  // out_flags how the file was really opened.
  int rc = real_vfs->xOpen(real_vfs, name, file->real, flags, out_flags);
  if (rc == SQLITE_OK) file->base.pMethods = &methods;
  return rc;
}

}  // namespace

FaultyVfs::FaultyVfs() {
  assert(!active && "one faulty file system at a time");
  // Must come before the registration below, after which the default would be the layer itself.
  real_vfs = sqlite3_vfs_find(nullptr);
  faulty = *real_vfs;
  faulty.zName = "faulty";
  // SQLite allocates this many bytes for each file, so it has to cover the File and the real file
  // placed behind it.
  faulty.szOsFile = static_cast<int>(sizeof(File)) + real_vfs->szOsFile;
  faulty.xOpen = do_open;
  faulty.pNext = nullptr;
  sqlite3_vfs_register(&faulty, 1);
  active = this;
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&faulty);
  // Registering it again with 1 makes the real file system the default once more.
  sqlite3_vfs_register(real_vfs, 1);
  active = nullptr;
}

}  // namespace pa::testing
