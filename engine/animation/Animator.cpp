/*
 * Plays an animator graph on a game object: each layer has a current state with its own clock, and
 * parameters decide when transitions move it on. Every frame, all layers first try a transition
 * and advance, then all poses are written, and only then are clip events sent, so handlers see the
 * finished pose. Listeners and event handlers may call back in and start another state or swap the
 * controller. Two counters reveal this: the epoch changes with the controller, a layer's
 * generation with every state entered, and running loops compare them before going on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ResourceError.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

// Frame times are sums of float steps, so a state's clock may fall a hair short of a key time
// it reaches exactly (30 steps of 1/60 s against 0.5 s); this much counts as arrived.
constexpr double TimeTolerance = 1e-5;
// Bounds the loop passes one frame may replay for events, for absurdly short looped clips.
constexpr double MaxPassesPerFrame = 1000.0;

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "parameter";
}

// Time in units of the state's length, not wrapped or capped: 5 s into a 2 s state gives 2.5,
// looped or not.
double NormalizedTime(double time, const AnimatorGraph::State& state) {
    if (state.length > 0.0f) return time / state.length;
    return state.loop ? 0.0 : 1.0;  // a state without length has finished as soon as it starts
}

}  // namespace

// Drops all playback of the previous controller before building the new one. A null controller, or
// one whose graph fails to build, leaves the animator without a graph; Update then does nothing
// and parameter calls log an error.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    graph_.reset();
    values_.clear();
    layers_.clear();
    bindings_.clear();
    // Raised even when no new graph follows, so that an Update or FireEvents further up the call
    // stack notices that its layers are gone.
    ++epoch_;
    if (!controller_) return;
    try {
        graph_ = controller_->GetGraph();
    } catch (const ResourceError& error) {
        GetRuntime().GetLog().Error("Animator on '{}': {}", GetGameObject().GetName(),
                                    error.what());
        return;
    }
    for (const AnimatorParameter& parameter : graph_->Parameters()) {
        // Pushed in the graph's parameter order, because values are later looked up by parameter
        // index.
        values_.push_back({parameter.defaultBool, parameter.defaultFloat, parameter.defaultInt});
        // A trigger starts lowered whatever default it was given; otherwise a transition could
        // fire without anyone setting it.
        if (parameter.type == AnimatorParameterType::Trigger) values_.back().flag = false;
    }
    bindings_.resize(graph_->Clips().size());
    for (size_t clip = 0; clip < graph_->Clips().size(); ++clip) {
        // One slot per track, left unbound here; ResolveTrack fills a slot when the track is first
        // needed.
        bindings_[clip].resize(graph_->Clips()[clip].source->tracks.size());
    }
    // Sized for all layers before any state is entered, since Enter writes into its layer's entry
    // and then calls listeners.
    layers_.resize(graph_->Layers().size());
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        const int defaultState = graph_->Layers()[layer].defaultState;
        if (defaultState >= 0) Enter(layer, defaultState, 0.0f);
    }
}

void Animator::LoadController(std::shared_ptr<AnimatorController> controller) {
    // Builds the graph once up front, so that a ResourceError reaches the caller while the current
    // controller is still in place. SetController alone would log the error and leave the animator
    // empty.
    if (controller) controller->GetGraph();
    SetController(std::move(controller));
}

int Animator::StringToHash(std::string_view name) {
    return AnimatorGraph::HashName(name);
}

Animator::ParameterValue* Animator::FindValue(ParameterKey key, AnimatorParameterType type,
                                              const char* action) {
    return const_cast<ParameterValue*>(std::as_const(*this).FindValue(key, type, action));
}

// Finds the slot behind a name or hashed id, and logs an error and returns null when the parameter
// is unknown or of another type. The pointer goes straight into `values_`, so it must not be kept
// across SetController.
const Animator::ParameterValue* Animator::FindValue(ParameterKey key, AnimatorParameterType type,
                                                    const char* action) const {
    int index = -1;
    // Without a graph the index stays -1, so the access is reported as an unknown parameter.
    if (graph_) index = key.byId ? graph_->FindParameter(key.id) : graph_->FindParameter(key.name);
    const std::string label = key.byId ? fmt::format("#{}", key.id) : std::string(key.name);
    if (index < 0) {
        GetRuntime().GetLog().Error("Animator on '{}': {} of unknown parameter '{}'",
                                    GetGameObject().GetName(), action, label);
        return nullptr;
    }
    if (graph_->Parameters()[index].type != type) {
        GetRuntime().GetLog().Error("Animator on '{}': {} of parameter '{}', which is a {}",
                                    GetGameObject().GetName(), action, label,
                                    TypeName(graph_->Parameters()[index].type));
        return nullptr;
    }
    return &values_[index];
}

// A raised trigger stays up over any number of frames until a transition that tests it is taken or
// it is reset here.
void Animator::SetTriggerFlag(ParameterKey key, bool set) {
    if (auto* value =
            FindValue(key, AnimatorParameterType::Trigger, set ? "SetTrigger" : "ResetTrigger"))
        value->flag = set;
}
bool Animator::ReadFlag(ParameterKey key, bool trigger) const {
    const auto* value = trigger ? FindValue(key, AnimatorParameterType::Trigger, "GetTrigger")
                                : FindValue(key, AnimatorParameterType::Bool, "GetBool");
    // An unknown or mistyped parameter has been logged by FindValue and reads as false; the number
    // readers return zero in the same case.
    return value && value->flag;
}
void Animator::WriteBool(ParameterKey key, bool value) {
    if (auto* slot = FindValue(key, AnimatorParameterType::Bool, "SetBool")) slot->flag = value;
}
void Animator::WriteFloat(ParameterKey key, float value) {
    if (auto* slot = FindValue(key, AnimatorParameterType::Float, "SetFloat")) slot->number = value;
}
float Animator::ReadFloat(ParameterKey key) const {
    const auto* value = FindValue(key, AnimatorParameterType::Float, "GetFloat");
    return value ? value->number : 0.0f;
}
void Animator::WriteInteger(ParameterKey key, int value) {
    if (auto* slot = FindValue(key, AnimatorParameterType::Int, "SetInteger"))
        slot->integer = value;
}
int Animator::ReadInteger(ParameterKey key) const {
    const auto* value = FindValue(key, AnimatorParameterType::Int, "GetInteger");
    return value ? value->integer : 0;
}
// Unlike the readers, this logs nothing and accepts any parameter type, so it can be used to probe
// for a parameter.
bool Animator::HasParameter(std::string_view name) const {
    return graph_ && graph_->FindParameter(name) >= 0;
}

// When several layers have a state of this name, the lowest layer wins.
int Animator::FindLayerWithState(std::string_view stateName) const {
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        if (graph_->Layers()[layer].FindState(stateName) >= 0) return layer;
    }
    return -1;
}

// Enters the state at once, without looking at transitions or conditions, and restarts it if it is
// already current. A negative `layer` means the first layer that has the state. `normalizedTime`
// is a share of the state's length: 0.5 starts a 2 s state at 1 s.
bool Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer < 0) layer = FindLayerWithState(stateName);
    // A failed search and a layer out of range both end as -1 here and share the error below.
    const int state =
        layer >= 0 && layer < GetLayerCount() ? graph_->Layers()[layer].FindState(stateName) : -1;
    if (state < 0) {
        GetRuntime().GetLog().Error("Animator on '{}': Play of unknown state '{}'",
                                    GetGameObject().GetName(), stateName);
        return false;
    }
    Enter(layer, state, normalizedTime);
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    // A layer that does not exist or has no state yields a default-constructed info.
    if (layer < 0 || layer >= GetLayerCount() || layers_[layer].state < 0) return {};
    const LayerPlayback& playback = layers_[layer];
    const AnimatorGraph::State& state = graph_->Layers()[layer].states[playback.state];
    return {state.name, state.length, static_cast<float>(NormalizedTime(playback.time, state)),
            state.speed, state.loop};
}

bool Animator::HasState(std::string_view stateName, int layer) const {
    if (layer < 0) return FindLayerWithState(stateName) >= 0;
    return layer < GetLayerCount() && graph_->Layers()[layer].FindState(stateName) >= 0;
}

// Returns no value for an unknown state or layer, which keeps that case apart from a state whose
// length is zero.
std::optional<float> Animator::GetStateLength(std::string_view stateName, int layer) const {
    if (layer < 0) layer = FindLayerWithState(stateName);
    if (layer < 0 || layer >= GetLayerCount()) return std::nullopt;
    const int state = graph_->Layers()[layer].FindState(stateName);
    if (state < 0) return std::nullopt;
    return graph_->Layers()[layer].states[state].length;
}

const AnimationClip* Animator::FindClip(std::string_view clipName) const {
    const int clip = graph_ ? graph_->FindClip(clipName) : -1;
    return clip < 0 ? nullptr : graph_->Clips()[clip].source;
}

// Makes `state` current on the layer, for the default state, Play and transitions alike. The layer
// and state must be valid indices. All playback fields are set before the listeners run, because a
// listener may itself call Play or SetController.
void Animator::Enter(int layer, int state, float normalizedTime, float fadeSeconds) {
    LayerPlayback& playback = layers_[layer];
    const AnimatorGraph::State& info = graph_->Layers()[layer].states[state];
    playback.fadeElapsed = 0.0;
    playback.fadeDuration = fadeSeconds;
    // Entries of an interrupted fade belong to the tracks of another clip, so they must not carry
    // over.
    playback.fadeFrom.clear();
    // The transforms still hold the last written pose: that is where the fade starts.
    if (fadeSeconds > 0.0f && info.clip >= 0) HoldPoseForFade(layer, info.clip);
    playback.state = state;
    // A negative start is clamped to the beginning; a start beyond 1 is kept, which a looped state
    // treats as later passes.
    playback.time = std::max(0.0, static_cast<double>(normalizedTime) * info.length);
    // Equal times mean that no exit point counts as passed before the first Advance.
    playback.previousTime = playback.time;
    // Lets an event exactly at the starting time fire in the first window; later windows leave out
    // their start.
    playback.includeStart = true;
    ++playback.generation;
    OnStateStarted.Invoke(layer, info.name);
}

// Stores the pose now on the objects, one entry per track of the clip being entered, so that
// ApplyPose can match entries to tracks by index. Tracks whose object is not found get no pose and
// are skipped in the blend.
void Animator::HoldPoseForFade(int layer, int clip) {
    std::vector<HeldPose>& held = layers_[layer].fadeFrom;
    held.resize(graph_->Clips()[clip].source->tracks.size());
    for (size_t i = 0; i < held.size(); ++i) {
        if (Transform* target = ResolveTrack(clip, i)) {
            const GameObject& object = target->GetGameObject();
            const auto* group = object.GetComponent<CanvasGroup>();
            const auto* graphic = object.GetComponent<Graphic>();
            held[i] = {target->GetLocalPosition(),
                       target->GetLocalRotation(),
                       target->GetLocalScale(),
                       group ? group->GetAlpha() : 1.0f,
                       graphic ? graphic->GetColor() : Color::White(),
                       true};
        }
    }
}

// Stays true from an Enter with a fade until the ApplyPose call that completes it.
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < GetLayerCount() && layers_[layer].fadeDuration > 0.0;
}

// All conditions must hold; a transition without conditions passes, which lets exit time alone
// drive it.
bool Animator::ConditionsHold(const AnimatorGraph::Transition& transition) const {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        const ParameterValue& value = values_[condition.parameter];
        const bool isInt =
            graph_->Parameters()[condition.parameter].type == AnimatorParameterType::Int;
        // Integers are compared as floats, which is exact up to 16,777,216 in size; beyond that,
        // neighbouring values can compare equal.
        const float number = isInt ? static_cast<float>(value.integer) : value.number;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value.flag;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value.flag;
                break;
            case AnimatorConditionMode::Greater:
                holds = number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = number != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Lowers only the triggers that the taken transition tests. Layers are tried in ascending order,
// so a trigger used up by layer 0 is already down when layer 1 looks at it in the same frame.
void Animator::ConsumeTriggers(const AnimatorGraph::Transition& transition) {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (graph_->Parameters()[condition.parameter].type == AnimatorParameterType::Trigger) {
            values_[condition.parameter].flag = false;
        }
    }
}

// Takes at most one transition per call, the first that fires. Those from any state come before
// those of the current state, and within each group the graph's order decides. It runs before
// Advance, so exit times are judged on the clock as the last frame left it.
void Animator::TryTransition(int layer) {
    const AnimatorGraph::Layer& graphLayer = graph_->Layers()[layer];
    const int current = layers_[layer].state;
    if (current < 0) return;
    const auto fires = [&](const AnimatorGraph::Transition& transition) {
        // Without this, a transition from any state whose conditions stay true would restart its
        // own target every frame.
        if (transition.from < 0 && transition.to == current && !transition.canTransitionToSelf)
            return false;
        if (transition.hasExitTime) {
            const AnimatorGraph::State& state = graphLayer.states[current];
            const LayerPlayback& playback = layers_[layer];
            const double exitSeconds = static_cast<double>(transition.exitTime) * state.length;
            // For a 2 s loop with exit time 0.75 the exit point is 1.5 s into each pass. Moving
            // from 1.4 s to 1.6 s takes the pass number from -1 to 0, so it fires. The conditions
            // must hold in that same frame, or the transition waits for the next pass.
            if (state.loop && transition.exitTime < 1.0f && state.length > 0.0f) {
                // Looped: the exit point comes round once per pass; it must be passed this frame.
                const auto pass = [&](double time) {
                    return std::floor((time - exitSeconds + TimeTolerance) / state.length);
                };
                if (!(pass(playback.time) > pass(playback.previousTime))) return false;
            } else if (NormalizedTime(playback.time + TimeTolerance, state) < transition.exitTime) {
                return false;
            }
        }
        return ConditionsHold(transition);
    };
    const auto take = [&](const AnimatorGraph::Transition& transition) {
        // Lowered before Enter calls its listeners, so that a trigger raised again by a listener
        // is not lost.
        ConsumeTriggers(transition);
        Enter(layer, transition.to, transition.offset, transition.duration);
    };
    for (const AnimatorGraph::Transition& transition : graphLayer.fromAnyState) {
        // Returning at once also keeps the loop from going on in a graph that a listener may have
        // replaced.
        if (fires(transition)) return take(transition);
    }
    for (const AnimatorGraph::Transition& transition : graphLayer.fromState[current]) {
        if (fires(transition)) return take(transition);
    }
}

// Moves the layer's clock and returns the stretch of time it covered, tagged with the generation,
// for FireEvents to search. `seconds` already includes the animator's own speed.
Animator::EventWindow Animator::Advance(int layer, double seconds) {
    LayerPlayback& playback = layers_[layer];
    if (playback.state < 0) return {};
    const AnimatorGraph::State& state = graph_->Layers()[layer].states[playback.state];
    playback.previousTime = playback.time;
    // A negative state speed counts as zero, so the clock never runs backwards.
    playback.time += seconds * std::max(0.0f, state.speed);
    // Fades ignore the state's speed: at speed 2, a step of 0.1 s moves the clip by 0.2 s but the
    // fade by 0.1 s.
    playback.fadeElapsed += seconds;
    EventWindow window{playback.previousTime, playback.time, playback.includeStart,
                       playback.generation};
    playback.includeStart = false;
    return window;
}

// Returns the object a track drives, or null if there is none at its path. The result is cached;
// while the handle yields nothing the path is searched again on each call, so a child added later
// is picked up.
Transform* Animator::ResolveTrack(int clip, size_t track) {
    Handle<Transform>& binding = bindings_[clip][track];
    if (Transform* bound = binding.Get()) return bound;
    const std::string& path = graph_->Clips()[clip].source->tracks[track].path;
    binding = path.empty() ? &GetTransform() : GetTransform().Find(path);
    return binding.Get();
}

// Writes the current pose of one layer. Layers are applied in ascending order, so where two drive
// the same channel of an object the higher one has the last word.
void Animator::ApplyPose(int layer) {
    LayerPlayback& playback = layers_[layer];
    if (playback.state < 0) return;
    const AnimatorGraph::State& state = graph_->Layers()[layer].states[playback.state];
    float fade = 1.0f;
    if (playback.fadeDuration > 0.0) {
        fade = static_cast<float>(std::min(1.0, playback.fadeElapsed / playback.fadeDuration));
        // A finished fade is cleared here, before the check for a clip, so that a state without a
        // clip also ends its transition. This frame then shows the clip's pose alone.
        if (fade >= 1.0f) {
            playback.fadeDuration = 0.0;
            playback.fadeFrom.clear();
        }
    }
    if (state.clip < 0) return;
    const AnimationClip& clip = *graph_->Clips()[state.clip].source;
    float time = 0.0f;
    if (clip.length > 0.0f) {
        // At 2.5 s a 1 s clip is sampled at 0.5 s when looped and at its end, 1 s, when not.
        time = state.loop ? static_cast<float>(std::fmod(playback.time, clip.length))
                          : static_cast<float>(std::min<double>(playback.time, clip.length));
    }
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        Transform* target = ResolveTrack(state.clip, i);
        if (!target) continue;
        const AnimationTrack& track = clip.tracks[i];
        // Null outside a fade, where the list is empty, and for tracks whose object was not found
        // when the fade began.
        const HeldPose* from = i < playback.fadeFrom.size() && playback.fadeFrom[i].valid
                                   ? &playback.fadeFrom[i]
                                   : nullptr;
        // Unchanged channels are not written, so a still pose does not look like a teleport to
        // the physics layer.
        if (!track.position.empty()) {
            Vector3 position = track.SamplePosition(time);
            if (from) position = Math::LerpUnclamped(from->position, position, fade);
            if (position != target->GetLocalPosition()) target->SetLocalPosition(position);
        }
        if (!track.rotation.empty()) {
            Quaternion rotation = track.SampleRotation(time);
            if (from) rotation = glm::normalize(glm::slerp(from->rotation, rotation, fade));
            if (rotation != target->GetLocalRotation()) target->SetLocalRotation(rotation);
        }
        if (!track.scale.empty()) {
            Vector3 scale = track.SampleScale(time);
            if (from) scale = Math::LerpUnclamped(from->scale, scale, fade);
            if (scale != target->GetLocalScale()) target->SetLocalScale(scale);
        }
        ApplyAlphaAndColor(track, time, from, fade, target->GetGameObject());
    }
}

// Alpha and colour belong to components rather than the transform; a target without the component
// is passed over silently.
void Animator::ApplyAlphaAndColor(const AnimationTrack& track, float time, const HeldPose* from,
                                  float fade, GameObject& target) {
    if (!track.alpha.empty()) {
        if (auto* group = target.GetComponent<CanvasGroup>()) {
            float alpha = track.SampleAlpha(time);
            if (from) alpha = from->alpha + (alpha - from->alpha) * fade;
            group->SetAlpha(alpha);
        }
    }
    if (!track.color.empty()) {
        if (auto* graphic = target.GetComponent<Graphic>()) {
            Color color = track.SampleColor(time);
            if (from) color = Color::Lerp(from->color, color, fade);
            graphic->SetColor(color);
        }
    }
}

// Tells whether the state a window was measured in is still running. The generation also catches a
// restart of the same state, which an index comparison would miss, and disabling the animator from
// a handler stops its remaining events too.
bool Animator::StillPlaying(int layer, std::uint64_t generation, std::uint64_t epoch) const {
    return epoch == epoch_ && layer < GetLayerCount() && layers_[layer].generation == generation &&
           IsActiveAndEnabled();
}

// Sends the events of the layer's clip that lie inside `window`, pass by pass for looped clips,
// and stops as soon as a handler changes what is playing.
void Animator::FireEvents(int layer, const EventWindow& window) {
    const LayerPlayback& playback = layers_[layer];
    if (playback.state < 0) return;
    const AnimatorGraph::State& state = graph_->Layers()[layer].states[playback.state];
    if (state.clip < 0) return;
    const AnimatorGraph::Clip& clip = graph_->Clips()[state.clip];
    if (clip.events.empty()) return;
    const std::uint64_t epoch = epoch_;
    const double length = clip.source->length;
    // The window leaves out its start and includes its end, both shifted by the tolerance, so an
    // event on a frame border fires once. An event at 0.5 s fires in a window ending at 0.499999
    // s, and the next window, starting there, rejects it.
    const auto inWindow = [&](double at) {
        const bool afterStart = window.includeStart ? at >= window.from - TimeTolerance
                                                    : at > window.from + TimeTolerance;
        return afterStart && at <= window.to + TimeTolerance;
    };
    double firstPass = 0.0;
    double lastPass = 0.0;
    if (state.loop && length > 0.0) {
        // Subtracting the tolerance keeps the earlier pass in play when a window starts on a loop
        // border. For a 1 s clip, a window from 0.9 s to 2.1 s covers passes 0 to 2, and an event
        // at 0.5 s fires once, at 1.5 s.
        firstPass = std::max(0.0, std::floor((window.from - TimeTolerance) / length));
        lastPass = std::floor((window.to + TimeTolerance) / length);
        lastPass = std::min(lastPass, firstPass + MaxPassesPerFrame);
    } else if (!window.includeStart && length <= 0.0) {
        return;  // a clip without length reaches its events once, when it starts
    }
    // Copied because a handler may swap the controller, and the clip with it, while the name is
    // still needed for the log.
    const std::string clipName = clip.source->name;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent* event : clip.events) {
            if (!inWindow(pass * length + event->time)) continue;
            Dispatch(clipName, event->function);
            // A handler may have started another state or swapped the controller.
            if (!StillPlaying(layer, window.generation, epoch)) return;
        }
    }
}

void Animator::Dispatch(const std::string& clipName, const std::string& function) {
    bool handled = false;
    for (IAnimationEventReceiver* receiver :
         GetGameObject().GetComponents<IAnimationEventReceiver>()) {
        // The call stands left of `||` so that every receiver gets the event, even after one has
        // handled it.
        handled = receiver->OnAnimationEvent(function) || handled;
    }
    if (!handled) {
        GetRuntime().GetLog().Error("Animator on '{}': event '{}' of clip '{}' has no receiver",
                                    GetGameObject().GetName(), function, clipName);
    }
}

void Animator::Update() {
    if (!graph_) return;
    // A negative speed pauses playback rather than reversing it.
    const double seconds = std::max(0.0f, GetRuntime().GetTime().DeltaTime() * speed);
    const std::uint64_t epochAtStart = epoch_;
    windows_.resize(layers_.size());
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        TryTransition(layer);
        // The remaining layers and windows belong to the former controller, so the frame ends
        // here.
        if (epoch_ != epochAtStart) return;  // a state-start listener swapped the controller
        windows_[layer] = Advance(layer, seconds);
    }
    for (int layer = 0; layer < GetLayerCount(); ++layer) ApplyPose(layer);
    for (int layer = 0; layer < GetLayerCount(); ++layer) {
        // Skips a layer whose state was replaced after its window was taken, by a listener or by
        // an earlier layer's handler. The new state's events start with its own first window in
        // the next frame.
        if (!StillPlaying(layer, windows_[layer].generation, epochAtStart)) continue;
        FireEvents(layer, windows_[layer]);
        if (epoch_ != epochAtStart) return;
    }
}

}  // namespace Engine
