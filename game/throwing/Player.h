#pragma once
#include "engine/core/Component.h"

namespace Bowling {

/// Marks the thrower's root object.
class Player : public Engine::Component {};

}  // namespace Bowling
