#include "game/level/LevelsContainer.h"

#include <algorithm>

#include "engine/random/Random.h"

namespace Bowling {

const std::string& LevelsContainer::GetRandomStage(Engine::Random& random) const {
    return allStagesPath.at(random.Range(0, static_cast<int>(allStagesPath.size())));
}

std::vector<std::string> LevelsContainer::GetRandomLevel(Engine::Random& random) const {
    const int count =
        random.Range(randomLevelsInfo.MinStagesCount, randomLevelsInfo.MaxStagesCount + 1);
    std::vector<std::string> paths;
    while (static_cast<int>(paths.size()) < count) {
        const std::string& drawn = GetRandomStage(random);
        if (std::find(paths.begin(), paths.end(), drawn) == paths.end()) paths.push_back(drawn);
    }
    return paths;
}

}  // namespace Bowling
