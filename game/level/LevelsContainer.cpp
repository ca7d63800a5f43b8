/*
 * Validates the level catalogue and draws random levels from its pool of stage paths. The drawing
 * code relies on CheckLoaded having passed: it does not test for an empty pool or a bad size range
 * itself.
 */
#include "game/level/LevelsContainer.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/random/Random.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Bowling {

namespace {

// Always throws, so the checks that follow a call can count on the refused condition being false.
void Refuse(const std::string& field, const std::string& reason) {
    throw Engine::ResourceError(fmt::format("field '{}': {}", field, reason));
}

void CheckStagePath(const std::string& field, const std::string& path) {
    if (!Engine::Resources::IsInsideAssets(path)) {
        Refuse(field, fmt::format("stage path '{}' is outside the assets folder", path));
    }
}

}  // namespace

void LevelsContainer::CheckLoaded() const {
    if (levels.empty()) Refuse("levels", "the catalogue has no levels");
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string field = fmt::format("levels[{}].stagesPath", i);
        if (levels[i].stagesPath.empty()) Refuse(field, "a level needs at least one stage");
        for (size_t k = 0; k < levels[i].stagesPath.size(); ++k) {
            // The field name pinpoints the entry, for example levels[2].stagesPath[0].
            CheckStagePath(fmt::format("{}[{}]", field, k), levels[i].stagesPath[k]);
        }
    }
    for (size_t k = 0; k < allStagesPath.size(); ++k) {
        CheckStagePath(fmt::format("allStagesPath[{}]", k), allStagesPath[k]);
    }
    // The order of these checks matters: once least is at least 1 and most is not below it, most
    // is positive and its cast to size_t below cannot wrap.
    const int least = randomLevelsInfo.MinStagesCount;
    const int most = randomLevelsInfo.MaxStagesCount;
    if (least < 1) {
        Refuse("randomLevelsInfo.MinStagesCount",
               fmt::format("{} is below 1: a random level needs a stage", least));
    }
    if (most < least) {
        Refuse("randomLevelsInfo.MaxStagesCount",
               fmt::format("{} is below MinStagesCount {}", most, least));
    }
    // A random level holds distinct stages, so the draw could never end with fewer.
    const size_t distinct = std::set<std::string>(allStagesPath.begin(), allStagesPath.end()).size();
    if (static_cast<size_t>(most) > distinct) {
        Refuse("randomLevelsInfo.MaxStagesCount",
               fmt::format("{} is more than the {} distinct stages of allStagesPath", most,
                           distinct));
    }
}

const std::string& LevelsContainer::GetRandomStage(Engine::Random& random) const {
    // The draw is over entries, so a path listed twice comes up twice as often.
    return allStagesPath.at(random.Range(0, static_cast<int>(allStagesPath.size())));
}

std::vector<std::string> LevelsContainer::GetRandomLevel(Engine::Random& random) const {
    // The upper bound is exclusive, hence the + 1: a range of 3 to 5 calls Range(3, 6) and can
    // give 3, 4 or 5.
    const int count =
        random.Range(randomLevelsInfo.MinStagesCount, randomLevelsInfo.MaxStagesCount + 1);
    std::vector<std::string> paths;
    // A repeated path is thrown away and drawn again, so the list keeps the order of first draws.
    while (static_cast<int>(paths.size()) < count) {
        const std::string& drawn = GetRandomStage(random);
        if (std::find(paths.begin(), paths.end(), drawn) == paths.end()) paths.push_back(drawn);
    }
    return paths;
}

}  // namespace Bowling
