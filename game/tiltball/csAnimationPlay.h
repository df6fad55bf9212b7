// Tags an object whose animation plays by itself; it does nothing.
#pragma once

#include "engine/scene/script.h"

namespace pa {

class csAnimationPlay : public Script {};

}  // namespace pa
