#include "engine/prefs/sqlite/found_row.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/utf8.h"
#include "engine/prefs/sqlite/row_seal.h"
#include "engine/prefs/sqlite/store_check.h"

namespace pa {
namespace {

int clamp_int(int64_t v) {
  return static_cast<int>(v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : v));
}

std::optional<PreferenceValue> as_held(const RawRow& raw) {
  switch (raw.held) {
    case RawRow::Class::integer:
      return PreferenceValue(clamp_int(raw.integer));
    case RawRow::Class::real:
      if (std::isnan(raw.real)) return std::nullopt;
      return PreferenceValue(static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, raw.real))));
    case RawRow::Class::text:
      return PreferenceValue(std::string(raw.text));
    case RawRow::Class::other:
      break;
  }
  return std::nullopt;
}

// The value as the class its type tag names, when what is held says exactly that: an int or a
// float written out as text, a whole float for an int, an int a float holds exactly.
std::optional<PreferenceValue> as_tagged(const RawRow& raw) {
  if (!raw.type) return std::nullopt;
  const std::string_view t = raw.text;
  switch (*raw.type) {
    case kStoredInt: {
      if (raw.held == RawRow::Class::text) {
        int v = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) return v;
      } else if (raw.held == RawRow::Class::real && std::trunc(raw.real) == raw.real &&
                 raw.real >= INT_MIN && raw.real <= INT_MAX) {
        return static_cast<int>(raw.real);
      }
      return std::nullopt;
    }
    case kStoredFloat: {
      if (raw.held == RawRow::Class::text && !t.empty()) {
        // strtof, as not every standard library reads floats with from_chars (the browser's).
        const std::string text(t);
        char* end = nullptr;
        const float v = std::strtof(text.c_str(), &end);
        if (end == text.c_str() + text.size() && std::isfinite(v)) return v;
      } else if (raw.held == RawRow::Class::integer &&
                 static_cast<int64_t>(static_cast<float>(raw.integer)) == raw.integer) {
        return static_cast<float>(raw.integer);
      }
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

bool held_matches_tag(const RawRow& raw) {
  if (!raw.type) return false;
  switch (*raw.type) {
    case kStoredInt:
      return raw.held == RawRow::Class::integer;
    case kStoredFloat:
      return raw.held == RawRow::Class::real;
    case kStoredString:
      return raw.held == RawRow::Class::text;
    default:
      return false;
  }
}

bool is_text_sound(const FoundRow& row) {
  const auto* s = std::get_if<std::string>(&row.entry.value);
  return is_valid_utf8(row.entry.key) && (!s || is_valid_utf8(*s));
}

}  // namespace

std::optional<FoundRow> judge_row(const RawRow& raw, bool mend) {
  if (!raw.key) return std::nullopt;
  std::optional<PreferenceValue> held = as_held(raw);
  std::optional<PreferenceValue> tagged = held_matches_tag(raw) ? std::nullopt : as_tagged(raw);
  if (!held && !tagged) return std::nullopt;
  FoundRow row;
  row.entry.key = std::string(*raw.key);
  if (raw.sealed_layout && raw.seal) {
    // The seal says which reading was written: the value as held (the tag took the damage) or
    // as its tag names it.
    for (const std::optional<PreferenceValue>* v : {&held, &tagged}) {
      if (*v && seal_holds(row.entry.key, **v, *raw.seal)) {
        row.entry.value = **v;
        row.commit = sealed_commit(*raw.seal);
        row.proof = FoundRow::Proof::sealed;
        row.retyped = !held_matches_tag(raw);
        return row;
      }
    }
    for (const std::optional<PreferenceValue>* v : {&held, &tagged}) {
      if (!mend || !*v) continue;
      std::string key = row.entry.key;
      PreferenceValue value = **v;
      int64_t seal = *raw.seal;
      if (repair_one_bit(key, value, seal)) {
        row.entry = {std::move(key), std::move(value)};
        row.commit = sealed_commit(seal);
        row.proof = FoundRow::Proof::repaired;
        if (!is_text_sound(row)) return std::nullopt;
        return row;
      }
    }
  }
  row.proof = raw.sealed_layout ? FoundRow::Proof::failed : FoundRow::Proof::unsealed;
  row.retyped = !held_matches_tag(raw);
  row.entry.value = tagged ? std::move(*tagged) : std::move(*held);
  if (!is_text_sound(row)) return std::nullopt;
  return row;
}

namespace {

struct Choice {
  const FoundRow* row = nullptr;
  RowSource source = RowSource::table;
};

bool better(const FoundRow& row, RowSource source, const Choice& than) {
  if (!than.row) return true;
  if (row.trusted() != than.row->trusted()) return row.trusted();
  if (!row.trusted()) return false;  // the first found stays: the table's
  if (row.commit != than.row->commit) return row.commit > than.row->commit;
  return source < than.source;
}

std::string joined(const std::vector<std::string>& keys) {
  constexpr size_t kListed = 12;  // a log line stays readable
  std::string out;
  for (size_t i = 0; i < keys.size() && i < kListed; ++i) {
    if (i > 0) out += ", ";
    out += "\"" + keys[i] + "\"";
  }
  if (keys.size() > kListed) out += " and " + std::to_string(keys.size() - kListed) + " more";
  return out;
}

}  // namespace

Recovery recover_rows(const std::vector<FoundRow>& table, const std::vector<FoundRow>& pages,
                      const std::vector<FoundRow>& copy) {
  std::map<std::string_view, Choice> chosen;  // in key order, so the log lists keys in order
  Recovery r;
  const auto consider = [&](const std::vector<FoundRow>& rows, RowSource source) {
    for (const FoundRow& row : rows) {
      if (source == RowSource::copy && !row.trusted()) continue;
      if (row.trusted()) r.last_commit = std::max(r.last_commit, row.commit);
      Choice& c = chosen[row.entry.key];
      if (better(row, source, c)) c = {&row, source};
    }
  };
  consider(table, RowSource::table);
  consider(pages, RowSource::pages);
  consider(copy, RowSource::copy);
  std::set<std::string_view> copied;
  for (const FoundRow& row : copy) {
    if (row.trusted()) copied.insert(row.entry.key);
  }
  for (const auto& [key, c] : chosen) {
    const FoundRow& row = *c.row;
    if (!row.trusted() && !copied.empty() && !copied.contains(key)) {
      r.dropped.emplace_back(key);
      continue;
    }
    r.entries.push_back(row.entry);
    std::vector<std::string>* list = nullptr;
    if (c.source == RowSource::copy) {
      list = &r.from_copy;
    } else if (c.source == RowSource::pages) {
      list = &r.from_pages;
    } else if (row.proof == FoundRow::Proof::repaired) {
      list = &r.repaired;
    } else if (row.proof == FoundRow::Proof::failed) {
      list = &r.unverified;
    } else {
      ++r.kept;
    }
    if (list) list->emplace_back(key);
    if (c.source == RowSource::table && row.retyped)
      (row.trusted() ? r.tags_mended : r.retyped).emplace_back(key);
  }
  return r;
}

std::string Recovery::summary(std::string_view copy_name) const {
  std::string out = "kept " + std::to_string(kept) + " values as found";
  const auto add = [&out](size_t n, std::string_view what) {
    if (n > 0) out += ", " + std::to_string(n) + " " + std::string(what);
  };
  add(repaired.size(), "mended from their seals");
  add(from_pages.size(), "read from the file's pages and log");
  add(from_copy.size(), "restored from the last good copy " + std::string(copy_name));
  add(unverified.size(), "kept as read though their seals fail");
  add(dropped.size(), "dropped, their keys unknown to the copy");
  return out;
}

std::vector<std::string> Recovery::details(std::string_view copy_name) const {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::vector<std::string>& keys, const std::string& what) {
    if (!keys.empty()) lines.push_back(what + ": " + joined(keys));
  };
  add(repaired, "mended from their seals (one bit had flipped)");
  add(from_pages, "read from the file's pages and log (the table no longer held them whole)");
  add(from_copy, "restored from the last good copy " + std::string(copy_name) +
                     " (damaged or missing in the file)");
  add(unverified, "kept as read though their seals fail (no sound copy anywhere)");
  add(dropped, "dropped: their seals fail and the last good copy holds no such key");
  add(retyped, "read as the type their rows name, which their values did not have");
  add(tags_mended, "their type tags were damaged; their seals confirm the values as stored");
  return lines;
}

}  // namespace pa
