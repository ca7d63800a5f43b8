#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"

namespace Engine {

class Transform;

/// Plays an AnimatorController on its object: keeps the parameter values, runs each layer's
/// state machine and writes the clips' poses to the named child transforms every frame tick,
/// on game time. Switched off, it keeps its state and moves nothing.
///
/// One frame, per layer in order: the first transition whose conditions hold fires (from any
/// state first, then from the current one) and its state starts at time 0 (or its offset); the
/// state then advances by the frame's game time × `speed` × the state's speed. So a trigger set
/// before the animator's tick starts its state in that same frame, covering that frame's time.
/// After all layers have moved, the poses are written and the events the playback reached are
/// called, so a handler sees the pose of its frame.
class Animator : public Component {
  public:
    /// Multiplier of playback for all layers; values below 0 count as 0.
    float speed = 1.0f;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Property("controller", &Animator::GetController, &Animator::LoadController);
        fields.Field("speed", &Animator::speed);
    }

    /// The controller being played (null when none).
    const std::shared_ptr<AnimatorController>& GetController() const { return controller_; }
    /// Plays `controller` from its default states with its parameter defaults. A controller
    /// that fails its checks is logged and plays nothing.
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Sets a trigger; it stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    /// Clears a trigger.
    void ResetTrigger(std::string_view name);
    /// Whether a trigger is set and not yet used.
    bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    /// True when the controller declares a parameter of that name.
    bool HasParameter(std::string_view name) const;

    /// Starts `stateName` at once at `normalizedTime` on `layer` (-1: the first layer that has
    /// such a state). Returns false, with a log line, when there is no such state.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// The state `layer` is playing; an empty name when there is none.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// Whether `layer` (-1: any layer) has a state of that name.
    bool HasState(std::string_view stateName, int layer = -1) const;
    /// Length in seconds of the clip a named state plays (0 for a state without clip), or
    /// nothing when no such state exists.
    std::optional<float> GetStateLength(std::string_view stateName, int layer = -1) const;
    /// The controller's clip of that name, or nullptr.
    const AnimationClip* FindClip(std::string_view clipName) const;
    /// Number of layers of the controller being played.
    int GetLayerCount() const { return static_cast<int>(layers_.size()); }

    /// Raised when a layer starts a state (its default state, a transition or Play), with the
    /// layer index and the state name.
    Event<int, const std::string&> OnStateStarted;

    /// Runs the transitions, advances the layers, writes the poses and calls the events.
    void Update() override;

  private:
    // Designer files fail to load, naming the file, when their controller fails its checks.
    void LoadController(std::shared_ptr<AnimatorController> controller);

    struct ParameterValue {
        bool flag = false;
        float number = 0.0f;
        int integer = 0;
    };
    struct LayerPlayback {
        int state = -1;
        double time = 0.0;          ///< seconds of clip time since the state started
        double previousTime = 0.0;  ///< `time` before the last advance
        bool includeStart = true;   ///< the next advance also reaches events at its start time
        std::uint64_t generation = 0;
    };
    struct EventWindow {
        double from = 0.0;
        double to = 0.0;
        bool includeStart = false;
        std::uint64_t generation = 0;
    };

    ParameterValue* FindValue(std::string_view name, AnimatorParameterType type,
                              const char* action);
    const ParameterValue* FindValue(std::string_view name, AnimatorParameterType type,
                                    const char* action) const;
    void Enter(int layer, int state, float normalizedTime);
    void TryTransition(int layer);
    bool ConditionsHold(const AnimatorGraph::Transition& transition) const;
    void ConsumeTriggers(const AnimatorGraph::Transition& transition);
    EventWindow Advance(int layer, double seconds);
    void ApplyPose(int layer);
    Transform* ResolveTrack(int clip, size_t track);
    void FireEvents(int layer, const EventWindow& window);
    bool StillPlaying(int layer, std::uint64_t generation, std::uint64_t epoch) const;
    void Dispatch(const std::string& clipName, const std::string& function);
    int FindLayerWithState(std::string_view stateName) const;

    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<const AnimatorGraph> graph_;
    std::vector<ParameterValue> values_;
    std::vector<LayerPlayback> layers_;
    /// Per clip, per track: the transform it moves, found on first use.
    std::vector<std::vector<Handle<Transform>>> bindings_;
    /// Grows with every controller change, so event handlers that swap it stop the old events.
    std::uint64_t epoch_ = 0;
};

}  // namespace Engine
