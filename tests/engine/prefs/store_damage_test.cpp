// A player's store of 69 values hit by damage of every shape found on phones and desktops: each
// value whose bytes are intact is kept, one whose bytes are damaged comes back from the last
// good state (the copy beside the file, or a sound older row of the file itself), and no value
// changes without the log saying so.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/prefs/sqlite/sqlite_storage.h"
#include "store_kit.h"
#include "support/temp_dir.h"

namespace pa {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const Values kKilledChanges = {{"totalcoin", 4400},
                               {"hiscore", 1800},
                               {"levelprofile/string/Level 02/medal", std::string("silver")}};

fs::path wal_of(const fs::path& f) { return f.string() + "-wal"; }
fs::path shm_of(const fs::path& f) { return f.string() + "-shm"; }

void cut_to(const fs::path& f, size_t size) { fs::resize_file(f, size); }
void cut_by(const fs::path& f, size_t bytes) { fs::resize_file(f, fs::file_size(f) - bytes); }
void zero_page(const fs::path& f, size_t page) {
  std::string bytes = read_file(f);
  const size_t size = page_size_of(f);
  std::fill_n(bytes.begin() + static_cast<long>((page - 1) * size), size, '\0');
  write_file(f, bytes);
}
// The page (counted from 1) holding the live row of `key`, as SQLite finds it.
size_t page_of(const fs::path& f, const std::string& key) {
  const std::vector<size_t> at = find_all(read_file(f), key);
  return at.empty() ? 0 : at.back() / page_size_of(f) + 1;
}

struct Shape {
  enum class Outcome {
    moved_aside,        ///< set aside as damaged or foreign and replaced, logged
    restored_in_place,  ///< nothing to set aside: the file is filled again, logged
    sound,              ///< nothing worth a word
  };
  const char* name;
  bool killed = false;  ///< the last run was killed: its changes are in the log only
  std::function<void(const fs::path&)> damage;
  std::set<std::string> from_copy = {};  ///< come back with the last good copy's values
  Outcome outcome = Outcome::moved_aside;
  std::set<std::string> unkilled = {};  ///< come back as before the killed run's last batch
};
using Outcome = Shape::Outcome;

// Keys of the player's store whose rows a shape hits.
const std::string kStar = "levelprofile/bool/Level 07/star_2";
const std::string kMedal = "levelprofile/string/Level 01/medal";

std::vector<Shape> shapes() {
  const auto all = [] {
    std::set<std::string> keys;
    for (const auto& [key, value] : player_values(2)) keys.insert(key);
    return keys;
  };
  const auto header_flip = [](size_t byte, int bit) {
    return [byte, bit](const fs::path& f) { flip_bit(f, byte, bit); };
  };
  // The rows the second run rewrote went to the end of the file.
  const std::set<std::string> late = {"totalcoin", "power1", "soundvol", kMedal};
  const std::set<std::string> killed;
  std::set<std::string> killed_keys;
  for (const auto& [key, value] : kKilledChanges) killed_keys.insert(key);
  const auto none = [](const fs::path&) {};
  return {
      // Cuts.
      {"cut_to_nothing", false, [](const fs::path& f) { cut_to(f, 0); }, all(),
       Outcome::restored_in_place},
      {"cut_to_one_page", false, [](const fs::path& f) { cut_to(f, 1024); }, all()},
      {"cut_to_4096", false, [](const fs::path& f) { cut_to(f, 4096); }, late},
      {"cut_to_half", false, [](const fs::path& f) { cut_to(f, fs::file_size(f) / 2); }, late},
      {"cut_last_byte", false, [](const fs::path& f) { cut_by(f, 1); }},
      {"cut_last_100_bytes", false, [](const fs::path& f) { cut_by(f, 100); }},
      {"cut_last_page",
       false,
       [](const fs::path& f) { cut_by(f, page_size_of(f)); },
       {"totalcoin", "power1", "soundvol"}},
      // The header.
      {"header_byte_18", false, header_flip(18, 1), {}, Outcome::sound},
      {"header_byte_18_unknown_version", false, header_flip(18, 2)},
      {"header_byte_19", false, header_flip(19, 2)},
      {"header_byte_20", false, header_flip(20, 3)},
      {"header_byte_21", false, header_flip(21, 0)},
      {"header_byte_23", false, header_flip(23, 5)},
      {"header_byte_24", false, header_flip(24, 0), {}, Outcome::sound},
      {"header_byte_28", false, header_flip(28, 4)},
      {"header_byte_31", false, header_flip(31, 1)},
      {"header_byte_68", false, header_flip(68, 2)},
      {"header_byte_71", false, header_flip(71, 0)},
      {"header_byte_96", false, header_flip(96, 6), {}, Outcome::sound},
      {"header_byte_99", false, header_flip(99, 0), {}, Outcome::sound},
      {"header_page_size_zeroed", false, header_flip(16, 2)},  // 1024 becomes 0
      {"header_zeroed", false,
       [](const fs::path& f) {
         std::string b = read_file(f);
         std::fill_n(b.begin(), 100, '\0');
         write_file(f, b);
       }},
      // Pages.
      {"schema_page_zeroed", false, [](const fs::path& f) { zero_page(f, 1); }},
      {"root_page_zeroed", false, [](const fs::path& f) { zero_page(f, 2); }},
      {"leaf_of_hiscore_zeroed",
       false,
       [](const fs::path& f) { zero_page(f, page_of(f, "hiscore")); },
       {"hiscore"}},
      {"cell_index_bit_flip", false,
       [](const fs::path& f) {
         const size_t page = page_of(f, "hiscore");
         flip_bit(f, (page - 1) * page_size_of(f) + 9, 3);  // the first cell pointer
       }},
      {"record_header_bit_flip", false,
       [](const fs::path& f) {
         ASSERT_TRUE(flip_after(f, "totalcoin", static_cast<size_t>(-3), 0));  // a serial type
       }},
      // Rows.
      {"key_bit_flip", false,
       [](const fs::path& f) { ASSERT_TRUE(flip_after(f, "hiscore", 3, 0)); }},
      {"int_value_bit_flip", false,
       [](const fs::path& f) { ASSERT_TRUE(flip_after(f, "totalcoin\x10\xE1", 9, 0)); }},
      {"int_value_two_bits",
       false,
       [](const fs::path& f) {
         ASSERT_TRUE(flip_after(f, "totalcoin\x10\xE1", 9, 0));
         ASSERT_TRUE(flip_after(f, "totalcoin\x11\xE1", 10, 4));
       },
       {"totalcoin"}},
      {"key_overwritten",
       false,
       [](const fs::path& f) {
         std::string b = read_file(f);
         for (size_t at : find_all(b, "hiscore")) b.replace(at, 7, "HISCORE");
         write_file(f, b);
       },
       {"hiscore"}},
      {"string_value_bit_flip", false,
       [](const fs::path& f) {
         ASSERT_TRUE(flip_after(f, kMedal + "\x02gold", kMedal.size() + 4, 1));
       }},
      {"star_value_bit_flip", false,
       [](const fs::path& f) { ASSERT_TRUE(flip_after(f, kStar, kStar.size() + 1, 1)); }},
      {"seal_bit_flip", false,
       [](const fs::path& f) { ASSERT_TRUE(flip_after(f, "totalcoin\x10\xE1", 13, 5)); }},
      // Rows changed by another writer.
      {"wrong_class",
       false,
       [](const fs::path& f) { exec(f, "UPDATE prefs SET value = '98765' WHERE key = 'hiscore'"); },
       {"hiscore"}},
      {"value_rewritten",
       false,
       [](const fs::path& f) {
         exec(f, "UPDATE prefs SET value = 999999 WHERE key = 'totalcoin'");
       },
       {"totalcoin"}},
      {"type_tag_rewritten", false,
       [](const fs::path& f) { exec(f, "UPDATE prefs SET type = 2 WHERE key = 'soundvol'"); }},
      {"extra_table", false, [](const fs::path& f) { exec(f, "CREATE TABLE extra(x)"); }},
      {"text_that_is_not_utf8", false,
       [](const fs::path& f) {
         exec(f,
              "INSERT INTO prefs VALUES (CAST(X'706C6179FFFE' AS TEXT), 0, 1, 0),"
              "('sword', 2, CAST(X'73C0AF' AS TEXT), 0)");
       }},
      {"extra_index", false,
       [](const fs::path& f) { exec(f, "CREATE INDEX by_value ON prefs(value)"); }},
      // What stands at the path.
      {"junk", false,
       [](const fs::path& f) {
         std::string junk;
         for (int i = 0; i < 8192; ++i) junk += static_cast<char>((i * 7919) % 251);
         write_file(f, junk);
       },
       all()},
      {"unknown_layout", false,
       [](const fs::path& f) {
         fs::remove(f);
         exec(f,
              "CREATE TABLE prefs (key TEXT, type INTEGER, value);"
              "INSERT INTO prefs VALUES ('totalcoin', 0, 9)");
       },
       all()},
      {"another_programs_database", false,
       [](const fs::path& f) {
         fs::remove(f);
         exec(f, "CREATE TABLE notes (text); INSERT INTO notes VALUES ('hello')");
       },
       all()},
      // A run killed with its last batch in the log.
      {"killed_sound", true, none, {}, Outcome::sound},
      {"killed_log_frame_bit_flip", true,
       [](const fs::path& f) { flip_bit(wal_of(f), 32 + 24 + 600, 0); }},
      {"killed_log_header_salt", true, [](const fs::path& f) { flip_bit(wal_of(f), 16, 0); }},
      {"killed_log_torn_tail",
       true,
       [](const fs::path& f) { cut_by(wal_of(f), 100); },
       {},
       Outcome::sound,
       killed_keys},
      {"killed_index_junk",
       true,
       [](const fs::path& f) { write_file(shm_of(f), std::string(32768, '\x5a')); },
       {},
       Outcome::sound},
      {"killed_file_cut_to_half", true, [](const fs::path& f) { cut_to(f, fs::file_size(f) / 2); }},
      {"killed_root_page_zeroed", true, [](const fs::path& f) { zero_page(f, 2); }},
  };
}

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class DamagedPlayerStore : public ::testing::TestWithParam<Shape> {};

TEST_P(DamagedPlayerStore, KeepsWhatIsIntactAndRecoversTheRestFromTheLastGoodState) {
  const Shape& shape = GetParam();
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  Values now = player_values(2);
  if (shape.killed) {
    make_killed_player_store(file, kKilledChanges);
    for (const auto& [key, value] : kKilledChanges) now[key] = value;
  } else {
    make_player_store(file);
  }
  const Values copy = player_values(1);
  shape.damage(file);
  const std::string damaged = read_file(file);

  LogCapture log;
  {
    PreferenceStore store(file);
    std::map<std::string, PreferenceValue> found;
    store.for_each_entry(
        [&](std::string_view key, const PreferenceValue& v) { found[std::string(key)] = v; });
    const Values before = player_values(2);
    for (const auto& [key, value] : now) {
      SCOPED_TRACE(key);
      ASSERT_TRUE(found.contains(key));
      EXPECT_EQ(found[key], shape.from_copy.contains(key)  ? copy.at(key)
                            : shape.unkilled.contains(key) ? before.at(key)
                                                           : value);
    }
    EXPECT_EQ(found.size(), now.size()) << "nothing else is taken";
    store.set_int("hiscore", 2000);
  }
  for (const LogRecord& r : log.records()) {
    EXPECT_EQ(r.module, "prefs");
    EXPECT_EQ(r.text.find('\n'), std::string::npos) << "one line";
  }
  const fs::path aside = dir / "prefs.sqlite.damaged-1";
  const fs::path foreign = dir / "prefs.sqlite.foreign-1";
  const bool moved = shape.outcome == Outcome::moved_aside;
  EXPECT_EQ(fs::exists(aside) || fs::exists(foreign), moved);
  if (moved) {
    EXPECT_TRUE(read_file(fs::exists(aside) ? aside : foreign) == damaged) << "kept as found";
  }
  const int errors = shape.outcome == Outcome::sound ? 0 : 1;
  EXPECT_EQ(log.count(LogLevel::error), errors);
  EXPECT_EQ(log.count(LogLevel::error, file.string()), errors) << "the error names the file";
  if (!shape.from_copy.empty()) {
    EXPECT_TRUE(log.contains("last good copy"));
  }
  PreferenceStore replaced(file);
  EXPECT_EQ(replaced.get_int("hiscore"), 2000) << "the store works";
  EXPECT_EQ(log.count(LogLevel::error), errors) << "the replacement is sound";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DamagedPlayerStore, ::testing::ValuesIn(shapes()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pa
