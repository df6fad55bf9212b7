// The per-level profile: booleans, strings and a completed flag for each level, kept in the
// preference store under a reserved key prefix, so it has the store's guarantees (reads from
// memory, writes batched into the frame's one transaction, nothing lost on a kill).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pa {

class PreferenceStore;

/// What a profile entry is.
enum class ProfileEntryKind { boolean, string, completed };

/// Every preference key of the profile starts with this; other keys never do.
inline constexpr std::string_view kLevelProfileKeyPrefix = "levelprofile/";

/// Whether a preference key belongs to the profile (state dumps list those apart).
bool is_level_profile_key(std::string_view key);

/// A view of the profile in one preference store; cheap to copy, holds no state of its own.
class LevelProfile {
 public:
  explicit LevelProfile(PreferenceStore& store) : store_(&store) {}

  /// False when never set.
  bool get_bool(std::string_view level, std::string_view property) const;
  void set_bool(std::string_view level, std::string_view property, bool value);
  /// "" when never set; the reference stays valid until the property is written again.
  const std::string& get_string(std::string_view level, std::string_view property) const;
  void set_string(std::string_view level, std::string_view property, std::string_view value);
  /// False when never set.
  bool is_completed(std::string_view level) const;
  void set_completed(std::string_view level, bool completed);

  /// Calls `fn` for every stored entry, in key order (grouped by kind, then level); `property`
  /// is empty for the completed flag, `text` holds a string's value.
  void for_each_entry(const std::function<void(ProfileEntryKind kind, std::string_view level,
                                               std::string_view property, bool flag,
                                               std::string_view text)>& fn) const;

 private:
  PreferenceStore* store_;
};

}  // namespace pa
