#include "engine/prefs/sqlite/store_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace pa {
namespace fs = std::filesystem;

fs::path with_suffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += suffix;
  return out;
}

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

bool header_forbids_writing(const fs::path& file) {
  char header[20] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header, sizeof header)) return false;
  return std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16) &&
         static_cast<unsigned char>(header[18]) > 2;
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

std::vector<uint8_t> read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> mend_companion_modes(const fs::path& file) {
  std::vector<std::string> mended;
  struct stat own {};
  if (::access(file.c_str(), W_OK) != 0 || ::stat(file.c_str(), &own) != 0) return mended;
  for (std::string_view suffix : {"-wal", "-shm"}) {
    const fs::path companion = with_suffix(file, suffix);
    if (::access(companion.c_str(), F_OK) != 0 || ::access(companion.c_str(), W_OK) == 0) continue;
    if (::chmod(companion.c_str(), own.st_mode & 0777) == 0 &&
        ::access(companion.c_str(), W_OK) == 0) {
      mended.push_back(companion.filename().string());
      continue;
    }
    // Not ours to change: the index is rebuilt from the log; the log is copied into a file of
    // our own under its name, so not one commit of it is lost.
    bool replaced = false;
    if (suffix == "-shm") {
      replaced = ::unlink(companion.c_str()) == 0;
    } else {
      const fs::path copy = with_suffix(file, "-wal.mend");
      std::error_code ec;
      fs::remove(copy, ec);
      fs::copy_file(companion, copy, ec);
      if (!ec) ::chmod(copy.c_str(), own.st_mode & 0777);
      if (!ec) fs::rename(copy, companion, ec);
      replaced = !ec;
      if (!replaced) fs::remove(copy, ec);
    }
    if (replaced) mended.push_back(companion.filename().string());
  }
  return mended;
}

}  // namespace pa
