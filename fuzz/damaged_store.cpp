// Preference stores opened from damaged files: whatever the database (and its journal, and the
// copy of its last good state) hold, the store opens or falls back, reads, takes a change and
// saves it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "fuzz/fuzz_targets.h"

namespace pa::fuzz {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, Bytes bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// One folder per process, emptied before each input.
const fs::path& store_dir() {
  static const fs::path dir =
      fs::temp_directory_path() / ("pa-fuzz-store-" + std::to_string(::getpid()));
  return dir;
}

}  // namespace

void damaged_store(Bytes data) {
  log::set_terminal_level(std::nullopt);
  std::error_code ec;
  fs::remove_all(store_dir(), ec);
  fs::create_directories(store_dir(), ec);
  const fs::path file = store_dir() / "prefs.sqlite";
  // The first byte says which files beside the database the rest is split into.
  const bool with_journal = !data.empty() && (data[0] & 1);
  const bool with_copy = !data.empty() && (data[0] & 2);
  Bytes rest = data.empty() ? data : data.subspan(1);
  const size_t parts = 1 + with_journal + with_copy;
  const size_t part = rest.size() / parts;
  write(file, rest.first(parts == 1 ? rest.size() : part));
  if (with_journal) write(fs::path(file.string() + "-wal"), rest.subspan(part, part));
  if (with_copy) write(fs::path(file.string() + ".last-good"), rest.subspan((parts - 1) * part));
  {
    PreferenceStore store(file);
    store.get_int("totalcoin");
    store.get_float("volume");
    store.get_string("name");
    store.for_each_entry([](std::string_view, const PreferenceValue&) {});
    store.set_int("totalcoin", store.get_int("totalcoin") + 1);
    store.flush();
  }
  fs::remove_all(store_dir(), ec);
}

}  // namespace pa::fuzz
