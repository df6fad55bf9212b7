// A layer over SQLite's file system that writes each frame of a write-ahead log with one system
// call. SQLite hands a frame over in two writes, its 24-byte header and then its page; a commit
// of a changed page in play is mostly system calls, so joining the two saves one in eight.
// Only log files are layered; the database and its other files are the file system's own.
#pragma once

namespace pa {

/// The name of the layer over the current default file system, registered on first use (one
/// layer per file system, so a test's failing file system still sees every write). Null when it
/// cannot be registered: the default is used as it is.
const char* log_frame_vfs();

}  // namespace pa
