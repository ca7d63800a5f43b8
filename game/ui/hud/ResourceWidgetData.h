#pragma once
#include <memory>

#include "engine/ui/Sprite.h"

namespace Bowling {

/// What the resource widget shows: a currency's icon and balance.
struct ResourceWidgetData {
    std::shared_ptr<const Engine::Sprite> Icon;
    int Count = 0;
};

}  // namespace Bowling
