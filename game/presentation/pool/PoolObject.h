#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Bowling {

/// Marks a recyclable template; copies share its pool name. No name, no pooling.
class PoolObject : public Engine::Component {
  public:
    std::string Name;

    static void DescribeFields(auto& fields) { fields.Field("Name", &PoolObject::Name); }
};

}  // namespace Bowling
