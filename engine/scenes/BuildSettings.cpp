/*
 * Looks up a scene's build index by linear search; for a duplicated name, the first position wins.
 */
#include "engine/scenes/BuildSettings.h"

#include <algorithm>

namespace Engine {

int BuildSettings::IndexOf(const std::string& name) const {
    auto it = std::find(scenes.begin(), scenes.end(), name);
    return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

}  // namespace Engine
