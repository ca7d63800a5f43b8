/*
 * Plays the level flow without real throws: pins are tipped by hand, the shooting events are
 * invoked directly, and the controller's reactions are recorded. SetUp writes the assets and
 * subscribes to the controller's events, and StartController then builds the scene objects, so a
 * test that needs other assets or saved progress must change them in between. Throw carries a
 * stage through to its verdict. The checks compare reported states, completed stages, saved
 * progress, the input lock, the camera and the logged analytics events.
 */
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/Generator.h"
#include "game/level/LevelController.h"
#include "game/level/LevelsContainer.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraState.h"
#include "game/targets/skittles/Skittle.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/ShootSystem.h"
#include "integration/analytics/AnalyticData.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "tests/game/support/GameFixture.h"

using Bowling::BezieControll;
using Bowling::CameraState;
using Bowling::LevelController;
using Bowling::LevelState;
using Bowling::Stage;

namespace {

/// A game scene cut down to what the level flow touches: a generator over a small catalogue,
/// a camera rig, a shooter, and the controller with bare thrower and ball templates.
class LevelControllerTest : public GameTests::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The last number is the stage's pin count, which the tests depend on: Stages/A has 2,
        // Stages/B has 3 and Stages/C has 1. One tipped pin is therefore possible on all three,
        // while two are too many for Stages/C.
        WriteStage("Stages/A", 110.0f, 2);
        WriteStage("Stages/B", 110.0f, 3);
        WriteStage("Stages/C", 110.0f, 1);
        // Level 0 is A, B, C and level 1 is C, A. The two differ in length and order, so the stage
        // names alone tell a test which level was built.
        WriteAsset("Settings/Levels", R"({"type": "LevelsContainer",
            "levels": [{"stagesPath": ["Stages/A", "Stages/B", "Stages/C"]},
                       {"stagesPath": ["Stages/C", "Stages/A"]}],
            "allStagesPath": ["Stages/A", "Stages/B", "Stages/C"],
            "randomLevelsInfo": {"MinStagesCount": 3, "MaxStagesCount": 3}})");
        WriteAsset("Test/Thrower", R"({"template": {"name": "Thrower", "components": [
            {"type": "PlayerAnimation", "ballRootTransform": "Hand"}],
            "children": [{"name": "Hand", "position": [0.4, 1.2, 0]}]}})");
        WriteAsset("Test/Ball", R"({"template": {"name": "Ball", "tag": "Ball", "components": [
            {"type": "Rigidbody", "isKinematic": true},
            {"type": "SphereCollider", "radius": 0.45},
            {"type": "ProjectilePhysics", "rigidbody": ".", "collider": "."}]}})");
        store = std::make_unique<Engine::PreferenceStore>(prefsFolder.Path(), log);
        container = std::make_unique<Bowling::PlayerProgressContainer>(*store);
        appMetrica = &runtime->AddModule(std::make_unique<Sdk::AppMetricaSdk>(prefsFolder.Path()));
        auto& analytics = scene->CreateGameObject("Analytics");
        // The construction bracket lets Construct hand over the progress before the component
        // wakes.
        analytics.BeginConstruction();
        analytics.AddComponent<Integration::Analytics::AnalyticData>().Construct(*container);
        analytics.FinishConstruction();
        // Subscribed before the controller exists, so the Run and Spawn of the first start are
        // recorded too. Tests that care about later states clear the list first.
        stateLog = LevelController::OnLevelStateChanged.Subscribe(
            [this](LevelState state) { states.push_back(state); });
        completedLog = LevelController::OnStageCompleted.Subscribe(
            [this](int index) { completedStages.push_back(index); });
    }

    /// Builds the scene objects; the controller wakes once its fields and injections are set.
    LevelController& StartController() {
        auto& generatorObject = scene->CreateGameObject("Generator");
        generator = &generatorObject.AddComponent<Bowling::Generator>();
        // Loaded here and not in SetUp, so a test can overwrite this asset before it calls
        // StartController, as the eight-stage test does.
        generator->levelsContainer = resources->Load<Bowling::LevelsContainer>("Settings/Levels");
        camera = &scene->CreateGameObject("CameraRig").AddComponent<Bowling::CameraController>();
        shooter = &scene->CreateGameObject("ShootSystem").AddComponent<Bowling::ShootSystem>();
        auto& object = scene->CreateGameObject("LevelController");
        object.SetActive(false);
        auto& controller = object.AddComponent<LevelController>();
        controller.generator = generator;
        controller.cameraController = camera;
        controller.playerAnimationTemplate = {"Test/Thrower",
                                              resources->LoadTemplate("Test/Thrower")};
        controller.projectilePhysics = {"Test/Ball", resources->LoadTemplate("Test/Ball")};
        controller.Construct(*container, *shooter);
        object.SetActive(true);
        RunFrames(1);
        return controller;
    }

    /// Tips `count` skittles of the current stage, ends the throw and waits out the verdict.
    void Throw(LevelController& controller, int count) {
        // Throw needs a stage still to play. After the last stage of three is cleared the stage
        // number is 3, and at(3) is out of range.
        Stage& stage = *controller.CurrentStages().at(controller.CurrentStageNumber());
        for (int i = 0; i < count; ++i) {
            // Turning the pin 90 degrees about x lays it flat, which the stage counts as knocked
            // over without a ball touching it.
            stage.Skittles().at(i)->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        }
        // Both events are needed for a full throw: OnShot locks aiming, and OnShotEnd starts the
        // wait for the verdict.
        Bowling::ShootSystem::OnShot.Invoke();
        Bowling::ShootSystem::OnShotEnd.Invoke();
        // The skittles' settling wait, then the pause before the next stage.
        RunSeconds(3.0f);
    }

    /// Names of the analytics events sent so far, in order.
    std::vector<std::string> SentEvents() const {
        std::vector<std::string> names;
        std::ifstream in(appMetrica->GetLogPath());
        // The analytics log holds one JSON object per line, and the order of the lines is the
        // order of sending.
        for (std::string line; std::getline(in, line);) {
            names.push_back(Engine::Json::parse(line)["name"].get<std::string>());
        }
        return names;
    }

    std::vector<std::string> StageNames(const LevelController& controller) const {
        std::vector<std::string> names;
        for (const auto& stage : controller.CurrentStages()) {
            // A stage's object carries its asset path as its name, so the result can be compared
            // directly with the paths in the catalogue.
            names.push_back(stage->GetGameObject().GetName());
        }
        return names;
    }

    // Declared before the store and the progress container that depend on it. Members are
    // destroyed in reverse order, so the progress goes first, then the store, then the folder.
    EngineTests::TempFolder prefsFolder;
    Engine::Log log;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Bowling::PlayerProgressContainer> container;
    Sdk::AppMetricaSdk* appMetrica = nullptr;
    // The scene owns these three components. The pointers stay null until StartController has run.
    Bowling::Generator* generator = nullptr;
    Bowling::CameraController* camera = nullptr;
    Bowling::ShootSystem* shooter = nullptr;
    std::vector<LevelState> states;
    std::vector<int> completedStages;
    // Declared after the vectors that the callbacks write to, so the subscriptions are destroyed
    // before them.
    Engine::Subscription stateLog;
    Engine::Subscription completedLog;
};

}  // namespace

TEST_F(LevelControllerTest, StartingBuildsTheSavedLevelAndListenersHearRunBeforeSpawn) {
    // Moves the saved index from 0 to 1 before the start, which is why the stages expected below
    // are those of the second level, C and A.
    container->Progress().SetNextLevel();
    auto& controller = StartController();

    EXPECT_EQ(states, (std::vector{LevelState::Run, LevelState::Spawn}));
    // Spawn is announced to listeners, yet the controller's own state is still Run afterwards.
    EXPECT_EQ(controller.CurrentLevelState(), LevelState::Run);
    EXPECT_EQ(StageNames(controller), (std::vector<std::string>{"Stages/C", "Stages/A"}));
    EXPECT_FALSE(BezieControll::LockInput);
    EXPECT_EQ(container->Progress().LevelStepName(), "Stages/C");
    const Stage& first = *controller.CurrentStages().front();
    EXPECT_EQ(camera->GetTransform().GetPosition(), first.StartCameraPosition());
}

TEST_F(LevelControllerTest, SettingTheCurrentStateAgainDoesNothing) {
    auto& controller = StartController();
    // Drops the Run and Spawn recorded at the start, so that anything left in the list comes from
    // the repeated assignment.
    states.clear();
    controller.SetCurrentLevelState(LevelState::Run);
    EXPECT_TRUE(states.empty());
}

TEST_F(LevelControllerTest, AMissLosesAtOnceAndAHitMovesOnAfterThePause) {
    auto& controller = StartController();
    // One of the two pins is enough: a stage counts as cleared without all its pins down.
    Throw(controller, 1);
    EXPECT_EQ(completedStages, std::vector{0});
    EXPECT_EQ(controller.CurrentStageNumber(), 1);
    EXPECT_EQ(container->Progress().LevelStepName(), "Stages/B");
    EXPECT_EQ(camera->GetTransform().GetPosition(),
              controller.CurrentStages()[1]->StartCameraPosition());
    EXPECT_FALSE(BezieControll::LockInput) << "the camera has arrived at the next stage";

    states.clear();
    Throw(controller, 0);
    // The list was cleared after the hit, so this also shows that the miss reports Lose and no
    // other state.
    EXPECT_EQ(states, std::vector{LevelState::Lose});
    EXPECT_EQ(completedStages, std::vector{0}) << "a miss completes no stage";
    EXPECT_TRUE(BezieControll::LockInput);
}

TEST_F(LevelControllerTest, TheVerdictWaitsForTheDelayBeforeCountingTheStage) {
    auto& controller = StartController();
    Stage& stage = *controller.CurrentStages().front();
    stage.Skittles().at(0)->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    // Throw is not used here because it would run straight past the delay being measured.
    Bowling::ShootSystem::OnShotEnd.Invoke();
    bool reported = false;
    // Two events are told apart here: the stage reports its verdict at once through its own event,
    // and the controller reports the completed stage after the delay.
    auto verdict = Stage::OnStageCompleted.Subscribe([&](Stage&) { reported = true; });
    while (!reported) RunFrames(1);
    // The two waits bracket the delay: nothing may be reported 0.1 seconds before it ends, and the
    // report must be there 0.1 seconds after.
    RunSeconds(controller.delayForNexStage - 0.1f);
    EXPECT_TRUE(completedStages.empty());
    RunSeconds(0.2f);
    EXPECT_EQ(completedStages, std::vector{0});
}

TEST_F(LevelControllerTest, ClearingTheLastStageWinsWithTheWholeLevelCounted) {
    auto& controller = StartController();
    for (int stage = 0; stage < 3; ++stage) Throw(controller, 1);
    EXPECT_EQ(completedStages, (std::vector{0, 1, 2}));
    // After the last stage the number is one past the last index: stages 0, 1 and 2 are done and
    // it reads 3.
    EXPECT_EQ(controller.CurrentStageNumber(), 3);
    EXPECT_EQ(controller.CurrentLevelState(), LevelState::Win);
    EXPECT_EQ(controller.ProgressPercent(), 100);
    EXPECT_TRUE(BezieControll::LockInput);
    EXPECT_EQ(container->Progress().Currentlevel(), 0) << "only NextLevel advances the index";
}

TEST_F(LevelControllerTest, ReleaseLocksAimingAndOnlyCameraArrivalUnlocksIt) {
    auto& controller = StartController();
    Bowling::ShootSystem::OnShot.Invoke();
    EXPECT_TRUE(BezieControll::LockInput);
    struct Case {
        CameraState last, current;
        bool unlocked;
    };
    // Aiming unlocks on the change from PrepareShot to Follow. Entering PrepareShot, from None or
    // from Follow, leaves it locked.
    const Case cases[] = {{CameraState::None, CameraState::PrepareShot, false},
                          {CameraState::Follow, CameraState::PrepareShot, false},
                          {CameraState::PrepareShot, CameraState::Follow, true}};
    for (const Case& c : cases) {
        // LockInput is static and keeps its value between rounds, so it is locked again before
        // each case.
        BezieControll::LockInput = true;
        Bowling::CameraController::OnCameraStateChanged.Invoke(c.last, c.current);
        EXPECT_EQ(!BezieControll::LockInput, c.unlocked);
    }
    (void)controller;
}

TEST_F(LevelControllerTest, ProgressPercentRoundsHalvesToEven) {
    auto& controller = StartController();
    // Three stages in this level: 1 of 3 is 33.3, 2 of 3 is 66.7.
    struct Case {
        int cleared;
        int percent;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 33}, Case{2, 67}}) {
        // The step counter lives in the progress and adds up, so it goes back to zero before the
        // next case.
        container->Progress().ResetCurrentStep();
        for (int i = 0; i < c.cleared; ++i) container->Progress().IncrementCurrentStep();
        EXPECT_EQ(controller.ProgressPercent(), c.percent) << c.cleared;
    }
}

TEST_F(LevelControllerTest, ProgressPercentOfEightStagesGivesTwelveAndThirtyEight) {
    // Replaces the catalogue before StartController loads it. Eight stages make percentages that
    // fall exactly on a half, which the three-stage level cannot give.
    WriteAsset("Settings/Levels", R"({"type": "LevelsContainer",
        "levels": [{"stagesPath": ["Stages/A", "Stages/B", "Stages/C", "Stages/A",
                                   "Stages/B", "Stages/C", "Stages/A", "Stages/B"]}],
        "allStagesPath": ["Stages/A", "Stages/B", "Stages/C"], "randomLevelsInfo": {"MinStagesCount": 3, "MaxStagesCount": 3}})");
    auto& controller = StartController();
    ASSERT_EQ(controller.CurrentStages().size(), 8u);
    container->Progress().IncrementCurrentStep();
    // 1 of 8 is 12.5, which goes down to the even 12; rounding halves up would give 13.
    EXPECT_EQ(controller.ProgressPercent(), 12);
    container->Progress().IncrementCurrentStep();
    container->Progress().IncrementCurrentStep();
    // 3 of 8 is 37.5, which goes up to the even 38; cutting off the fraction would give 37.
    // Together with the 12 above, this pins down halves to even.
    EXPECT_EQ(controller.ProgressPercent(), 38);
}

TEST_F(LevelControllerTest, ContinueRebuildsOnlyTheFailedStageAndPlaysOnInReborn) {
    auto& controller = StartController();
    Throw(controller, 1);
    Throw(controller, 0);
    // Handles are used because they turn false once their object is destroyed, where a plain
    // pointer or reference would dangle.
    Engine::Handle<Stage> failed = controller.CurrentStages().at(1);
    Engine::Handle<Stage> cleared = controller.CurrentStages().at(0);
    states.clear();

    controller.Continue();
    RunFrames(1);

    EXPECT_EQ(states, std::vector{LevelState::Reborn});
    EXPECT_EQ(controller.CurrentStageNumber(), 1);
    EXPECT_FALSE(failed) << "the failed stage is destroyed";
    EXPECT_TRUE(cleared) << "earlier stages stay";
    const Stage& rebuilt = *controller.CurrentStages().at(1);
    EXPECT_EQ(rebuilt.GetGameObject().GetName(), "Stages/B");
    EXPECT_FALSE(BezieControll::LockInput);

    // Throw looks the stage up again by number, so it tips pins of the rebuilt Stages/B. A second
    // completed index shows that the controller is listening to the new stage.
    Throw(controller, 2);
    EXPECT_EQ(completedStages, (std::vector{0, 1}))
        << "the next verdict comes from the rebuilt stage";
}

TEST_F(LevelControllerTest, RestartBuildsTheSameDesignedLevelAgainAndCountsAnAttempt) {
    auto& controller = StartController();
    Throw(controller, 1);
    Throw(controller, 0);
    const auto names = StageNames(controller);
    const int attempts = container->Progress().SessionAttemptsCount();
    // Stays at -1 if no level is created, so the comparison below would then fail instead of
    // passing by chance.
    int attemptsWhenBuilt = -1;
    // Subscribed after the first level is up, so the value comes from the level that Restart
    // builds.
    auto created = LevelController::OnLevelCreated.Subscribe(
        [&](const auto&) { attemptsWhenBuilt = container->Progress().SessionAttemptsCount(); });

    controller.Restart();

    EXPECT_EQ(StageNames(controller), names);
    EXPECT_EQ(controller.CurrentStageNumber(), 0);
    EXPECT_EQ(controller.CurrentLevelState(), LevelState::Run);
    EXPECT_EQ(attemptsWhenBuilt, attempts) << "the attempt is counted after the level is built";
    EXPECT_EQ(container->Progress().SessionAttemptsCount(), attempts + 1);
}

TEST_F(LevelControllerTest, NextLevelSavesTheAdvancedIndexBeforeBuildingIt) {
    auto& controller = StartController();
    for (int stage = 0; stage < 3; ++stage) Throw(controller, 1);
    std::string savedWhenBuilt;
    auto created = LevelController::OnLevelCreated.Subscribe([&](const auto&) {
        // Reads the store from inside the callback to catch what is already saved at the moment of
        // building. Reading it after NextLevel returns could not tell the order of saving and
        // building.
        savedWhenBuilt = store->GetString(Bowling::PlayerProgressContainer::Key);
    });

    controller.NextLevel();

    // Searches the raw saved text for the index, which has gone from 0 to 1. The text is printed
    // if the search fails.
    EXPECT_NE(savedWhenBuilt.find("\"_currentlevel\":1"), std::string::npos) << savedWhenBuilt;
    EXPECT_EQ(StageNames(controller), (std::vector<std::string>{"Stages/C", "Stages/A"}));
    EXPECT_EQ(controller.LastCompletedLevel(), 1);
}

// One level is lost, restarted and then won, which gives a start and an outcome for both attempts.
TEST_F(LevelControllerTest, EachLevelOutcomeSendsItsEvent) {
    auto& controller = StartController();
    Throw(controller, 0);
    controller.Restart();
    for (int stage = 0; stage < 3; ++stage) Throw(controller, 1);
    std::vector<std::string> levelEvents;
    for (const std::string& name : SentEvents()) {
        // Searching backwards from position 0 can match at the very start alone, so this tests for
        // a prefix and leaves other events out.
        if (name.rfind("level_", 0) == 0) levelEvents.push_back(name);
    }
    EXPECT_EQ(levelEvents, (std::vector<std::string>{"level_start", "level_failed", "level_start",
                                                     "level_completed"}));
}

TEST_F(LevelControllerTest, WhatLeftAFinishedStagesFloorIsHiddenOnceTheCameraMovesOn) {
    // Pins that are drawn, and a lamp a designer set beside the floor of every stage.
    WriteAsset("Pins/Pin", R"({"template": {"name": "Pin", "tag": "Skittle", "components": [
        {"type": "Rigidbody", "mass": 4, "isKinematic": true},
        {"type": "CapsuleCollider", "center": [0, 0.75, 0], "radius": 0.27, "height": 1.5},
        {"type": "Skittle", "rigidbody": "."}, {"type": "MeshRenderer"}],
        "children": [{"name": "Lamp", "position": [30, 0, 0], "components": [{"type": "MeshRenderer"}]}]}})");
    // Must come after the pin asset is written, since the stages are built from it here.
    LevelController& controller = StartController();
    Stage& first = *controller.CurrentStages().at(0);
    Stage& second = *controller.CurrentStages().at(1);
    // Gives the renderer of the pin itself, whose enabled flag shows whether that pin has been
    // hidden.
    const auto look = [](Stage& stage, int pin) {
        return stage.Skittles().at(pin)->GetGameObject().GetComponent<Engine::MeshRenderer>();
    };
    // The lamp hangs under pin 0 at x = 30, far to the side of the floor. It is outside the floor
    // from the beginning, unlike pin 1, which is moved off it later.
    const auto lamp = [](Stage& stage) {
        return stage.Skittles()
            .at(0)
            ->GetTransform()
            .Find("Lamp")
            ->GetGameObject()
            .GetComponent<Engine::MeshRenderer>();
    };
    // Pin 0 lies knocked over on its floor; pin 1 flew off, onto the next stage's floor.
    first.Skittles().at(1)->GetTransform().SetPosition(second.StartProjectilePosition() +
                                                       Engine::Vector3(0.0f, 0.0f, 20.0f));
    // Tips pin 0 of the first stage, which clears it and sends the camera to the second.
    Throw(controller, 1);
    ASSERT_EQ(controller.CurrentStageNumber(), 1);
    RunSeconds(1.0f);
    // Follow is the state the camera enters on arrival, so the checks below run after it has moved
    // on.
    ASSERT_EQ(camera->CurrentCameraState(), CameraState::Follow);
    EXPECT_TRUE(look(first, 0)->IsEnabled()) << "a pin on its own floor stays";
    EXPECT_FALSE(look(first, 1)->IsEnabled()) << "the pin that left its stage is hidden";
    EXPECT_TRUE(lamp(first)->IsEnabled()) << "what stood beside the floor from the start stays";
    // Stages/B has three pins. They share the floor with the stray pin, so this shows that hiding
    // goes by the stage a pin belongs to and not by where it lies.
    for (int pin = 0; pin < 3; ++pin)
        EXPECT_TRUE(look(second, pin)->IsEnabled()) << "the next stage's pin " << pin;
    EXPECT_TRUE(first.planeRenderer->IsEnabled());
}
