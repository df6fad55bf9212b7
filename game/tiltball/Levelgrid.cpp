#include "game/tiltball/Levelgrid.h"

#include "engine/scene/inspector.h"
#include "engine/scene/static_state.h"
#include "engine/ui/graphics.h"

namespace pa {

int Levelgrid::page = 0;

namespace {
const static_state::Initial initial{Levelgrid::page};
}  // namespace

const OperationList& Levelgrid::operations() const {
  static const OperationList table = {op("Onnextgroup_but", &Levelgrid::Onnextgroup_but),
                                      op("Onprevgroup_but", &Levelgrid::Onprevgroup_but)};
  return table;
}

void Levelgrid::inspect(Inspector& in) const { in.field("page", page); }

void Levelgrid::on_enable() { Showpage(page); }

void Levelgrid::Onnextgroup_but() { Showpage(page + 1); }
void Levelgrid::Onprevgroup_but() { Showpage(page - 1); }

void Levelgrid::Showpage(int index) {
  const int n = static_cast<int>(pages.size());
  if (n == 0) return;
  page = ((index % n) + n) % n;
  for (int i = 0; i < n; ++i) {
    if (pages[static_cast<size_t>(i)]) pages[static_cast<size_t>(i)]->set_active(i == page);
  }
  if (title && page < static_cast<int>(titles.size()))
    title->text = titles[static_cast<size_t>(page)];
}

}  // namespace pa
