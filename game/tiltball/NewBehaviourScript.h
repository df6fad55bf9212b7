// A placeholder script some scene objects carry; it does nothing.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class NewBehaviourScript : public Script {};

}  // namespace pa
