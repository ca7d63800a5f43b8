/*
 * Checks animator controllers from JSON text to playback, and the errors raised along the way.
 * Files written to a temporary folder are loaded through the resource loader, either directly or
 * through a template that names a controller. Faults surface at two stages: malformed values fail
 * in Load, while names and timings that do not fit together fail in GetGraph. The graph faults are
 * made by damaging a sound controller built in code, one fault per case. An animator handed such a
 * controller directly stays idle instead of throwing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"
#include "tests/engine/animation/AnimatorTestKit.h"
#include "tests/engine/support/TempFolder.h"

using namespace Engine;
using namespace AnimatorTestKit;

namespace {

// A throwaway assets folder with the engine's resource loader on it.
class AssetFolder {
  public:
    EngineTests::TempFolder root;
    Runtime runtime;
    // Members are initialised in the order they are declared, so the folder and the runtime must
    // stay above the scene and the loader that use them.
    Scene& scene = runtime.CreateScene("Test");
    Resources& resources = runtime.AddModule(std::make_unique<Resources>(runtime, root.Path()));

    // Types are registered before any test can load a file, as the JSON refers to them by name;
    // "EventRecorder" must match the "type" string in the templates.
    AssetFolder() {
        RegisterAnimationTypes(resources.GetTypeRegistry());
        resources.GetTypeRegistry().RegisterComponent<EventRecorder>("EventRecorder");
    }

    // Takes the same extensionless path that Load takes and adds ".json". The stream is a
    // temporary, so the file is flushed and closed by the end of the statement and can be loaded
    // at once.
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = root / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

// Deliberately mixes the accepted spellings: vectors as arrays and as objects, rotations as Euler
// angles and as a quaternion, optional members written and left out. The tests below rely on these
// exact numbers and on the order of the entries.
const char* ThrowerJson = R"({
  "type": "AnimatorController",
  "parameters": [
    {"name": "Shot", "type": "Trigger"},
    {"name": "IsMoving", "type": "Bool", "defaultBool": true},
    {"name": "Dirrection", "type": "Float", "defaultFloat": 0.5}
  ],
  "clips": [
    {"name": "Idle", "length": 2.0, "loop": true},
    {"name": "Throw", "length": 1.0,
     "tracks": [{"path": "Body/Hand",
                 "position": [{"time": 0, "value": [0, 1, 0]}, {"time": 1, "value": {"x": 2, "y": 1}}],
                 "rotation": [{"time": 0, "euler": [0, 90, 0]},
                              {"time": 1, "quaternion": [0, 0, 0, 2]}],
                 "scale": [{"time": 0.5, "value": [1, 2, 1]}]}],
     "events": [{"time": 0.5, "function": "Animation_OnBallThrow"}]}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Throw", "clip": "Throw", "speed": 2, "loop": false}],
     "transitions": [
       {"from": "Idle", "to": "Throw", "trigger": "Shot", "duration": 0.1},
       {"from": "Throw", "to": "Idle", "hasExitTime": true, "exitTime": 1},
       {"to": "Idle", "conditions": [{"parameter": "Dirrection", "mode": "Greater", "threshold": 3}]}
     ]}
  ]
})";

}  // namespace

TEST(AnimatorController, LoadsEveryPartOfTheDesignerFile) {
    AssetFolder folder;
    folder.Write("Animators/Thrower", ThrowerJson);
    const auto controller = folder.resources.Load<AnimatorController>("Animators/Thrower");
    ASSERT_EQ(controller->parameters.size(), 3u);
    EXPECT_EQ(controller->parameters[1].type, AnimatorParameterType::Bool);
    EXPECT_TRUE(controller->parameters[1].defaultBool);
    const AnimationClip* throwClip = controller->FindClip("Throw");
    ASSERT_NE(throwClip, nullptr);
    // "Throw" has no "loop" member, so this checks the default.
    EXPECT_FALSE(throwClip->loop);
    ASSERT_EQ(throwClip->tracks.size(), 1u);
    const AnimationTrack& hand = throwClip->tracks[0];
    EXPECT_EQ(hand.path, "Body/Hand");
    // The second key is written as an object without "z", and the missing part reads as 0.
    EXPECT_EQ(hand.position[1].value, Vector3(2.0f, 1.0f, 0.0f));
    // A turn of 90 degrees about y carries forward (0, 0, 1) to (1, 0, 0). Had the 90 been taken
    // as radians, x would be about 0.89 and miss the tolerance.
    const Vector3 turned = hand.rotation[0].value * Math::Forward();
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f) << "Euler degrees";
    // The file gives w as 2 with the rest 0, so dividing by the length 2 leaves 1. Read with w
    // first, the result would have w 0.
    EXPECT_NEAR(hand.rotation[1].value.w, 1.0f, 1e-6f) << "quaternion x, y, z, w, normalised";
    EXPECT_EQ(throwClip->events[0].function, "Animation_OnBallThrow");
    const AnimatorLayer& layer = controller->layers[0];
    EXPECT_FLOAT_EQ(layer.states[1].speed, 2.0f);
    // The state's loop setting has three values: true, false or not given. "Throw" writes false,
    // while "Idle" leaves it out and must stay distinguishable from false.
    EXPECT_EQ(layer.states[1].loop.value, std::optional<bool>(false));
    EXPECT_FALSE(layer.states[0].loop.value.has_value());
    // The third transition has no "from" member, which is how a file says that it may start in any
    // state.
    EXPECT_TRUE(layer.transitions[2].IsFromAnyState());
    EXPECT_EQ(layer.transitions[2].conditions[0].mode, AnimatorConditionMode::Greater);
    // Loading alone does not prove that the names and timings fit together; GetGraph is the call
    // that throws when they do not.
    EXPECT_NO_THROW(controller->GetGraph());
}

TEST(AnimatorController, TemplateAnimatorPlaysItsControllerFromFiles) {
    AssetFolder folder;
    folder.Write("Animators/Thrower", ThrowerJson);
    folder.Write("Figures/Thrower", R"({"template": {"name": "Thrower",
        "components": [{"type": "Animator", "controller": "Animators/Thrower", "speed": 0.5},
                       {"type": "EventRecorder"}],
        "children": [{"name": "Body", "children": [{"name": "Hand"}]}]}})");
    GameObject& thrower =
        folder.resources.Instantiate(*folder.resources.LoadTemplate("Figures/Thrower"));
    auto& animator = *thrower.GetComponent<Animator>();
    auto& recorder = *thrower.GetComponent<EventRecorder>();
    EXPECT_FLOAT_EQ(animator.speed, 0.5f);
    // Loading the path again must give a controller equal to the one the template put on the
    // animator.
    EXPECT_EQ(animator.GetController(),
              folder.resources.Load<AnimatorController>("Animators/Thrower"));
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Idle");

    animator.SetTrigger("Shot");
    // 30 frames × 0.5 animator speed × 2 state speed = 0.5 s of clip: the event's time.
    for (int i = 0; i < 30; ++i) folder.runtime.RunFrame(FrameSeconds);
    EXPECT_EQ(recorder.Count("Animation_OnBallThrow"), 1);
    const Transform& hand = *thrower.GetTransform().Find("Body/Hand");
    // The position track runs from x 0 at 0 s to x 2 at 1 s, so 0.5 s of clip gives 1. The 0.1 s
    // fade out of "Idle" is over well before the thirtieth frame and no longer pulls the value
    // down.
    EXPECT_NEAR(hand.GetLocalPosition().x, 1.0f, 1e-3f);
    // The scale track has a single key, whose value holds for the whole clip.
    EXPECT_NEAR(hand.GetLocalScale().y, 2.0f, 1e-5f);
}

TEST(AnimatorController, TemplateWithABrokenControllerFailsNamingTheFiles) {
    AssetFolder folder;
    // The only state is "Idle", so the default "Rest" points nowhere. The message must name the
    // template, the controller and the bad state, so that a designer can follow the chain to the
    // fault.
    folder.Write("Animators/Broken", R"({"type": "AnimatorController",
        "layers": [{"states": [{"name": "Idle"}], "defaultState": "Rest"}]})");
    folder.Write("Figures/Broken", R"({"template": {"name": "Figure",
        "components": [{"type": "Animator", "controller": "Animators/Broken"}]}})");
    try {
        folder.resources.Instantiate(*folder.resources.LoadTemplate("Figures/Broken"));
        // Records the failure and returns from the test; it throws no ResourceError, so the
        // handler below does not swallow it.
        FAIL() << "no error";
    } catch (const ResourceError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Figures/Broken"), std::string::npos) << message;
        EXPECT_NE(message.find("Animators/Broken"), std::string::npos) << message;
        EXPECT_NE(message.find("'Rest'"), std::string::npos) << message;
    }
}

TEST(AnimatorController, RejectsMalformedDesignerValues) {
    // Each entry holds only the members at fault. The loop adds the "type", so that no case is
    // rejected merely for lacking it.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"both rotation forms",
         R"({"clips": [{"name": "A", "tracks": [{"rotation": [{"time": 0, "euler": [0, 0, 0], "quaternion": [0, 0, 0, 1]}]}]}]})"},
        {"no rotation form",
         R"({"clips": [{"name": "A", "tracks": [{"rotation": [{"time": 0}]}]}]})"},
        {"zero quaternion",
         R"({"clips": [{"name": "A", "tracks": [{"rotation": [{"quaternion": [0, 0, 0, 0]}]}]}]})"},
        {"unknown key member",
         R"({"clips": [{"name": "A", "tracks": [{"rotation": [{"euler": [0, 0, 0], "ease": 1}]}]}]})"},
        {"unknown condition mode",
         R"({"layers": [{"transitions": [{"conditions": [{"mode": "Bigger"}]}]}]})"},
        {"unknown parameter kind", R"({"parameters": [{"name": "A", "type": "Vector"}]})"},
        {"state loop not a flag", R"({"layers": [{"states": [{"name": "A", "loop": "yes"}]}]})"},
    };
    AssetFolder folder;
    for (const auto& [what, members] : cases) {
        Json document = Json::parse(members);
        document["type"] = "AnimatorController";
        // Every case overwrites the same file, so each Load has to read the text anew for the case
        // to test its own fault.
        folder.Write("Animators/Bad", document.dump());
        EXPECT_THROW(folder.resources.Load<AnimatorController>("Animators/Bad"), ResourceError)
            << what;
    }
}

namespace {

// One way to damage a sound controller, with the text its error must contain. The name becomes
// part of the test's name, so it must be unique and made of letters, digits or underscores.
struct GraphProblem {
    const char* name;
    // Runs on a fresh controller for each case, before the first GetGraph call.
    std::function<void(AnimatorController&)> breakIt;
    const char* messagePart;
};

class GraphProblems : public testing::TestWithParam<GraphProblem> {};

}  // namespace

TEST_P(GraphProblems, AreReportedWithTheControllerAndTheBadName) {
    auto controller = ThrowController(0.5f);
    // A controller built in code was not loaded from a file, so it is given the path that the
    // error is expected to quote.
    controller->SetResourcePath("Animators/Thrower");
    GetParam().breakIt(*controller);
    try {
        controller->GetGraph();
        FAIL() << "no error";
    } catch (const ResourceError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Animators/Thrower"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
    }
}

// The indices lean on the layout of ThrowController: parameter 0 is "Shot", state 1 and clip 1
// belong to "Throw", transition 0 answers to "Shot" and transition 1 has only its exit time.
// Reordering them there would move these faults to other places.
INSTANTIATE_TEST_SUITE_P(
    AnimatorController, GraphProblems,
    testing::Values(
        GraphProblem{"UnknownClip",
                     [](AnimatorController& c) { c.layers[0].states[1].clip = "Thorw"; },
                     "'Thorw'"},
        GraphProblem{"UnknownDefaultState",
                     [](AnimatorController& c) { c.layers[0].defaultState = "Rest"; }, "'Rest'"},
        GraphProblem{"UnknownTarget",
                     [](AnimatorController& c) { c.layers[0].transitions[0].to = "Jump"; },
                     "'Jump'"},
        GraphProblem{"UnknownSource",
                     [](AnimatorController& c) { c.layers[0].transitions[0].from = "Run"; },
                     "'Run'"},
        GraphProblem{"UnknownTrigger",
                     [](AnimatorController& c) { c.layers[0].transitions[0].trigger = "Shoot"; },
                     "'Shoot'"},
        GraphProblem{
            "TriggerThatIsABool",
            [](AnimatorController& c) { c.parameters[0].type = AnimatorParameterType::Bool; },
            "'Shot'"},
        GraphProblem{"FloatTestedForEquality",
                     [](AnimatorController& c) {
                         // "Speed" is declared first, so that the fault is the equality test on a
                         // float and not an unknown parameter, whose message could also contain
                         // the name.
                         c.parameters.push_back(Parameter("Speed", AnimatorParameterType::Float));
                         c.layers[0].transitions[0].conditions.push_back(
                             {"Speed", AnimatorConditionMode::Equals, 1});
                     },
                     "'Speed'"},
        GraphProblem{"TransitionThatWouldAlwaysFire",
                     [](AnimatorController& c) { c.layers[0].transitions[1].hasExitTime = false; },
                     "neither a condition nor an exit time"},
        GraphProblem{"NegativeFade",
                     [](AnimatorController& c) { c.layers[0].transitions[0].duration = -0.1f; },
                     "negative duration"},
        GraphProblem{"DuplicateState",
                     [](AnimatorController& c) { c.layers[0].states[1].name = "Idle"; }, "'Idle'"},
        GraphProblem{"DuplicateParameter",
                     [](AnimatorController& c) { c.parameters.push_back(c.parameters[0]); },
                     "'Shot'"},
        GraphProblem{"EventAfterTheEnd",
                     [](AnimatorController& c) { c.clips[1].events[0].time = 1.5f; },
                     "'Animation_OnBallThrow'"},
        GraphProblem{"KeysOutOfOrder",
                     [](AnimatorController& c) {
                         AnimationTrack track;
                         track.path = "Body/Hand";
                         // Key times must not run backwards, and here 0.5 is followed by 0.2. The
                         // error is expected to name the track by its path.
                         track.scale = {{0.5f, Vector3(1.0f)}, {0.2f, Vector3(2.0f)}};
                         c.clips[1].tracks.push_back(track);
                     },
                     "'Body/Hand'"}),
    [](const testing::TestParamInfo<GraphProblem>& param) { return param.param.name; });

// The same fault that makes GetGraph throw must not escape through the animator: a trigger and a
// second of frames pass quietly, with no state, no layers and no events.
TEST(AnimatorController, AnimatorWithABrokenControllerPlaysNothing) {
    auto controller = ThrowController(0.5f);
    controller->layers[0].transitions[0].to = "Jump";
    Rig rig(controller);
    rig.animator.SetTrigger("Shot");
    rig.Frames(60);
    EXPECT_EQ(rig.StateName(), "");
    EXPECT_EQ(rig.animator.GetLayerCount(), 0);
    EXPECT_TRUE(rig.recorder.received.empty());
    EXPECT_EQ(rig.animator.GetController(), controller) << "kept, so the fault stays visible";
}
