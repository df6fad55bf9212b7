#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace pa {
namespace {

struct LogState {
  // Lines may come from other threads (the preference store writes on one of its own); a sink
  // may itself log, so the lock is reentrant.
  std::recursive_mutex mutex;
  LogSink sink;
  std::optional<LogLevel> terminal_level = LogLevel::info;
  std::vector<std::pair<int, LogSink>> listeners;
  int next_listener = 1;
};

LogState& state() {
  static LogState s;
  return s;
}

void default_sink(const LogRecord& r) {
  std::fprintf(stderr, "[%s] %s: %s\n", log::level_name(r.level), r.module.c_str(), r.text.c_str());
}

}  // namespace

namespace log {

std::string quoted(std::string_view word) {
  size_t cut = word.size();
  if (cut > kQuotedMax) {
    cut = kQuotedMax;
    // Never split a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;
  }
  std::string out;
  out.reserve(cut + 5);
  out.push_back('"');
  out.append(word.substr(0, cut));
  if (cut < word.size()) out.append("...");
  out.push_back('"');
  return out;
}

const char* level_name(LogLevel level) {
  switch (level) {
    case LogLevel::info:
      return "info";
    case LogLevel::warning:
      return "warning";
    case LogLevel::error:
      return "error";
  }
  return "?";
}

void write(LogLevel level, std::string_view module, std::string_view text) {
  // Scripts log on the frame path: one record per thread is refilled line after line, so its
  // strings stop allocating once they have held the longest line. A line written from inside
  // a sink or listener gets a record of its own, as the outer one is still being read.
  thread_local LogRecord reused;
  thread_local bool reused_busy = false;
  LogRecord own;
  LogRecord& record = reused_busy ? own : reused;
  struct Hold {
    bool& busy;
    bool was;
    ~Hold() { busy = was; }
  } hold{reused_busy, reused_busy};
  reused_busy = true;
  record.level = level;
  record.module.assign(module);
  record.text.assign(text);
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    s.sink(record);
  } else if (s.terminal_level && level >= *s.terminal_level) {
    default_sink(record);
  }
  for (auto& [id, listener] : s.listeners) listener(record);
}

void info(std::string_view module, std::string_view text) { write(LogLevel::info, module, text); }
void warning(std::string_view module, std::string_view text) {
  write(LogLevel::warning, module, text);
}
void error(std::string_view module, std::string_view text) { write(LogLevel::error, module, text); }

void set_sink(LogSink sink) {
  std::lock_guard lock(state().mutex);
  state().sink = std::move(sink);
}

void set_terminal_level(std::optional<LogLevel> level) {
  std::lock_guard lock(state().mutex);
  state().terminal_level = level;
}

int add_listener(LogSink listener) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  s.listeners.emplace_back(s.next_listener, std::move(listener));
  return s.next_listener++;
}

void remove_listener(int id) {
  std::lock_guard lock(state().mutex);
  auto& l = state().listeners;
  std::erase_if(l, [id](const auto& p) { return p.first == id; });
}

}  // namespace log

LogCapture::LogCapture() {
  log::set_sink([this](const LogRecord& r) { records_.push_back(r); });
}

LogCapture::~LogCapture() { log::set_sink({}); }

int LogCapture::count(LogLevel level, std::string_view needle) const {
  int n = 0;
  for (const auto& r : records_) {
    if (r.level == level && r.text.find(needle) != std::string::npos) ++n;
  }
  return n;
}

bool LogCapture::contains(std::string_view needle) const {
  for (const auto& r : records_) {
    if (r.text.find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace pa
