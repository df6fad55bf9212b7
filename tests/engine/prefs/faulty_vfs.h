// An SQLite file system that fails the way a phone's storage does: refusing to open files (too
// many open files, no permission), opening them read-only, or running out of space. It is the
// default file system while it lives, so stores opened meanwhile use it.
#pragma once

#include <cstdint>

namespace pa::testing {

class FaultyVfs {
 public:
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  bool refuse_open = false;  ///< every open fails with SQLITE_CANTOPEN
  bool read_only = false;    ///< files open read-only; missing ones cannot be created
  int64_t space_left = -1;   ///< bytes the files may still grow by; negative is unlimited
};

}  // namespace pa::testing
