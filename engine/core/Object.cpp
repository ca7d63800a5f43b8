#include "engine/core/Object.h"

namespace Engine {

Object::~Object() = default;

}  // namespace Engine
