// Preference stores opened from damaged files: whatever the database (and its journal) hold,
// the store opens or falls back, reads, takes a change and saves it.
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
  const bool with_journal = !data.empty() && (data[0] & 1);
  Bytes rest = data.empty() ? data : data.subspan(1);
  Bytes database = with_journal ? rest.first(rest.size() / 2) : rest;
  write(file, database);
  if (with_journal) write(fs::path(file.string() + "-wal"), rest.subspan(rest.size() / 2));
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
