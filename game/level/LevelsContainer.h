#pragma once
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "game/level/Level.h"
#include "game/level/RandomLevelInfo.h"

namespace Engine {
class Random;
}

namespace Bowling {

/// The level catalogue: the hand-made levels in play order and the pool of stages that every
/// later level is drawn from. Checked when it loads: a catalogue the game could not play
/// (no levels, an empty level, a size range the pool cannot fill, a stage path outside the
/// assets folder) is refused with the field and the reason.
class LevelsContainer : public Engine::Asset {
  public:
    std::vector<Level> levels;
    std::vector<std::string> allStagesPath;
    RandomLevelInfo randomLevelsInfo;

    /// Number of hand-made levels.
    int PregeneratedLevelsCount() const { return static_cast<int>(levels.size()); }
    /// The hand-made level at `levelIndex` (below PregeneratedLevelsCount).
    const Level& GetLevel(int levelIndex) const { return levels.at(levelIndex); }
    /// A fresh list of distinct stage paths, its size drawn from the random size range.
    std::vector<std::string> GetRandomLevel(Engine::Random& random) const;
    /// One stage path of the pool, chosen uniformly.
    const std::string& GetRandomStage(Engine::Random& random) const;

    /// Throws Engine::ResourceError naming the first field the game could not play.
    void CheckLoaded() const override;

    static void DescribeFields(auto& fields) {
        fields.Field("levels", &LevelsContainer::levels);
        fields.Field("allStagesPath", &LevelsContainer::allStagesPath);
        fields.Field("randomLevelsInfo", &LevelsContainer::randomLevelsInfo);
    }
};

}  // namespace Bowling
