// The engine log: three levels, a replaceable sink and a capturing sink for tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pa {

enum class LogLevel { info, warning, error };

struct LogRecord {
  LogLevel level;
  std::string module;  ///< the module or script that wrote the line
  std::string text;
};

using LogSink = std::function<void(const LogRecord&)>;

namespace log {
void info(std::string_view module, std::string_view text);
void warning(std::string_view module, std::string_view text);
void error(std::string_view module, std::string_view text);
void write(LogLevel level, std::string_view module, std::string_view text);
/// Replaces the sink; an empty sink restores the default (standard error).
void set_sink(LogSink sink);
/// The lowest level the default sink prints (initially information); none silences it.
void set_terminal_level(std::optional<LogLevel> level);
/// Adds a listener that sees every record besides the sink (used by state dumps).
int add_listener(LogSink listener);
void remove_listener(int id);
const char* level_name(LogLevel level);
/// Longest piece of a word `quoted` shows, in bytes.
inline constexpr size_t kQuotedMax = 40;
/// The word in double quotes, cut after kQuotedMax bytes (at a character boundary) with "..."
/// added: a line about bad input shows what it was without echoing all of it.
std::string quoted(std::string_view word);
}  // namespace log

/// Captures every record while alive (and still forwards nothing): for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<LogRecord>& records() const { return records_; }
  /// Number of records at `level` whose text contains `needle`.
  int count(LogLevel level, std::string_view needle = {}) const;
  bool contains(std::string_view needle) const;
  void clear() { records_.clear(); }

 private:
  std::vector<LogRecord> records_;
};

}  // namespace pa
