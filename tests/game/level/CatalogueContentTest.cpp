/*
 * Loads the shipped level catalogue and builds each stage it names, to catch content that would
 * fail only in play. The runtime gets the modules and asset types that stages need, and an empty
 * scene to build them in. Stage paths from the random pool and from the designed levels are merged
 * into one set, and each stage is then instantiated, checked and destroyed before the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/random/Random.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/RegisterGameTypes.h"
#include "game/level/LevelsContainer.h"
#include "game/level/Stage.h"
#include "game/targets/skittles/Skittle.h"

using namespace Engine;

// The designers' catalogue as shipped: every stage it names loads, is 110 deep, and holds
// active pins in front of the ball's start.
TEST(CatalogueContent, EveryStageOfTheShippedCatalogueIsPlayable) {
    Runtime runtime;
    runtime.AddModule(std::make_unique<Random>(1));
    runtime.AddModule(std::make_unique<TweenManager>(runtime));
    runtime.AddModule(std::make_unique<PhysicsWorld>());
    auto& resources =
        runtime.AddModule(std::make_unique<Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
    // Types have to be known before the first load, because assets name their types as text.
    RegisterPhysicsTypes(resources.GetTypeRegistry());
    RegisterRenderTypes(resources.GetTypeRegistry());
    RegisterAnimationTypes(resources.GetTypeRegistry());
    Bowling::RegisterGameTypes(resources.GetTypeRegistry());
    runtime.CreateScene("Game");

    auto catalogue = resources.Load<Bowling::LevelsContainer>("Settings/LevelsContainer");
    EXPECT_GE(catalogue->PregeneratedLevelsCount(), 15);
    EXPECT_EQ(catalogue->randomLevelsInfo.MinStagesCount, 3);
    EXPECT_EQ(catalogue->randomLevelsInfo.MaxStagesCount, 5);
    EXPECT_GE(catalogue->allStagesPath.size(), 12u);
    // A set drops duplicates, so a path listed twice in the pool makes the set smaller than the
    // list.
    std::set<std::string> named(catalogue->allStagesPath.begin(), catalogue->allStagesPath.end());
    EXPECT_EQ(named.size(), catalogue->allStagesPath.size()) << "the random pool repeats a stage";
    for (const auto& level : catalogue->levels) {
        ASSERT_FALSE(level.Stages().empty());
        // Designed levels may reuse stages; adding them to the same set means a stage is built
        // once however many levels name it.
        for (const auto& path : level.Stages()) named.insert(path);
    }
    for (const std::string& path : named) {
        SCOPED_TRACE(path);
        Bowling::Stage& stage = resources.InstantiateAs<Bowling::Stage>(path);
        EXPECT_FLOAT_EQ(stage.ZSize(), 110.0f);
        // Without this stop, a stage with no pins would pass the loop below unchecked.
        ASSERT_FALSE(stage.Skittles().empty());
        for (const auto& pin : stage.Skittles()) {
            EXPECT_TRUE(pin->GetGameObject().IsActiveInHierarchy());
            EXPECT_TRUE(pin->CompareTag("Skittle"));
            // The margin is 20 units along z: with the ball starting at z = 10, a pin at 30 fails
            // and one at 30.5 passes.
            EXPECT_GT(pin->Position().z, stage.StartProjectilePosition().z + 20.0f);
        }
        stage.GetGameObject().Destroy();
        // Destruction takes effect at the end of a frame, so one frame is run to remove this stage
        // before the next is built.
        runtime.RunFrame(1.0 / 60.0);
    }
}
