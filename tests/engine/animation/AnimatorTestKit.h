/*
 * Builds small animation controllers in code and the scene that plays them. The helper functions
 * return plain controller parts linked to one another by name, which ThrowController joins into a
 * ready two-state controller that tests may still alter. A Rig takes such a controller, sets up
 * runtime, objects and components, and runs the first frame. After that, tests advance it with
 * Frames and read the results from the animator, the transforms or the EventRecorder.
 */
#pragma once
// Small scene and controller builders shared by the animator tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Runtime.h"

namespace AnimatorTestKit {

using namespace Engine;

// Sixty frames make one second, so clip times turn into frame counts by multiplying by 60: 0.25 s
// is 15 frames.
inline constexpr double FrameSeconds = 1.0 / 60.0;

/// Records the animation events it is asked about; answers only to the names it is given.
struct EventRecorder : Component, IAnimationEventReceiver {
    // Names to answer to. An empty list turns the recorder into a receiver that refuses whatever
    // it is asked.
    std::vector<std::string> known;
    std::vector<std::string> received;
    // Runs parallel to received: frames[i] is the runtime's frame count when received[i] arrived.
    std::vector<std::int64_t> frames;
    EventRecorder() : known{"Animation_OnBallThrow", "Step"} {}
    explicit EventRecorder(std::vector<std::string> names) : known(std::move(names)) {}
    bool OnAnimationEvent(std::string_view function) override {
        for (const std::string& name : known) {
            if (name == function) {
                received.emplace_back(function);
                frames.push_back(GetRuntime().GetTime().FrameCount());
                return true;
            }
        }
        return false;
    }
    int Count(std::string_view function) const {
        int n = 0;
        for (const std::string& name : received) n += name == function ? 1 : 0;
        return n;
    }
};

inline AnimatorParameter Parameter(std::string name, AnimatorParameterType type) {
    AnimatorParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

// The length is in seconds. Events and tracks start empty and are added by the caller.
inline AnimationClip Clip(std::string name, float length, bool loop) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    return clip;
}

// The clip is given by name. An empty name makes a state without a clip, which reports normalised
// time 1 at once.
inline AnimatorState State(std::string name, std::string clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = std::move(clip);
    return state;
}

inline AnimatorTransition OnTrigger(std::string from, std::string to, std::string trigger) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.trigger = std::move(trigger);
    return transition;
}

// The threshold matters only to modes that compare numbers; If and IfNot on a bool leave it at 0.
inline AnimatorTransition OnCondition(std::string from, std::string to, std::string parameter,
                                      AnimatorConditionMode mode, float threshold = 0.0f) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.conditions.push_back({std::move(parameter), mode, threshold});
    return transition;
}

// The exit time counts in clip lengths, not seconds: 1 is the end of the clip and 0.5 its middle.
// Callers can add a trigger or conditions, which must then hold as well.
inline AnimatorTransition AtExitTime(std::string from, std::string to, float exitTime) {
    AnimatorTransition transition;
    transition.from = std::move(from);
    transition.to = std::move(to);
    transition.hasExitTime = true;
    transition.exitTime = exitTime;
    return transition;
}

/// A thrower-like controller: "Idle" (looped, 1 s) and "Throw" (1 s, once, its event at
/// `eventTime`), "Shot" moves Idle to Throw, Throw returns to Idle at its end.
inline std::shared_ptr<AnimatorController> ThrowController(float eventTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back(Parameter("Shot", AnimatorParameterType::Trigger));
    // Tests reach into the result by index, so the order matters: Idle is 0 and Throw is 1 among
    // both clips and states, and transition 0 is the one on the trigger.
    controller->clips.push_back(Clip("Idle", 1.0f, true));
    AnimationClip throwClip = Clip("Throw", 1.0f, false);
    throwClip.events.push_back({eventTime, "Animation_OnBallThrow"});
    controller->clips.push_back(throwClip);
    AnimatorLayer layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    layer.states = {State("Idle", "Idle"), State("Throw", "Throw")};
    layer.transitions = {OnTrigger("Idle", "Throw", "Shot"), AtExitTime("Throw", "Idle", 1.0f)};
    controller->layers.push_back(layer);
    return controller;
}

/// A runtime with one object "Figure" (and its child "Body/Hand") carrying an animator and an
/// event recorder.
class Rig {
  public:
    // Members are initialised in the order they are declared and each one below uses an earlier
    // one, so the runtime must stay first and the order must be kept.
    Runtime runtime;
    Scene& scene = runtime.CreateScene("Test");
    GameObject& figure = scene.CreateGameObject("Figure");
    GameObject& body = scene.CreateGameObject("Body", &figure.GetTransform());
    // Hand sits under Body, which sits under the animator's object, so tracks reach it by the path
    // Body/Hand.
    GameObject& hand = scene.CreateGameObject("Hand", &body.GetTransform());
    Animator& animator = figure.AddComponent<Animator>();
    EventRecorder& recorder = figure.AddComponent<EventRecorder>(
        std::vector<std::string>{"Animation_OnBallThrow", "Step"});

    // The controller is set before the first frame, so that frame already plays the default state
    // for 1/60 s. Tests that follow a default state to 1 s therefore ask for 59 more frames.
    explicit Rig(std::shared_ptr<AnimatorController> controller) {
        animator.SetController(std::move(controller));
        runtime.RunFrame(FrameSeconds);  // starts the components; the animator's first tick
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(FrameSeconds);
    }
    std::string StateName(int layer = 0) const { return animator.GetCurrentStateInfo(layer).name; }
};

}  // namespace AnimatorTestKit
