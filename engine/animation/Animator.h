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
/// state first, then from the current one) and its state starts at time 0 (or its offset), the
/// written pose cross-fading into it over the transition's duration; the state then advances by
/// the frame's game time × `speed` × the state's speed. So a trigger set before the animator's
/// tick starts its state in that same frame, covering that frame's time.
/// After all layers have moved, the poses are written and the events the playback reached are
/// called, so a handler sees the pose of its frame. Besides transforms, tracks drive the alpha of
/// a canvas group and the colour of a graphic (see AnimationTrack).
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

    /// The id of a parameter name, for callers that look names up once ("IsMoving" for every
    /// walking figure); each setter and getter takes the name or its id.
    static int StringToHash(std::string_view name);

    /// Sets a trigger; it stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTriggerFlag(ParameterKey(name), true); }
    void SetTrigger(int id) { SetTriggerFlag(ParameterKey(id), true); }
    /// Clears a trigger.
    void ResetTrigger(std::string_view name) { SetTriggerFlag(ParameterKey(name), false); }
    void ResetTrigger(int id) { SetTriggerFlag(ParameterKey(id), false); }
    /// Whether a trigger is set and not yet used.
    bool GetTrigger(std::string_view name) const { return ReadFlag(ParameterKey(name), true); }
    bool GetTrigger(int id) const { return ReadFlag(ParameterKey(id), true); }
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value) { WriteBool(ParameterKey(name), value); }
    void SetBool(int id, bool value) { WriteBool(ParameterKey(id), value); }
    /// A bool parameter's value (false when unknown).
    bool GetBool(std::string_view name) const { return ReadFlag(ParameterKey(name), false); }
    bool GetBool(int id) const { return ReadFlag(ParameterKey(id), false); }
    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value) { WriteFloat(ParameterKey(name), value); }
    void SetFloat(int id, float value) { WriteFloat(ParameterKey(id), value); }
    /// A float parameter's value (0 when unknown).
    float GetFloat(std::string_view name) const { return ReadFloat(ParameterKey(name)); }
    float GetFloat(int id) const { return ReadFloat(ParameterKey(id)); }
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value) { WriteInteger(ParameterKey(name), value); }
    void SetInteger(int id, int value) { WriteInteger(ParameterKey(id), value); }
    /// An int parameter's value (0 when unknown).
    int GetInteger(std::string_view name) const { return ReadInteger(ParameterKey(name)); }
    int GetInteger(int id) const { return ReadInteger(ParameterKey(id)); }
    /// True when the controller declares a parameter of that name.
    bool HasParameter(std::string_view name) const;

    /// Starts `stateName` at once at `normalizedTime` on `layer` (-1: the first layer that has
    /// such a state), cutting any cross-fade. Returns false, with a log line, when there is no
    /// such state.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    /// The state `layer` is playing; an empty name when there is none.
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// True while `layer` cross-fades into its current state.
    bool IsInTransition(int layer = 0) const;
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
    /// A track's local pose (and the alpha and colour it drives) when a cross-fade began.
    struct HeldPose {
        Vector3 position{0.0f};
        Quaternion rotation = Math::Identity();
        Vector3 scale{1.0f};
        float alpha = 1.0f;
        Color color = Color::White();
        bool valid = false;
    };
    struct LayerPlayback {
        int state = -1;
        double fadeElapsed = 0.0;
        double fadeDuration = 0.0;       ///< 0: no cross-fade
        std::vector<HeldPose> fadeFrom;  ///< per track of the current state's clip
        double time = 0.0;               ///< seconds of clip time since the state started
        double previousTime = 0.0;       ///< `time` before the last advance
        bool includeStart = true;        ///< the next advance also reaches events at its start time
        std::uint64_t generation = 0;
    };
    struct EventWindow {
        double from = 0.0;
        double to = 0.0;
        bool includeStart = false;
        std::uint64_t generation = 0;
    };

    /// A parameter named by text or by its id.
    struct ParameterKey {
        explicit ParameterKey(std::string_view text) : name(text), id(0), byId(false) {}
        explicit ParameterKey(int hash) : id(hash), byId(true) {}
        std::string_view name;
        int id;
        bool byId;
    };

    ParameterValue* FindValue(ParameterKey key, AnimatorParameterType type, const char* action);
    const ParameterValue* FindValue(ParameterKey key, AnimatorParameterType type,
                                    const char* action) const;
    void SetTriggerFlag(ParameterKey key, bool set);
    bool ReadFlag(ParameterKey key, bool trigger) const;
    void WriteBool(ParameterKey key, bool value);
    void WriteFloat(ParameterKey key, float value);
    float ReadFloat(ParameterKey key) const;
    void WriteInteger(ParameterKey key, int value);
    int ReadInteger(ParameterKey key) const;
    void Enter(int layer, int state, float normalizedTime, float fadeSeconds = 0.0f);
    void HoldPoseForFade(int layer, int clip);
    void TryTransition(int layer);
    bool ConditionsHold(const AnimatorGraph::Transition& transition) const;
    void ConsumeTriggers(const AnimatorGraph::Transition& transition);
    EventWindow Advance(int layer, double seconds);
    void ApplyPose(int layer);
    static void ApplyAlphaAndColor(const AnimationTrack& track, float time, const HeldPose* from,
                                   float fade, GameObject& target);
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
    /// What each layer's last advance covered; kept to spare an allocation per frame.
    std::vector<EventWindow> windows_;
    /// Grows with every controller change, so event handlers that swap it stop the old events.
    std::uint64_t epoch_ = 0;
};

}  // namespace Engine
