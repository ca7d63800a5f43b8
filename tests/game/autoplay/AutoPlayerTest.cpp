/*
 * Runs the autoplay player in a headless game scene and checks what it throws, plans and scatters.
 * SetUp adds the engine modules, copies the shipped assets into a temporary folder and writes one
 * level of two stages: a lone pin, then a ten-pin triangle. StartGame must come next, since it
 * creates the scene objects and fills the pointers that the other helpers follow. Play then steps
 * the game frame by frame and gathers a ThrowRecord per shot from the shoot system's static
 * events. The tests read those records, or call the player's planning methods directly with
 * geometry of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/level/Generator.h"
#include "game/level/LevelController.h"
#include "game/level/LevelsContainer.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/level/Stage.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/targets/skittles/Skittle.h"
#include "game/throwing/BezieControll.h"
#include "game/throwing/ShootSystem.h"
#include "integration/analytics/AnalyticData.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "tests/game/support/GameFixture.h"

using Bowling::AutoPlayer;
using Bowling::BezieControll;
using Bowling::LevelController;
using Bowling::ShootSystem;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;

/// A pin off to the right, then a full ten-pin triangle, each on a stage 110 deep.
std::string StageJson(const std::string& name, const std::vector<Vector2>& pins) {
    // The separator goes before each node except the first, so the JSON array has no trailing
    // comma, and an empty pin list gives an empty array.
    std::string nodes;
    for (size_t i = 0; i < pins.size(); ++i) {
        // A pin's Vector2 lies in the floor plane: its y is written as the z of the position, and
        // the height is always 0.
        nodes += (i ? ",\n" : "") + std::string(R"({"instance": "Skittles/Pin", "name": "Pin )") +
                 std::to_string(i) + R"(", "position": [)" + std::to_string(pins[i].x) + ", 0, " +
                 std::to_string(pins[i].y) + "]}";
    }
    // The floor is centred at z 55 and is 110 deep, so it spans z 0 to 110. Its collider's top is
    // at -0.25 + 0.25 = 0, the height at which the pins are placed. Pin positions are relative to
    // the Skittles node at z 42, which is 34 beyond the projectile start at z 8.
    return R"({"template": {"name": ")" + name + R"(", "components": [{"type": "Stage",
        "projectilePositionTransform": "ProjectileStart", "cameraInitTransform": "CameraInit",
        "planeRenderer": "Floor"}], "children": [
        {"name": "Floor", "position": [0, 0, 55], "components": [
          {"type": "MeshRenderer", "mesh": {"kind": "Plane", "size": [16, 1, 110]}},
          {"type": "BoxCollider", "center": [0, -0.25, 0], "size": [16, 0.5, 110]}]},
        {"name": "ProjectileStart", "position": [0, 0.45, 8]},
        {"name": "CameraInit", "position": [0, 6, -1], "rotation": [17, 0, 0]},
        {"name": "Skittles", "position": [0, 0, 42], "components": [{"type": "SkittlesContainer"}],
         "children": [)" +
           nodes + "]}]}}";
}

std::vector<Vector2> TenPinTriangle() {
    std::vector<Vector2> pins;
    const float gap = 1.188f;
    for (int row = 0; row < 4; ++row) {
        // Each row is centred on x 0 and holds one pin more than its index. In the last row i -
        // 1.5 runs from -1.5 to 1.5, which puts pins at x -1.782, -0.594, 0.594 and 1.782, with z
        // at 3 * 1.188 = 3.564.
        for (int i = 0; i <= row; ++i) pins.push_back({(i - row * 0.5f) * gap, row * gap});
    }
    return pins;
}

/// What happened during one throw: the pins standing when it began and the ball's track.
struct ThrowRecord {
    // Copied when the shot begins, because pins that are hit move afterwards.
    std::vector<Vector3> pins;
    // One position per frame, read after the frame has run. The frame in which the shot ends adds
    // none.
    std::vector<Vector3> track;
    bool ended = false;
};

/// The game scene with the shipped ball, thrower and pin, a full-screen drag surface driven by
/// the input stream, and the autoplay player.
class AutoPlayerTest : public GameTests::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        runtime->GetScreen().width = ScreenWidth;
        runtime->GetScreen().height = ScreenHeight;
        runtime->AddModule(std::make_unique<Engine::CoroutineScheduler>(*runtime));
        // The input and draw list modules are kept as references because the UI and event systems
        // below are built from them, so these two have to be added first.
        auto& input = runtime->AddModule(std::make_unique<Engine::InputSystem>());
        auto& drawList = runtime->AddModule(std::make_unique<Engine::UiDrawList>());
        runtime->AddModule(std::make_unique<Engine::UiSystem>(*runtime, drawList));
        runtime->AddModule(std::make_unique<Engine::EventSystem>(*runtime, input));
        // The game loads from the temporary assets folder, so each shipped asset a test needs must
        // be listed here by its path without the extension.
        for (const char* path : {"Ball/Ball", "Shop/Looks/default_skin", "Shop/BallSkins",
                                 "Thrower/Player", "Animations/Thrower",
                                 "Settings/ProjectileSettings", "Skittles/Pin", "Aim/AimDot"}) {
            const std::filesystem::path to = assets.Path() / (std::string(path) + ".json");
            // copy_file does not create missing folders, so the parent has to exist first.
            std::filesystem::create_directories(to.parent_path());
            std::filesystem::copy_file(
                std::filesystem::path(LARKSPINDLE_ASSETS_DIR) / (std::string(path) + ".json"), to);
        }
        WriteAsset("Stages/Single", StageJson("Single", {{1.6f, 0.0f}}));
        WriteAsset("Stages/TenPin", StageJson("TenPin", TenPinTriangle()));
        // The level lists the lone pin first, and the first recorded throw is judged as a throw at
        // that pin. Both counts for random levels are 2, the number of stages available.
        WriteAsset("Settings/Levels", R"({"type": "LevelsContainer",
            "levels": [{"stagesPath": ["Stages/Single", "Stages/TenPin"]}],
            "allStagesPath": ["Stages/Single", "Stages/TenPin"],
            "randomLevelsInfo": {"MinStagesCount": 2, "MaxStagesCount": 2}})");
        // The progress container is built on the store, so the store is created first. As members
        // they are destroyed in reverse order of declaration, the container before the store.
        store = std::make_unique<Engine::PreferenceStore>(prefsFolder.Path(), log);
        container = std::make_unique<Bowling::PlayerProgressContainer>(*store);
        runtime->AddModule(std::make_unique<Sdk::AppMetricaSdk>(prefsFolder.Path()));
        auto& analytics = scene->CreateGameObject("Analytics");
        analytics.BeginConstruction();
        analytics.AddComponent<Integration::Analytics::AnalyticData>().Construct(*container);
        analytics.FinishConstruction();
        // The lock is static and outlives a test. It is cleared here and again in TearDown, which
        // GoogleTest also runs after a failed assertion, so a test that locked input can't stop
        // the next one from throwing.
        BezieControll::LockInput = false;
    }
    void TearDown() override {
        BezieControll::LockInput = false;
        GameFixture::TearDown();
    }

    /// A drag surface over the whole screen with a slingshot tuning.
    void AddDragSurface() {
        auto& canvasRect = Engine::RectTransform::Create(*scene, "Canvas");
        auto& canvas = canvasRect.GetGameObject().AddComponent<Engine::Canvas>();
        canvas.referenceResolution = {float(ScreenWidth), float(ScreenHeight)};
        canvas.FitToScreen();
        auto& rect = Engine::RectTransform::Create(*scene, "Drag Surface", &canvasRect);
        // Anchors at opposite corners with a zero size delta stretch the surface over the whole
        // canvas, whatever its size.
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetSizeDelta({0.0f, 0.0f});
        Engine::GameObject& surface = rect.GetGameObject();
        surface.BeginConstruction();
        // Alpha 0 keeps the surface invisible while it still has an Image.
        surface.AddComponent<Engine::Image>().color = Engine::Color(1, 1, 1, 0);
        auto& control = surface.AddComponent<BezieControll>();
        control.bezieCurve = {{0.0f, 0.0f, 11.0f}, {0.0f, 0.0f, 22.0f}, 0.45f};
        // The offset limits bound the drag; the scatter test derives its tolerance from
        // maxXOffset.
        control.maxXOffset = 0.3f;
        control.maxYOffset = 0.3f;
        control.minOffset = 0.03f;
        // Sets only the largest offset of a response and leaves its other fields at their
        // defaults.
        const auto response = [](float maxOffset) {
            Bowling::PointCoordinateAddiction r;
            r.maxOffset = maxOffset;
            return r;
        };
        control.x2 = response(7.0f);
        control.z2 = response(2.0f);
        control.x3 = response(4.0f);
        control.z3 = response(3.0f);
        control.x2Angle = response(0.0f);
        control.z2Angle = response(4.0f);
        control.x3Angle = response(0.0f);
        control.z3Angle = response(8.0f);
        surface.FinishConstruction();
    }

    // Builds the pool, drag surface, generator, camera, shooter and level controller, then adds
    // the autoplay player with the given skill. It fills `shooter`, `level` and `player`, so Play
    // and the tests may use those only after this call.
    LevelController& StartGame(float skill) {
        scene->CreateGameObject("Pool").AddComponent<Bowling::PoolManager>();
        AddDragSurface();
        auto& generatorObject = scene->CreateGameObject("Generator");
        auto& generator = generatorObject.AddComponent<Bowling::Generator>();
        generator.levelsContainer = resources->Load<Bowling::LevelsContainer>("Settings/Levels");
        auto& camera =
            scene->CreateGameObject("CameraRig").AddComponent<Bowling::CameraController>();
        auto& leader = scene->CreateGameObject("CurveMover").AddComponent<Bowling::CurveMover>();
        auto& aim = scene->CreateGameObject("Aim").AddComponent<Bowling::Aim>();
        aim.circleTemplate = {"Aim/AimDot", resources->LoadTemplate("Aim/AimDot")};
        Engine::GameObject& shooterObject = scene->CreateGameObject("ShootSystem");
        // The curve mover and the aim are assigned between the begin and end of construction, so
        // the shooter has both by the time its construction finishes.
        shooterObject.BeginConstruction();
        shooter = &shooterObject.AddComponent<ShootSystem>();
        shooter->curveMover = &leader;
        shooter->aim = &aim;
        shooterObject.FinishConstruction();
        auto& object = scene->CreateGameObject("LevelController");
        // The object stays inactive until the generator, camera, templates and Construct arguments
        // are in place, so the controller is first activated fully wired.
        object.SetActive(false);
        auto& controller = object.AddComponent<LevelController>();
        controller.generator = &generator;
        controller.cameraController = &camera;
        controller.playerAnimationTemplate = {"Thrower/Player",
                                              resources->LoadTemplate("Thrower/Player")};
        controller.projectilePhysics = {"Ball/Ball", resources->LoadTemplate("Ball/Ball")};
        controller.Construct(*container, *shooter);
        object.SetActive(true);
        // Added last, when the drag surface, shooter and level it plays with already exist.
        player = &scene->CreateGameObject("AutoPlayer").AddComponent<AutoPlayer>();
        player->skill = skill;
        level = &controller;
        return controller;
    }

    /// Plays up to `seconds`, recording every throw.
    void Play(float seconds) {
        // Both subscriptions last for this call only, so a second Play doesn't record the same
        // throw twice. Records do carry over: `throws` keeps growing across calls.
        Engine::Subscription shot = ShootSystem::OnShot.Subscribe([this] {
            ThrowRecord record;
            const auto& stage = *level->CurrentStages().at(level->CurrentStageNumber());
            for (const auto& skittle : stage.Skittles()) record.pins.push_back(skittle->Position());
            throws.push_back(record);
        });
        // Marks the latest record, which relies on OnShot having added one before any OnShotEnd.
        // Start Play between throws, not during one.
        Engine::Subscription ended =
            ShootSystem::OnShotEnd.Subscribe([this] { throws.back().ended = true; });
        // Time is counted in frames at 60 per second, so 30 seconds are 1800 frames.
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            // Nothing is sampled between throws, which keeps the ball's return or idling out of
            // the track.
            if (!throws.empty() && !throws.back().ended) {
                throws.back().track.push_back(
                    shooter->GetProjectilePhysics()->GetTransform().GetPosition());
            }
        }
    }

    // Measures in the floor plane only, ignoring height. It looks at the sampled positions and not
    // at the lines between them, so the result can be larger than the true closest approach but
    // not smaller. An empty track gives the largest float, which fails any reach check.
    static float ClosestApproach(const ThrowRecord& record, const Vector3& pin) {
        float closest = std::numeric_limits<float>::max();
        for (const Vector3& p : record.track) {
            closest = std::min(closest, glm::distance(Vector2(p.x, p.z), Vector2(pin.x, pin.z)));
        }
        return closest;
    }

    EngineTests::TempFolder prefsFolder;
    Engine::Log log;
    std::unique_ptr<Engine::PreferenceStore> store;
    std::unique_ptr<Bowling::PlayerProgressContainer> container;
    // These three point to components owned by the scene and stay null until StartGame.
    ShootSystem* shooter = nullptr;
    LevelController* level = nullptr;
    AutoPlayer* player = nullptr;
    std::vector<ThrowRecord> throws;
};

}  // namespace

TEST_F(AutoPlayerTest, APerfectPlayerSendsTheBallThroughTheLonePinAndIntoTheTriangle) {
    StartGame(1.0f);
    int drags = 0;
    // The counter and the verdict list must be subscribed before Play, or the first throw's events
    // would be missed.
    Engine::Subscription dragged = BezieControll::OnBallDragStart.Subscribe([&] { ++drags; });
    std::vector<int> fallen;
    Engine::Subscription verdicts = Bowling::Stage::OnStageCompleted.Subscribe(
        [&](Bowling::Stage& stage) { fallen.push_back(stage.FallenSkittles()); });
    Play(30.0f);

    // An assertion and not an expectation, because the loop below indexes the first two records.
    ASSERT_GE(throws.size(), 2u) << "the lone pin fell, so play moved on to the triangle";
    EXPECT_EQ(drags, static_cast<int>(throws.size())) << "every throw came from a drag";
    const float reach = player->Reach();
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ThrowRecord& record = throws[i];
        ASSERT_TRUE(record.ended);
        float best = std::numeric_limits<float>::max();
        // The nearest of all pins counts, so at the triangle it is enough to come close to one of
        // them.
        for (const Vector3& pin : record.pins) best = std::min(best, ClosestApproach(record, pin));
        EXPECT_LT(best, reach) << "the ball passed within a pin's reach";
    }
    // The lone pin stands 1.6 to the side: the first throw's curve had to bend out to it.
    float widest = 0.0f;
    for (const Vector3& p : throws[0].track) widest = std::max(widest, std::abs(p.x));
    EXPECT_GT(widest, 0.9f) << "a straight throw stays on the middle line";
    // Guards the two indexed reads that follow. Verdicts arrive one per completed stage, so index
    // 0 is the lone pin and index 1 the triangle.
    ASSERT_GE(fallen.size(), 2u);
    EXPECT_EQ(fallen[0], 1);
    EXPECT_GE(fallen[1], 3) << "into the triangle, not past its edge";
}

TEST_F(AutoPlayerTest, TheSameSeedScattersTheSameWayAndPerfectSkillDoesNotScatter) {
    // A skill below 1 is needed here, as a perfect player doesn't scatter at all.
    StartGame(0.3f);
    auto& control = *scene->FindObjectOfType<BezieControll>();
    auto& random = runtime->GetModule<Engine::Random>();
    const Vector2 aimed{0.1f, -0.2f};
    // No frame runs between seeding and the Blur calls, so nothing else in the game draws from the
    // shared generator and shifts the sequence.
    random.SetSeed(11);
    const Vector2 first = player->Blur(control, aimed);
    const Vector2 second = player->Blur(control, aimed);
    // Seeding again with the same number must replay both results in the same order, not just the
    // first.
    random.SetSeed(11);
    EXPECT_EQ(player->Blur(control, aimed), first);
    EXPECT_EQ(player->Blur(control, aimed), second);
    EXPECT_NE(first, aimed);
    EXPECT_NE(first, second);
    // The scatter stays within its share of the drag range.
    EXPECT_LE(std::abs(first.x - aimed.x), control.maxXOffset * player->scatter * 0.7f + 1e-6f);
    player->skill = 1.0f;
    // Compared exactly: at full skill the drag must come back unchanged, not merely close.
    EXPECT_EQ(player->Blur(control, aimed), aimed);
}

TEST_F(AutoPlayerTest, NothingIsThrownWhileAimingIsLocked) {
    StartGame(1.0f);
    RunFrames(1);
    BezieControll::LockInput = true;
    // 180 frames with the lock on. The same span without it, below, is enough for exactly one
    // throw, which shows that the lock and not a lack of time held the player back.
    Play(3.0f);
    EXPECT_TRUE(throws.empty());
    EXPECT_EQ(player->ThrowCount(), 0);
    BezieControll::LockInput = false;
    Play(3.0f);
    EXPECT_EQ(throws.size(), 1u);
}

TEST_F(AutoPlayerTest, TheBallIsPlannedRoundAWallInFrontOfThePinsAndNotThroughIt) {
    StartGame(1.0f);
    RunFrames(5);
    const auto& control = *scene->FindObjectOfType<BezieControll>();
    const Bowling::Stage& stage = *level->CurrentStages().front();
    // The ball's present position and the stage's start are passed separately, because a planned
    // track begins in the hand and not at the stage's start.
    const Vector3 hand = shooter->GetProjectilePhysics()->GetTransform().GetPosition();
    const Vector3 start = stage.StartProjectilePosition();
    // The wall stands where a bent curve bulges most, the pin where it comes back.
    const std::vector<Vector3> pins{start + Vector3(0, -0.45f, 42)};
    // The extents are half sizes: the wall covers x from -1 to 1 and z from 19.75 to 20.25 ahead
    // of the start. The pin stands on the same middle line, 42 ahead, with the start's height of
    // 0.45 taken off to put it on the floor.
    const AutoPlayer::Blocker wall{{start + Vector3(0, 0.5f, 20), {1.0f, 1.0f, 0.25f}}, true};
    // The depth is widened by 0.4 on both sides, to 19.35 to 20.65 ahead of the start, so that a
    // ball moving in frame-sized steps can't jump over the thin wall without a sample falling
    // inside.
    const auto throughWall = [&](const std::vector<Vector3>& track) {
        for (const Vector3& p : track) {
            if (std::abs(p.x - wall.bounds.center.x) < wall.bounds.extents.x &&
                std::abs(p.z - wall.bounds.center.z) < wall.bounds.extents.z + 0.4f) {
                return true;
            }
        }
        return false;
    };

    // Planned without the wall as a control. If this track didn't cross the wall's place, the
    // later check that the seeing plan avoids it would prove nothing.
    const AutoPlayer::Plan blind = player->PlanThrow(control, hand, start, pins);
    EXPECT_TRUE(throughWall(player->PredictTrack(control, hand, start, pins, blind.drag)))
        << "without the wall the straight line is best";
    const AutoPlayer::Plan seeing = player->PlanThrow(control, hand, start, pins, {wall});
    // The track must be predicted with the same drag and the same wall as the plan, or it would
    // not show the throw that was planned.
    const auto track = player->PredictTrack(control, hand, start, pins, seeing.drag, {wall});
    EXPECT_EQ(seeing.pinsInReach, 1) << "a curve round the wall still reaches the pin";
    EXPECT_FALSE(throughWall(track));
    // Straight into the wall, the predicted ball turns back before the pin.
    const auto blocked = player->PredictTrack(control, hand, start, pins, blind.drag, {wall});
    EXPECT_LT(blocked.back().z, wall.bounds.center.z);
}
