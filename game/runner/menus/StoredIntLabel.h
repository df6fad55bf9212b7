// A label that shows a stored int (the best score, the coin purse) and keeps it current.
#pragma once

#include <string>

#include "engine/scene/script.h"

namespace pa {

class StoredIntLabel : public Script {
 public:
  /// The preference key read; a missing key shows 0.
  std::string keyname;
  /// Put before the number, e.g. "BEST ".
  std::string prefix;

  void inspect(Inspector& in) const override;
  void on_enable() override;
  void every_frame() override;

 private:
  void refresh();
};

}  // namespace pa
