#include "game/runner/menus/Ratebutton.h"

#include "game/runner/menus/menu_links.h"

namespace pa {

const OperationList& Ratebutton::operations() const {
  static const OperationList table = {op("Ratemy", &Ratebutton::Ratemy)};
  return table;
}

void Ratebutton::Ratemy() { open_runner_store_page(type_name()); }

}  // namespace pa
