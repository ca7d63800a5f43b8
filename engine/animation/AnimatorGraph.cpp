/*
 * Turns a controller's named parameters, clips and layers into tables linked by index, throwing
 * ResourceError at the first entry that doesn't fit. The constructor indexes parameters and clips
 * first, because building a layer resolves states against clips and transitions against
 * parameters. Within a layer, states come before transitions for the same reason. Lookups on the
 * finished graph give an index, or -1 for an unknown name.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/resources/ResourceError.h"

namespace Engine {

namespace {

int Lookup(const AnimatorNameIndex& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? -1 : found->second;
}

// Decides which tests a parameter kind allows. A trigger can only be tested as set: `IfNot` takes
// bools alone, and a trigger paired with it is refused when the graph is built.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            // Exact comparison of floats would hinge on rounding, so only ints may use it.
            return type == AnimatorParameterType::Int;
    }
    // Reached only by a mode value outside the listed ones, which then fits no parameter.
    return false;
}

}  // namespace

int AnimatorGraph::Layer::FindState(std::string_view stateName) const {
    return Lookup(stateIndex, stateName);
}

AnimatorGraph::AnimatorGraph(const AnimatorController& controller) : controller_(controller) {
    IndexParameters();
    IndexClips();
    for (const AnimatorLayer& layer : controller.layers) layers_.push_back(BuildLayer(layer));
}

int AnimatorGraph::FindParameter(std::string_view parameterName) const {
    return Lookup(parameterIndex_, parameterName);
}

int AnimatorGraph::FindParameter(int nameHash) const {
    const auto found = parameterByHash_.find(nameHash);
    return found == parameterByHash_.end() ? -1 : found->second;
}

// 32-bit FNV-1a over the name's bytes. The arithmetic is unsigned, so the multiplication wraps
// instead of overflowing, and the result may come out negative as an int.
int AnimatorGraph::HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Going through unsigned char keeps bytes above 127 from being sign-extended where char is
        // signed, which would give a different id for the same name.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int AnimatorGraph::FindClip(std::string_view clipName) const {
    return Lookup(clipIndex_, clipName);
}

// Always throws, so the code after a call to it can rely on the check having passed. The message
// names the resource path, or the controller's name when the path is empty, as for one built in
// code.
void AnimatorGraph::Fail(const std::string& problem) const {
    const std::string& path = controller_.GetResourcePath();
    throw ResourceError(fmt::format("animator controller '{}': {}",
                                    path.empty() ? controller_.GetName() : path, problem));
}

void AnimatorGraph::IndexParameters() {
    for (size_t i = 0; i < controller_.parameters.size(); ++i) {
        const std::string& name = controller_.parameters[i].name;
        if (name.empty()) Fail("a parameter has no name");
        if (!parameterIndex_.emplace(name, static_cast<int>(i)).second) {
            Fail(fmt::format("parameter '{}' is declared twice", name));
        }
        // Two different names can hash to the same id, and a lookup by id could not tell them
        // apart. On a clash `other` points at the parameter entered earlier, so the message can
        // name both.
        const auto [other, added] = parameterByHash_.emplace(HashName(name), static_cast<int>(i));
        if (!added) {
            Fail(fmt::format("parameters '{}' and '{}' share a name id; rename one",
                             controller_.parameters[other->second].name, name));
        }
    }
}

void AnimatorGraph::IndexClips() {
    for (size_t i = 0; i < controller_.clips.size(); ++i) {
        const AnimationClip& clip = controller_.clips[i];
        if (clip.name.empty()) Fail("a clip has no name");
        if (!clipIndex_.emplace(clip.name, static_cast<int>(i)).second) {
            Fail(fmt::format("clip '{}' is declared twice", clip.name));
        }
        if (std::string problem = clip.FindProblem(); !problem.empty()) Fail(problem);
        // The indexed clip points at the source clip and its events instead of copying them, so
        // those lists must stay unchanged while the graph is in use.
        Clip indexed{&clip, {}};
        for (const AnimationEvent& event : clip.events) indexed.events.push_back(&event);
        // Sorts the pointers by time and leaves the clip's own list alone. Being stable, it keeps
        // declared order for equal times: events A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
        std::stable_sort(
            indexed.events.begin(), indexed.events.end(),
            [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
        clips_.push_back(std::move(indexed));
    }
}

AnimatorGraph::Layer AnimatorGraph::BuildLayer(const AnimatorLayer& source) const {
    Layer layer;
    layer.name = source.name;
    for (const AnimatorState& state : source.states) {
        if (state.name.empty())
            Fail(fmt::format("layer '{}' has a state without a name", source.name));
        // The size before the push is the position this state will take, so `stateIndex` and
        // `states` agree as long as each pass adds exactly one state.
        const int index = static_cast<int>(layer.states.size());
        if (!layer.stateIndex.emplace(state.name, index).second) {
            Fail(fmt::format("layer '{}' declares state '{}' twice", source.name, state.name));
        }
        // A state that names no clip keeps these values: clip -1, length 0 and no looping.
        State built{state.name, -1, 0.0f, state.speed, false};
        if (!state.clip.empty()) {
            built.clip = FindClip(state.clip);
            if (built.clip < 0)
                Fail(fmt::format("state '{}' plays unknown clip '{}'", state.name, state.clip));
            const AnimationClip& clip = *clips_[built.clip].source;
            built.length = clip.length;
            built.loop = clip.loop;
        }
        // A loop setting on the state overrides the clip's in either direction; for example, a
        // looping clip plays once in a state that sets loop to false. Without one, the clip's
        // setting stands.
        if (state.loop.value) built.loop = *state.loop.value;
        layer.states.push_back(std::move(built));
    }
    // A named default must exist, even in a layer without states. With no name given, the first
    // declared state is used.
    if (!source.defaultState.empty()) {
        layer.defaultState = layer.FindState(source.defaultState);
        if (layer.defaultState < 0) {
            Fail(fmt::format("layer '{}' starts in unknown state '{}'", source.name,
                             source.defaultState));
        }
    } else if (!layer.states.empty()) {
        layer.defaultState = 0;
    }
    // Sized before the transitions are sorted in, so every state has a list, empty if nothing
    // leaves it, and `from` can index it directly.
    layer.fromState.resize(layer.states.size());
    // Declared order is kept inside each list. It matters because the first transition whose
    // conditions hold is the one that fires.
    for (const AnimatorTransition& transition : source.transitions) {
        Transition built = BuildTransition(layer, transition);
        if (built.from < 0) {
            layer.fromAnyState.push_back(std::move(built));
        } else {
            layer.fromState[built.from].push_back(std::move(built));
        }
    }
    return layer;
}

// Resolves names against `layer`, whose states must already be indexed. A transition from any
// state leaves `from` unset, and BuildLayer recognises it by the negative value.
AnimatorGraph::Transition AnimatorGraph::BuildTransition(const Layer& layer,
                                                         const AnimatorTransition& source) const {
    Transition built;
    if (!source.IsFromAnyState()) {
        built.from = layer.FindState(source.from);
        if (built.from < 0) {
            Fail(fmt::format("layer '{}': transition from unknown state '{}'", layer.name,
                             source.from));
        }
    }
    built.to = layer.FindState(source.to);
    if (built.to < 0) {
        Fail(fmt::format("layer '{}': transition to unknown state '{}'", layer.name, source.to));
    }
    // The trigger shorthand becomes an ordinary `If` condition placed ahead of the listed ones.
    // The kind is checked here because `If` also accepts bools, so BuildCondition would let a bool
    // pass as a trigger. An unknown name skips this check and fails in BuildCondition.
    if (!source.trigger.empty()) {
        const int parameter = FindParameter(source.trigger);
        if (parameter >= 0 &&
            controller_.parameters[parameter].type != AnimatorParameterType::Trigger) {
            Fail(fmt::format("transition to '{}' names '{}' as its trigger, which is no trigger",
                             source.to, source.trigger));
        }
        built.conditions.push_back(BuildCondition(source.trigger, AnimatorConditionMode::If, 0.0f));
    }
    for (const AnimatorCondition& condition : source.conditions) {
        built.conditions.push_back(
            BuildCondition(condition.parameter, condition.mode, condition.threshold));
    }
    built.hasExitTime = source.hasExitTime;
    built.exitTime = source.exitTime;
    built.offset = source.offset;
    // Written as a negated comparison so that NaN is refused too, since every ordered comparison
    // with NaN is false. A duration of 0 passes.
    if (!(source.duration >= 0.0f)) {
        Fail(fmt::format("layer '{}': transition to '{}' has a negative duration", layer.name,
                         source.to));
    }
    built.duration = source.duration;
    built.canTransitionToSelf = source.canTransitionToSelf;
    if (built.conditions.empty() && !built.hasExitTime) {
        // It would fire on every frame and lock the layer in place.
        Fail(fmt::format("layer '{}': transition to '{}' has neither a condition nor an exit time",
                         layer.name, source.to));
    }
    return built;
}

// Replaces the parameter's name with its index, so testing a condition needs no name lookup.
AnimatorGraph::Condition AnimatorGraph::BuildCondition(const std::string& parameter,
                                                       AnimatorConditionMode mode,
                                                       float threshold) const {
    const int index = FindParameter(parameter);
    // Must come before the index is used: -1 would read outside the parameter list below, and
    // would turn into a huge number when cast to size_t.
    if (index < 0) Fail(fmt::format("a transition tests unknown parameter '{}'", parameter));
    if (!ModeFits(mode, controller_.parameters[index].type)) {
        Fail(fmt::format("parameter '{}' cannot be tested that way", parameter));
    }
    return Condition{static_cast<size_t>(index), mode, threshold};
}

}  // namespace Engine
