/*
 * Drives the camera rig, the clouds and the light settings without a running level: the tests fire
 * LevelController's static events by hand and then run frames. A next-stage signal starts the
 * camera's move and adds a cloud at the new stage; when the camera arrives, its state changes
 * again and the old cloud goes. The fixture logs each state change as a pair of last and current
 * state, so tests can check both the order and the number of changes.
 */
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraState.h"
#include "game/presentation/scenery/CloudsController.h"
#include "game/presentation/scenery/LightSettings.h"
#include "tests/game/support/GameFixture.h"

using Bowling::CameraController;
using Bowling::CameraState;
using Bowling::LevelController;
using Bowling::Stage;

namespace {

/// Two stages side by side, the first one's camera marker pitched differently from the rig.
class SceneryTest : public GameTests::GameFixture {
  protected:
    void SetUp() override {
        // The base fixture comes first because it creates the runtime, the resources and the scene
        // used below.
        GameFixture::SetUp();
        WriteStage("Stages/A", 110.0f, 1);
        WriteAsset("Scenery/Cloud", R"({"template": {"name": "Cloud"}})");
        for (int i = 0; i < 2; ++i) {
            Stage& stage = resources->InstantiateAs<Stage>("Stages/A");
            // The stages start at z 45 and 155. With a floor 110 deep, the second begins exactly
            // where the first ends.
            stage.GetTransform().SetPosition({0.0f, 0.0f, 45.0f + 110.0f * static_cast<float>(i)});
            stages.emplace_back(&stage);
        }
        // Subscribed before any rig exists, so the log holds the very first change as well.
        stateLog = CameraController::OnCameraStateChanged.Subscribe(
            [this](CameraState last, CameraState current) { changes.emplace_back(last, current); });
    }

    CameraController& AddCamera() {
        auto& rig = scene->CreateGameObject("Rig").AddComponent<CameraController>();
        // The stage's camera marker is pitched by 17 degrees, so a rig that copied its rotation
        // would no longer read 30.
        rig.GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        return rig;
    }

    Bowling::CloudsController& AddClouds() {
        auto& object = scene->CreateGameObject("Clouds");
        // The object stays inactive while its fields are filled, so the component finds them set
        // when it is switched on.
        object.SetActive(false);
        auto& clouds = object.AddComponent<Bowling::CloudsController>();
        clouds.cloudsTranform = {"Scenery/Cloud", resources->LoadTemplate("Scenery/Cloud")};
        clouds.positionOffset = {0.0f, 10.0f, 20.0f};
        object.SetActive(true);
        return clouds;
    }

    int LiveClouds() const {
        return static_cast<int>(scene->Find("Clouds")->GetTransform().GetChildCount());
    }

    std::vector<Engine::Handle<Stage>> stages;
    std::vector<std::pair<CameraState, CameraState>> changes;
    Engine::Subscription stateLog;
};

}  // namespace

TEST_F(SceneryTest, TheRigGlidesToTheNextStageAndReportsItsArrivalAfterTheMove) {
    CameraController& rig = AddCamera();
    LevelController::OnNextStageReady.Invoke(*stages[1]);
    EXPECT_EQ(changes, (std::vector<std::pair<CameraState, CameraState>>{
                           {CameraState::None, CameraState::PrepareShot}}));
    // Stops just short of the arrival; the next 0.1 seconds carry the rig past it.
    RunSeconds(rig.newLevelDuration - 0.05f);
    EXPECT_EQ(changes.size(), 1u) << "still on its way";
    RunSeconds(0.1f);
    EXPECT_EQ(changes.back(), std::make_pair(CameraState::PrepareShot, CameraState::Follow));
    // The marker sits at (0, 6, -1) in a stage at z 155, so the rig must end exactly on (0, 6,
    // 154).
    EXPECT_EQ(rig.GetTransform().GetPosition(), stages[1]->StartCameraPosition());
    EXPECT_NEAR(rig.GetTransform().GetEulerAngles().x, 30.0f, 1e-3f)
        << "later markers lend their position only";
}

TEST_F(SceneryTest, ASecondSignalDuringTheMoveKeepsTheRunningTarget) {
    CameraController& rig = AddCamera();
    LevelController::OnNextStageReady.Invoke(*stages[1]);
    LevelController::OnNextStageReady.Invoke(*stages[0]);
    EXPECT_EQ(changes.size(), 1u);
    // The newest signal is remembered as the next position, but the move under way is not
    // redirected: the rig still arrives at the second stage, as the last check shows.
    EXPECT_EQ(rig.NextPosition(), stages[0]->StartCameraPosition());
    RunSeconds(rig.newLevelDuration + 0.1f);
    EXPECT_EQ(rig.GetTransform().GetPosition(), stages[1]->StartCameraPosition());
}

TEST_F(SceneryTest, CloudsOverlapOnlyWhileTheCameraMoves) {
    AddCamera();
    Bowling::CloudsController& clouds = AddClouds();
    LevelController::OnLevelCreated.Invoke(stages);
    RunFrames(1);
    ASSERT_EQ(LiveClouds(), 1);
    // A cloud stands at its stage's position plus the offset: z 45 + 20 = 65 here, and 155 + 20 =
    // 175 after the signal below.
    EXPECT_EQ(clouds.NextClouds()->GetTransform().GetPosition(), Engine::Vector3(0.0f, 10.0f, 65.0f));

    LevelController::OnNextStageReady.Invoke(*stages[1]);
    RunFrames(1);
    EXPECT_EQ(LiveClouds(), 2);
    EXPECT_EQ(clouds.NextClouds()->GetTransform().GetPosition(), Engine::Vector3(0.0f, 10.0f, 175.0f));

    RunSeconds(1.0f);
    EXPECT_EQ(LiveClouds(), 1) << "the old stage's cloud goes once the camera has arrived";
    EXPECT_EQ(clouds.PreviousClouds(), nullptr);

    // Both events come in the same frame, so the new level arrives while the camera has just been
    // sent off and clouds may overlap. It must still end with a single cloud.
    LevelController::OnNextStageReady.Invoke(*stages[0]);
    LevelController::OnLevelCreated.Invoke(stages);
    RunFrames(1);
    EXPECT_EQ(LiveClouds(), 1) << "a new level starts with exactly one cloud, at its first stage";
}

TEST_F(SceneryTest, LightSettingsPushTheirValuesAndClearAnAbsentLut) {
    auto& world = runtime->AddModule(std::make_unique<Engine::RenderWorld>(*runtime));
    // Set to 1 beforehand so that the 0 read below can only come from LightSettings clearing it,
    // and not from a value that was never written.
    world.GetShaderGlobals().SetInt(Bowling::LightSettings::CustomLutId, 1);
    auto& object = scene->CreateGameObject("Light");
    object.SetActive(false);
    auto& light = object.AddComponent<Bowling::LightSettings>();
    light.fogColor = Engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    light.screenSpaceFog = true;
    light.fogStart = 40.0f;
    light.fogLength = 90.0f;
    object.SetActive(true);

    const Engine::ShaderGlobals& globals = world.GetShaderGlobals();
    EXPECT_EQ(globals.GetColor("_FogColor"), light.fogColor);
    EXPECT_EQ(globals.GetColor("_ShadowColor"), light.shadowColor);
    EXPECT_EQ(globals.GetInt("_CustomLut"), 0);
    EXPECT_EQ(globals.GetInt("_LutColors"), 32);
    EXPECT_EQ(globals.GetTexture("_ColorGrade_LUT"), nullptr);
    EXPECT_TRUE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
    EXPECT_FLOAT_EQ(globals.GetFloat("_FogStart"), 40.0f);
    EXPECT_FLOAT_EQ(globals.GetFloat("_FogLength"), 90.0f);

    // No frame is run before the checks, so the call itself has to pass the new values on to the
    // shader globals.
    light.SetFogSettings(false, 1.0f, 2.0f);
    EXPECT_FALSE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
    EXPECT_FLOAT_EQ(globals.GetFloat("_FogLength"), 2.0f);
}
