#include "engine/levels/unpacked_level.h"

#include <memory>

namespace pa {
namespace {

std::unique_ptr<UnpackedLevelFormat>& registered() {
  static std::unique_ptr<UnpackedLevelFormat> format;
  return format;
}

}  // namespace

void register_unpacked_level_format(UnpackedLevelFormat format) {
  registered() = std::make_unique<UnpackedLevelFormat>(std::move(format));
}

const UnpackedLevelFormat* unpacked_level_format() { return registered().get(); }

std::string unpacked_level_name(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace pa
