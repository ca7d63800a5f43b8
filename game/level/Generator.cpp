/*
 * Builds a level by choosing a list of stage paths, instantiating each under this object and
 * keeping handles to them in one list. That list is cleared and refilled but not replaced, so a
 * reference a caller holds stays valid.
 */
#include "game/level/Generator.h"

#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "game/level/Stage.h"

namespace Bowling {

Stage& Generator::InstantiateStage(const std::string& path) {
    Engine::Resources& resources = GetRuntime().GetModule<Engine::Resources>();
    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    return resources.InstantiateAs<Stage>(path, options);
}

std::vector<Engine::Handle<Stage>>& Generator::GenerateLevel(int levelNumber) {
    // This only drops the handles. The previous level's objects are destroyed by ClearGenerator,
    // so it has to run first.
    generatedStages.clear();
    // With 20 hand-made levels, indices 0 to 19 are read from the catalogue and 20 is the first
    // drawn one. Each call draws anew, so the same index can give other stages.
    const std::vector<std::string> paths =
        levelNumber < levelsContainer->PregeneratedLevelsCount()
            ? levelsContainer->GetLevel(levelNumber).Stages()
            : levelsContainer->GetRandomLevel(GetRuntime().GetModule<Engine::Random>());
    for (size_t i = 0; i < paths.size(); ++i) {
        Stage& stage = InstantiateStage(paths[i]);
        // Each stage goes by its own depth times its index: seamless when all are 110 deep.
        stage.GetTransform().SetPosition(
            {0.0f, 0.0f, stage.ZSize() * static_cast<float>(i) + FirstStageOffset});
        // The name is the resource path, which Reborn reads back to load the same stage.
        stage.GetGameObject().SetName(paths[i]);
        generatedStages.emplace_back(&stage);
    }
    // Three stages put the backdrop at 3 * 110 + 45 = 375.
    if (Engine::GameObject* backdrop = backgroundStage.Get()) {
        backdrop->GetTransform().SetPosition(
            Engine::Math::Forward() *
            (static_cast<float>(paths.size()) * StageDepth + FirstStageOffset));
    }
    return generatedStages;
}

void Generator::ClearGenerator() {
    for (auto& stage : generatedStages) {
        if (Stage* live = stage.Get()) live->GetGameObject().Destroy();
    }
    generatedStages.clear();
    // Templates stay cached in Resources: every level reuses the same few stage files.
}

void Generator::Reborn(int stageIndex) {
    Stage& old = *generatedStages.at(stageIndex);
    const std::string name = old.GetGameObject().GetName();
    const Engine::Vector3 position = old.GetTransform().GetPosition();
    old.GetGameObject().Destroy();
    Stage& rebuilt = InstantiateStage(name);
    rebuilt.GetTransform().SetPosition(position);
    rebuilt.GetGameObject().SetName(name);
    generatedStages[stageIndex] = &rebuilt;
}

}  // namespace Bowling
