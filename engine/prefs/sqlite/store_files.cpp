#include "engine/prefs/sqlite/store_files.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace pa {
namespace {

namespace fs = std::filesystem;

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

}  // namespace

fs::path move_aside(const fs::path& file, std::string_view tag) {
  std::error_code ec;
  fs::path aside;
  for (int n = 1;; ++n) {
    std::string suffix = ".";
    suffix.append(tag).append("-").append(std::to_string(n));
    aside = with_suffix(file, suffix);
    if (!fs::exists(aside, ec) || n == 1000) break;
  }
  fs::rename(file, aside, ec);
  if (ec) return {};
  for (std::string_view companion : {"-wal", "-shm", "-journal"}) {
    fs::path from = with_suffix(file, companion);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, with_suffix(aside, companion), ec);
    if (ec && !fs::remove(from, ec)) return {};
  }
  return aside;
}

bool has_wal_header(const fs::path& file) {
  char header[20] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header, sizeof header)) return false;
  // Bytes 18 and 19 are the write and read format versions; 2 is write-ahead logging.
  return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
         header[18] == 2 && header[19] == 2;
}

std::string immutable_uri(const fs::path& file) {
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(file).string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

}  // namespace pa
