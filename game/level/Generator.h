#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/level/LevelsContainer.h"

namespace Bowling {

class Stage;

/// Turns a level index into live stages lined up along the forward axis, moves the backdrop
/// behind the last one, and destroys them again. The stages are its children and it is the
/// only one that destroys them.
class Generator : public Engine::Component {
  public:
    /// Where the first stage starts along z, and the depth the backdrop formula assumes.
    static constexpr float FirstStageOffset = 45.0f;
    static constexpr float StageDepth = 110.0f;

    /// Builds the level with this zero-based index; returns the live stages in play order.
    std::vector<Engine::Handle<Stage>>& GenerateLevel(int levelNumber);
    /// Destroys the current level's stages (they go at the end of the frame).
    void ClearGenerator();
    /// Rebuilds the stage at `stageIndex` in place, with the same name and position.
    void Reborn(int stageIndex);
    /// The live stages of the current level; the same list object for the generator's life.
    std::vector<Engine::Handle<Stage>>& GeneratedStages() { return generatedStages; }

    static void DescribeFields(auto& fields) {
        fields.Field("levelsContainer", &Generator::levelsContainer);
        fields.Field("backgroundStage", &Generator::backgroundStage);
    }

    std::shared_ptr<LevelsContainer> levelsContainer;
    Engine::Handle<Engine::GameObject> backgroundStage;

  private:
    Stage& InstantiateStage(const std::string& path);

    std::vector<Engine::Handle<Stage>> generatedStages;
};

}  // namespace Bowling
