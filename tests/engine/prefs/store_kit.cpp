#include "store_kit.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/preference_store.h"
#include "engine/prefs/sqlite/sqlite_storage.h"

namespace pa::testing {

namespace fs = std::filesystem;

void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void exec(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

Values player_values(int session) {
  Values v;
  const bool last = session == 2;
  v["totalcoin"] = last ? 4321 : 4000;
  v["hiscore"] = last ? 1574 : 1500;
  v["power1"] = last ? 19 : 20;
  v["power2"] = 10;
  v["totallifesaver"] = 5;
  v["soundvol"] = last ? 0.8f : 1.0f;
  v["sound_volume"] = 0.6f;
  v["sworduse"] = std::string("sword2");
  v["playednum"] = 7;
  const char* medals[] = {"bronze", "silver", "gold"};
  for (int level = 1; level <= 12; ++level) {
    const std::string name = (level < 10 ? "Level 0" : "Level ") + std::to_string(level);
    for (int star = 1; star <= 3; ++star)
      v["levelprofile/bool/" + name + "/star_" + std::to_string(star)] = star <= level % 4 ? 1 : 0;
    v["levelprofile/string/" + name + "/medal"] =
        std::string(level == 1 ? (last ? "gold" : "silver") : medals[level % 3]);
    v["levelprofile/completed/" + name] = 1;
  }
  return v;
}

std::vector<std::string> changed_keys() {
  const Values a = player_values(1), b = player_values(2);
  std::vector<std::string> keys;
  for (const auto& [key, value] : b) {
    if (a.at(key) != value) keys.push_back(key);
  }
  return keys;
}

void write_values(PreferenceStore& store, const Values& values) {
  for (const auto& entry : values) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int>) {
            store.set_int(key, v);
          } else if constexpr (std::is_same_v<T, float>) {
            store.set_float(key, v);
          } else {
            store.set_string(key, v);
          }
        },
        entry.second);
  }
}

void make_player_store(const fs::path& file) {
  {
    PreferenceStore first(file);
    write_values(first, player_values(1));
  }
  const std::string first_copy = read_file(SqliteStorage::last_good_copy(file));
  ASSERT_FALSE(first_copy.empty()) << "the first run's quit made no copy";
  {
    PreferenceStore second(file);
    write_values(second, player_values(2));
  }
  write_file(SqliteStorage::last_good_copy(file), first_copy);
}

void make_killed_player_store(const fs::path& file, const Values& killed_changes) {
  make_player_store(file);
  const std::string copy = read_file(SqliteStorage::last_good_copy(file));
  std::string db, log;
  {
    PreferenceStore third(file);
    write_values(third, killed_changes);
    ASSERT_TRUE(third.flush());
    // What a kill leaves: the file as last folded, the log with every commit since.
    db = read_file(file);
    log = read_file(fs::path(file.string() + "-wal"));
  }
  write_file(file, db);
  write_file(fs::path(file.string() + "-wal"), log);
  fs::remove(fs::path(file.string() + "-shm"));
  write_file(SqliteStorage::last_good_copy(file), copy);
}

std::vector<size_t> find_all(const std::string& bytes, std::string_view pattern) {
  std::vector<size_t> at;
  for (size_t p = bytes.find(pattern); p != std::string::npos; p = bytes.find(pattern, p + 1))
    at.push_back(p);
  return at;
}

void flip_bit(const fs::path& file, size_t offset, int bit) {
  std::string bytes = read_file(file);
  ASSERT_LT(offset, bytes.size());
  bytes[offset] = static_cast<char>(bytes[offset] ^ (1 << bit));
  write_file(file, bytes);
}

bool flip_after(const fs::path& file, std::string_view pattern, size_t offset, int bit) {
  std::string bytes = read_file(file);
  const std::vector<size_t> at = find_all(bytes, pattern);
  for (size_t p : at) bytes[p + offset] = static_cast<char>(bytes[p + offset] ^ (1 << bit));
  write_file(file, bytes);
  return !at.empty();
}

size_t page_size_of(const fs::path& file) {
  const std::string bytes = read_file(file);
  if (bytes.size() < 18) return 0;
  const size_t size =
      (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  return size == 1 ? 65536 : size;
}

}  // namespace pa::testing
