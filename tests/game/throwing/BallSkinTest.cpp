/*
 * Checks that the look shown on the ball follows the current item of the user profile. The fixture
 * builds a runtime on the project's assets, instantiates the thrower and the ball, and leaves the
 * profile unconnected until a test calls Construct on the shooter. Init then dresses the ball for
 * the current item, so the tests call it again after a change of item. They compare the material
 * colour of the active look.
 */
#include <gtest/gtest.h>

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/core/Runtime.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "game/RegisterGameTypes.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/throwing/BallSkin.h"
#include "game/throwing/PlayerAnimation.h"
#include "game/throwing/ProjectilePhysics.h"
#include "game/throwing/ShootSystem.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/UserData.h"
#include "library/profile/UserInventory.h"
#include "library/save/DataContainer.h"
#include "tests/engine/support/TempFolder.h"

namespace {

/// The shipped ball and thrower handed to a shooter, with a saved profile when asked.
class BallSkinTest : public testing::Test {
  protected:
    BallSkinTest() {
        runtime.AddModule(std::make_unique<Engine::PhysicsWorld>());
        resources = &runtime.AddModule(std::make_unique<Engine::Resources>(runtime, LARKSPINDLE_ASSETS_DIR));
        runtime.AddModule(std::make_unique<Engine::CoroutineScheduler>(runtime));
        // The types are registered before the two InstantiateAs calls below, because the registry
        // has to know the components a prefab is built from.
        Engine::RegisterPhysicsTypes(resources->GetTypeRegistry());
        Engine::RegisterRenderTypes(resources->GetTypeRegistry());
        Engine::RegisterAnimationTypes(resources->GetTypeRegistry());
        Bowling::RegisterGameTypes(resources->GetTypeRegistry());
        Engine::Scene& scene = runtime.CreateScene("Game");
        scene.CreateGameObject("Pool").AddComponent<Bowling::PoolManager>();
        player = &resources->InstantiateAs<Bowling::PlayerAnimation>("Thrower/Player");
        ball = &resources->InstantiateAs<Bowling::ProjectilePhysics>("Ball/Ball");
        shooter = &scene.CreateGameObject("ShootSystem").AddComponent<Bowling::ShootSystem>();
        // The profile member was given saves before this body runs, so the two saveable types are
        // registered here, ahead of a test's first SetCurrentItemId.
        saves.RegisterSaveable<TorvaneCommon::UserProfile::UserInventory>()
            .RegisterSaveable<TorvaneCommon::UserProfile::UserData>();
    }

    /// The colour of the sphere the ball shows now.
    Engine::Color ShownColor() {
        Engine::GameObject* look = ball->GetComponent<Bowling::BallSkin>()->ShownLook();
        EXPECT_NE(look, nullptr);
        EXPECT_TRUE(look->IsActiveSelf());
        return look->GetComponent<Engine::MeshRenderer>()->material.color;
    }
    void Frame() { runtime.RunFrame(1.0 / 60.0); }

    Engine::Runtime runtime;
    Engine::Resources* resources = nullptr;
    Bowling::PlayerAnimation* player = nullptr;
    Bowling::ProjectilePhysics* ball = nullptr;
    Bowling::ShootSystem* shooter = nullptr;
    EngineTests::TempFolder data;
    Engine::Log log;
    TorvaneCommon::SaveSystem::DataContainer saves{data.Path(), log};
    TorvaneCommon::UserProfile::BaseUserProfileModel profile{saves};
};

// The parse result is ignored, so the text has to be a valid hex colour for a comparison to mean
// anything.
Engine::Color Hex(std::string_view text) {
    Engine::Color color;
    Engine::Color::TryParseHex(text, color);
    return color;
}

const Engine::Color Classic = Hex("#2F6BFF");
const Engine::Color Lava = Hex("#7A1606");

// One shooter and one ball go through three Init calls, so a new look has to replace the one
// before it rather than pile up.
TEST_F(BallSkinTest, TheBallWearsTheEquippedSkinWhenTheLevelHandsItOver) {
    shooter->Construct(&profile);
    shooter->Init(*player, *ball);
    EXPECT_EQ(ShownColor(), Classic) << "the default skin is the ball's own look";

    profile.SetCurrentItemId("ball_lava");
    shooter->Init(*player, *ball);
    EXPECT_EQ(ShownColor(), Lava);
    // The ball's own look stays a child but is switched off, otherwise two spheres would show at
    // once.
    EXPECT_FALSE(ball->GetGameObject().GetTransform().Find("Look")->GetGameObject().IsActiveSelf());

    // An outfit is no ball skin: the ball goes back to its own look, the lava one goes.
    profile.SetCurrentItemId("outfit_ninja");
    shooter->Init(*player, *ball);
    // The frame lets the removal of the lava look finish before the children are counted.
    Frame();
    EXPECT_EQ(ShownColor(), Classic);
    EXPECT_EQ(ball->GetComponent<Bowling::BallSkin>()->Worn(), "");
    EXPECT_EQ(ball->GetTransform().GetChildCount(), 1) << "the lava look is gone";
}

TEST_F(BallSkinTest, WithoutAProfileTheBallKeepsItsOwnLook) {
    profile.SetCurrentItemId("ball_lava");
    // Construct is not called here, so the saved lava choice has no way to reach the shooter.
    shooter->Init(*player, *ball);
    EXPECT_EQ(ShownColor(), Classic);
}

}  // namespace
