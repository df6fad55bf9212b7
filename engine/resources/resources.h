// Text resources and packed assets: files under assets/ are built into the binary and looked
// up by their path relative to assets/ (e.g. "leveldata", "fonts/DejaVuSans.ttf").
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pa::resources {

struct EmbeddedAsset {
  const char* name;
  const unsigned char* data;
  size_t size;
};

/// The asset's bytes, or none when there is no such asset.
std::optional<std::string_view> find(std::string_view name);
/// The asset as it was packed into the binary, whatever override stands in for it: what to
/// fall back on when the content in use is unusable.
std::optional<std::string_view> find_packed(std::string_view name);
/// Every packed asset name.
std::vector<std::string> names();
/// Makes `name` resolve to `content` (tests and tools); cleared by remove_override.
void set_override(std::string name, std::string content);
void remove_override(std::string_view name);

namespace detail {
std::span<const EmbeddedAsset> embedded_assets();
}

}  // namespace pa::resources
