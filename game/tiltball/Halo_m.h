// Marks a halo effect; it has no behaviour of its own.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class Halo_m : public Script {};

}  // namespace pa
