/*
 * Offers one named operation that calls the shared store-link helper, with the type name as log
 * tag.
 */
#include "game/shell/Ratebutton.h"

#include "game/shell/shell_links.h"

namespace pa {

const OperationList& Ratebutton::operations() const {
  static const OperationList table = {op("Ratemy", &Ratebutton::Ratemy)};
  return table;
}

void Ratebutton::Ratemy() { open_runner_store_page(type_name()); }

}  // namespace pa
