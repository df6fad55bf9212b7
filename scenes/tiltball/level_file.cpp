// Reading a level file: the JSON is read field by field into a LevelLayout, then the level as a
// whole is checked (the gate can open, no two pieces of ground share space, the spawn place is
// over ground, the kill zone lies below it all).
#include "scenes/tiltball/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/core/json_numbers.h"
#include "engine/core/text_hash.h"
#include "engine/resources/resources.h"

namespace pa::tiltball {
namespace {

using json = nlohmann::json;

constexpr float kFar = 1000;  // no spot of a level lies further out
constexpr size_t kMaxPieces = 200;
/// How far a top face may run into another piece before they count as overlapping.
constexpr float kOverlapSlack = 0.05f;
/// A spawn place is over ground when a top face lies at most this far under it.
constexpr float kSpawnDrop = 2;

std::string fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

/// "line L, column C" of byte `offset` of `text`.
std::string line_and_column(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  const std::string_view before = text.substr(0, offset);
  const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
  const size_t start = before.rfind('\n');
  const size_t column = start == std::string_view::npos ? offset + 1 : offset - start;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// A key as one token of a JSON pointer ("~" and "/" escaped).
std::string pointer_token(const std::string& key) {
  std::string out;
  for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return out;
}

class Reader {
 public:
  Reader(std::string_view file, std::vector<LevelProblem>& problems)
      : file_(file), problems_(problems) {}

  void problem(std::string where, std::string what, std::string expected) {
    problems_.push_back({file_, std::move(where), std::move(what), std::move(expected)});
  }

  /// Reports every key of `object` that is not one of `known`.
  void known_keys(const json& object, const std::string& where,
                  const std::vector<std::string_view>& known) {
    for (const auto& [key, value] : object.items()) {
      if (std::find(known.begin(), known.end(), key) != known.end()) continue;
      std::string list;
      for (std::string_view k : known) list += (list.empty() ? "" : ", ") + std::string(k);
      problem(where + "/" + pointer_token(key), "unknown element \"" + key + "\"",
              "one of " + list);
    }
  }

  /// A number from `low` to `high` into `out`; false (reported) otherwise.
  bool number(const json& v, const std::string& where, float low, float high, float& out,
              std::string_view what = "a number") {
    const std::string expected = std::string(what) + " from " + fmt(low) + " to " + fmt(high);
    if (!v.is_number()) {
      problem(where, "is " + std::string(v.type_name()), expected);
      return false;
    }
    const double d = v.get<double>();
    if (!(d >= low && d <= high)) {
      problem(where, "is " + v.dump(), expected);
      return false;
    }
    out = static_cast<float>(d);
    return true;
  }

  /// [x, z] into `out`.
  bool spot(const json& v, const std::string& where, Spot& out) {
    if (!v.is_array() || v.size() != 2) {
      problem(where,
              "is " + std::string(v.is_array() ? "a list of " + std::to_string(v.size())
                                               : v.type_name()),
              "a spot [x, z]");
      return false;
    }
    const bool x = number(v[0], where + "/0", -kFar, kFar, out.x);
    const bool z = number(v[1], where + "/1", -kFar, kFar, out.z);
    return x && z;
  }

  /// An object's field: required ones missing are reported; optional ones give null.
  const json* field(const json& object, const std::string& where, const char* key, bool required,
                    std::string_view expected) {
    auto it = object.find(key);
    if (it != object.end()) return &*it;
    if (required) problem(where, std::string("has no \"") + key + "\"", std::string(expected));
    return nullptr;
  }

  /// Whether `top` lies at least `least` above `bottom`; reported when not.
  bool rises(const std::string& where, float bottom, float top, float least) {
    if (top - bottom >= least) return true;
    problem(where + "/top", "is " + fmt(top) + ", not above the bottom",
            "a top at least " + fmt(least) + " above " + fmt(bottom));
    return false;
  }

  /// Reads an optional list under `key`, each item through `read`.
  void list(const json& doc, const char* key,
            const std::function<void(const json&, const std::string&)>& read) {
    const std::string where = std::string("/") + key;
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_array()) {
      problem(where, std::string("is ") + it->type_name(), "a list");
      return;
    }
    if (it->size() > kMaxPieces) {
      problem(where, "holds " + std::to_string(it->size()) + " entries",
              "at most " + std::to_string(kMaxPieces));
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) read((*it)[i], where + "/" + std::to_string(i));
  }

  /// An object of numbers: `fields` gives each key, its range and whether it must be there.
  struct Field {
    const char* key;
    float low, high;
    float* out;
    bool required = true;
  };
  bool object(const json& v, const std::string& where, std::string_view expected,
              std::initializer_list<Field> fields) {
    if (!v.is_object()) {
      problem(where, std::string("is ") + v.type_name(), std::string(expected));
      return false;
    }
    std::vector<std::string_view> names;
    bool ok = true;
    for (const Field& f : fields) {
      names.emplace_back(f.key);
      if (const json* value = field(v, where, f.key, f.required, expected)) {
        ok = number(*value, where + "/" + f.key, f.low, f.high, *f.out) && ok;
      } else {
        ok = ok && !f.required;
      }
    }
    const size_t before = problems_.size();
    known_keys(v, where, names);
    return ok && problems_.size() == before;
  }

 private:
  std::string file_;
  std::vector<LevelProblem>& problems_;
};

// ---- The level as a whole ----

/// A piece of ground as the checks see it: a box in the level plane (centre, half sizes, turn)
/// and the top faces the ball rolls on (a lift has two, one at each end of its travel).
struct Piece {
  std::string where;
  Vec2 centre;
  Vec2 half;   // along its length, across its thickness
  float turn;  // radians, positive runs down to the right
  std::vector<std::pair<Vec2, Vec2>> tops;
};

Vec2 along(float turn) { return {std::cos(turn), -std::sin(turn)}; }
Vec2 up(float turn) { return {std::sin(turn), std::cos(turn)}; }
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Piece slab_piece(const Slab& s, std::string where) {
  const float turn = s.tilt * std::numbers::pi_v<float> / 180;
  const Vec2 top{s.x, s.z};
  const Vec2 a = along(turn) * (s.length / 2);
  return {std::move(where),
          top - up(turn) * (kThickness / 2),
          {s.length / 2, kThickness / 2},
          turn,
          {{top - a, top + a}}};
}

Piece lift_piece(const Lift& l, std::string where) {
  const float h = l.length / 2;
  const float low = l.bottom - kThickness;
  return {std::move(where),
          {l.x, (low + l.top) / 2},
          {h, (l.top - low) / 2},
          0,
          {{{l.x - h, l.bottom}, {l.x + h, l.bottom}}, {{l.x - h, l.top}, {l.x + h, l.top}}}};
}

/// Whether the segment a-b runs into the piece's box, shrunk by the slack on every side.
bool runs_into(const Piece& p, Vec2 a, Vec2 b) {
  const Vec2 u = along(p.turn), v = up(p.turn);
  const Vec2 la{dot(a - p.centre, u), dot(a - p.centre, v)};
  const Vec2 lb{dot(b - p.centre, u), dot(b - p.centre, v)};
  float t0 = 0, t1 = 1;
  const float lo[2] = {-p.half.x + kOverlapSlack, -p.half.y + kOverlapSlack};
  const float hi[2] = {p.half.x - kOverlapSlack, p.half.y - kOverlapSlack};
  const float start[2] = {la.x, la.y}, delta[2] = {lb.x - la.x, lb.y - la.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (lo[axis] >= hi[axis]) return false;
    if (delta[axis] == 0) {
      if (start[axis] <= lo[axis] || start[axis] >= hi[axis]) return false;
      continue;
    }
    float e0 = (lo[axis] - start[axis]) / delta[axis];
    float e1 = (hi[axis] - start[axis]) / delta[axis];
    if (e0 > e1) std::swap(e0, e1);
    t0 = std::max(t0, e0);
    t1 = std::min(t1, e1);
    if (t0 >= t1) return false;
  }
  return true;
}

/// Whether two top faces lie on one line and share more than the slack of it.
bool coincide(std::pair<Vec2, Vec2> a, std::pair<Vec2, Vec2> b) {
  const Vec2 d = a.second - a.first;
  const float length = d.length();
  if (length <= 0) return false;
  const Vec2 u = d / length;
  const auto off_line = [&](Vec2 p) {
    const Vec2 r = p - a.first;
    return std::fabs(r.x * u.y - r.y * u.x) > kOverlapSlack;
  };
  if (off_line(b.first) || off_line(b.second)) return false;
  const float s0 = dot(b.first - a.first, u), s1 = dot(b.second - a.first, u);
  return std::min(length, std::max(s0, s1)) - std::max(0.0f, std::min(s0, s1)) > kOverlapSlack;
}

bool overlap(const Piece& a, const Piece& b) {
  for (const auto& top : a.tops) {
    for (const auto& other : b.tops) {
      if (coincide(top, other)) return true;
    }
  }
  for (const auto& [from, to] : a.tops) {
    if (runs_into(b, from, to)) return true;
  }
  for (const auto& [from, to] : b.tops) {
    if (runs_into(a, from, to)) return true;
  }
  return false;
}

void check_level(const LevelLayout& level, Reader& r, bool has_gate, int gate_rings) {
  const int rings = static_cast<int>(level.rings.size());
  if (has_gate && gate_rings != rings) {
    r.problem("/gate/rings",
              "asks for " + std::to_string(gate_rings) + " rings while the level has " +
                  std::to_string(rings) +
                  (gate_rings > rings ? ": the gate could never open"
                                      : ": the gate opens only once every ring is passed"),
              "the number of rings, " + std::to_string(rings));
  }
  if (!has_gate && rings > 0) {
    r.problem("/gate", "is missing while the level has rings",
              "a gate {\"rings\": " + std::to_string(rings) + "}");
  }

  std::vector<Piece> pieces;
  for (size_t i = 0; i < level.slabs.size(); ++i) {
    pieces.push_back(slab_piece(level.slabs[i], "/platforms/" + std::to_string(i)));
  }
  for (size_t i = 0; i < level.lifts.size(); ++i) {
    pieces.push_back(lift_piece(level.lifts[i], "/lifts/" + std::to_string(i)));
  }
  const auto flat = [&](const auto& list, const char* key) {
    for (size_t i = 0; i < list.size(); ++i) {
      pieces.push_back(slab_piece({list[i].x, list[i].z, list[i].length},
                                  std::string("/") + key + "/" + std::to_string(i)));
    }
  };
  flat(level.conveyors, "conveyors");
  flat(level.ice, "ice");
  flat(level.crumbling, "crumbling");
  pieces.push_back(slab_piece({level.finish.x, level.finish.z, 2 * kFinishHalf}, "/finish"));
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (overlap(pieces[i], pieces[j])) {
        r.problem(pieces[i].where, "overlaps " + pieces[j].where,
                  "pieces of ground that share no space");
      }
    }
  }

  const bool over_ground = std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) {
    return std::any_of(p.tops.begin(), p.tops.end(), [&](const auto& top) {
      const auto [a, b] = top;
      if (level.spawn.x <= a.x || level.spawn.x >= b.x) return false;
      const float h = a.y + (b.y - a.y) * (level.spawn.x - a.x) / (b.x - a.x);
      return h <= level.spawn.z && h >= level.spawn.z - kSpawnDrop;
    });
  });
  if (!over_ground) {
    r.problem("/spawn", "is not over ground",
              "a top face of a platform or lift at most " + fmt(kSpawnDrop) + " below it");
  }

  if (level.kill_z) {
    float lowest = std::min(level.spawn.z, level.finish.z - kThickness);
    for (const Piece& p : pieces) {
      for (const auto& [a, b] : p.tops) lowest = std::min({lowest, a.y, b.y});
    }
    if (*level.kill_z > lowest - 1) {
      r.problem("/kill_zone/z", "is " + fmt(*level.kill_z) + ", not below the ground",
                "at most " + fmt(lowest - 1) + ", a unit below the lowest top face");
    }
  }
}

}  // namespace

std::string LevelProblem::line() const {
  return file + ": " + where + ": " + what + "; expected " + expected;
}

LevelFile read_level_file(std::string_view text, std::string_view file) {
  LevelFile out;
  out.text_hash = level_text_hash(text);
  Reader r(file, out.problems);
  if (text.size() > kMaxLevelFileBytes) {
    r.problem("line 1, column 1", "holds " + std::to_string(text.size()) + " bytes",
              "at most " + std::to_string(kMaxLevelFileBytes));
    return out;
  }
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    // The parser counts the byte after the one that broke it.
    r.problem(line_and_column(text, e.byte == 0 ? 0 : e.byte - 1), "is not valid JSON",
              "a JSON object");
    return out;
  } catch (const json::out_of_range&) {
    const std::vector<TextSpan> numbers = overflowing_numbers(text);
    r.problem(line_and_column(text, numbers.empty() ? 0 : numbers.front().offset),
              "holds a number too large to read", "a number of a level's size");
    return out;
  }
  if (!doc.is_object()) {
    r.problem("/", std::string("is ") + doc.type_name(), "a JSON object");
    return out;
  }
  r.known_keys(doc, "",
               {"backdrop", "par", "spawn", "platforms", "walls", "lifts", "conveyors", "ice",
                "crumbling", "bumpers", "wind", "coins", "rings", "gate", "checkpoints",
                "kill_zone", "bomb_time", "finish"});

  LevelLayout level;
  constexpr const char* kBackdrops = "\"meadow\", \"canyon\" or \"peaks\"";
  if (const json* v = r.field(doc, "/", "backdrop", true, kBackdrops)) {
    if (*v == "meadow") {
      level.look = Look::meadow;
    } else if (*v == "canyon") {
      level.look = Look::canyon;
    } else if (*v == "peaks") {
      level.look = Look::peaks;
    } else {
      r.problem("/backdrop", "is " + v->dump(), kBackdrops);
    }
  }
  if (const json* v = r.field(doc, "/", "par", true, "a par time in seconds")) {
    r.number(*v, "/par", 1, 3600, level.par, "seconds");
  }
  if (const json* v = r.field(doc, "/", "bomb_time", false, "")) {
    r.number(*v, "/bomb_time", 1, 3600, level.bombtime, "seconds");
  }
  if (const json* v = r.field(doc, "/", "spawn", true, "a spawn place [x, z]")) {
    r.spot(*v, "/spawn", level.spawn);
  }
  if (const json* v = r.field(doc, "/", "finish", true, "a finish [x, z]")) {
    r.spot(*v, "/finish", level.finish);
  }
  if (!doc.contains("platforms")) r.problem("/", "has no \"platforms\"", "a list of platforms");
  r.list(doc, "platforms", [&](const json& v, const std::string& where) {
    Slab s;
    if (r.object(v, where, "a platform {x, z, length, tilt}",
                 {{"x", -kFar, kFar, &s.x},
                  {"z", -kFar, kFar, &s.z},
                  {"length", 0.5f, 100, &s.length},
                  {"tilt", -40, 40, &s.tilt, false}})) {
      level.slabs.push_back(s);
    }
  });
  r.list(doc, "walls", [&](const json& v, const std::string& where) {
    Wall w;
    if (r.object(v, where, "a wall {x, bottom, top}",
                 {{"x", -kFar, kFar, &w.x},
                  {"bottom", -kFar, kFar, &w.bottom},
                  {"top", -kFar, kFar, &w.top}})) {
      if (r.rises(where, w.bottom, w.top, 0.2f)) level.walls.push_back(w);
    }
  });
  r.list(doc, "lifts", [&](const json& v, const std::string& where) {
    Lift l;
    if (r.object(v, where, "a lift {x, bottom, top, length, speed, rest}",
                 {{"x", -kFar, kFar, &l.x},
                  {"bottom", -kFar, kFar, &l.bottom},
                  {"top", -kFar, kFar, &l.top},
                  {"length", 1, 20, &l.length, false},
                  {"speed", 0.1f, 20, &l.speed, false},
                  {"rest", 0, 10, &l.rest, false}})) {
      if (r.rises(where, l.bottom, l.top, 0.5f)) level.lifts.push_back(l);
    }
  });
  r.list(doc, "conveyors", [&](const json& v, const std::string& where) {
    Belt b;
    if (r.object(v, where, "a conveyor {x, z, length, speed}",
                 {{"x", -kFar, kFar, &b.x},
                  {"z", -kFar, kFar, &b.z},
                  {"length", 1, 100, &b.length},
                  {"speed", -10, 10, &b.speed}})) {
      level.conveyors.push_back(b);
    }
  });
  r.list(doc, "ice", [&](const json& v, const std::string& where) {
    IceStrip i;
    if (r.object(
            v, where, "an ice strip {x, z, length}",
            {{"x", -kFar, kFar, &i.x}, {"z", -kFar, kFar, &i.z}, {"length", 1, 100, &i.length}})) {
      level.ice.push_back(i);
    }
  });
  r.list(doc, "crumbling", [&](const json& v, const std::string& where) {
    CrumblingSlab c;
    if (r.object(v, where, "a crumbling platform {x, z, length, delay}",
                 {{"x", -kFar, kFar, &c.x},
                  {"z", -kFar, kFar, &c.z},
                  {"length", 1, 20, &c.length},
                  {"delay", 0.1f, 10, &c.delay, false}})) {
      level.crumbling.push_back(c);
    }
  });
  r.list(doc, "bumpers", [&](const json& v, const std::string& where) {
    BumperPost b;
    if (r.object(v, where, "a bumper {x, z, speed}",
                 {{"x", -kFar, kFar, &b.x},
                  {"z", -kFar, kFar, &b.z},
                  {"speed", 1, 30, &b.speed, false}})) {
      level.bumpers.push_back(b);
    }
  });
  r.list(doc, "wind", [&](const json& v, const std::string& where) {
    WindBox b;
    if (r.object(v, where, "a wind zone {x, z, width, height, push_x, push_z}",
                 {{"x", -kFar, kFar, &b.x},
                  {"z", -kFar, kFar, &b.z},
                  {"width", 0.5f, 100, &b.width},
                  {"height", 0.5f, 100, &b.height},
                  {"push_x", -40, 40, &b.push_x, false},
                  {"push_z", -40, 40, &b.push_z, false}})) {
      level.wind.push_back(b);
    }
  });
  const auto spots = [&](const char* key, std::vector<Spot>& out) {
    r.list(doc, key, [&](const json& v, const std::string& where) {
      Spot s;
      if (r.spot(v, where, s)) out.push_back(s);
    });
  };
  spots("coins", level.coins);
  spots("rings", level.rings);
  spots("checkpoints", level.checkpoints);
  float gate_rings = 0;
  const json* gate = r.field(doc, "/", "gate", false, "");
  if (gate && r.object(*gate, "/gate", "a gate {rings}", {{"rings", 0, kMaxPieces, &gate_rings}}) &&
      std::floor(gate_rings) != gate_rings) {
    r.problem("/gate/rings", "is " + fmt(gate_rings), "a whole number of rings");
  }
  if (const json* v = r.field(doc, "/", "kill_zone", false, "")) {
    float z = 0;
    if (r.object(*v, "/kill_zone", "a kill zone {z}", {{"z", -kFar, kFar, &z}})) level.kill_z = z;
  }

  if (!out.problems.empty()) return out;
  check_level(level, r, gate != nullptr, static_cast<int>(gate_rings));
  if (out.problems.empty()) out.layout = std::move(level);
  return out;
}

uint64_t level_text_hash(std::string_view text) { return text_hash(text); }

std::string level_asset(std::string_view file) { return "levels/" + std::string(file); }

LevelFile load_level_file(std::string_view file) {
  const std::string asset = level_asset(file);
  if (file.empty()) {
    LevelFile out;
    out.problems.push_back({asset, "/", "no level file is configured", "a \"file\" entry"});
    return out;
  }
  auto text = resources::find(asset);
  if (!text) {
    LevelFile out;
    out.problems.push_back({asset, "/", "is not packed", "a file under assets/levels/"});
    return out;
  }
  return read_level_file(*text, asset);
}

}  // namespace pa::tiltball
