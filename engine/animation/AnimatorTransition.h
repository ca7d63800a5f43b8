#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/FieldCodec.h"

namespace Engine {

/// How a condition tests its parameter: `If` / `IfNot` for triggers and bools, the comparisons
/// against `threshold` for floats and ints.
enum class AnimatorConditionMode {
    If = 0,
    IfNot = 1,
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5
};

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<AnimatorConditionMode, const char*> Names[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};
};

/// One test on a parameter that must hold for a transition to fire.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("parameter", &AnimatorCondition::parameter);
        fields.Field("mode", &AnimatorCondition::mode);
        fields.Field("threshold", &AnimatorCondition::threshold);
    }
};

/// A move of a layer from one state (or from any state when `from` is empty) to `to`. It fires
/// when `trigger` (if named) is set, every condition holds and, with `hasExitTime`, the state has
/// played to `exitTime` (normalised; a looped state below 1 checks it on every pass). The
/// triggers it tested are then reset. The new state starts at once at normalised time `offset`:
/// it is the current state, plays and calls its events from that frame. Over `duration` seconds
/// (of game time × the animator's speed) the written pose cross-fades from the pose held at the
/// moment the transition fired into the new state's; the old state calls no more events. A
/// transition that fires during a fade starts a new fade from the pose of that moment.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    float offset = 0.0f;
    /// For transitions from any state: may it restart the state it leads to.
    bool canTransitionToSelf = false;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("from", &AnimatorTransition::from);
        fields.Field("to", &AnimatorTransition::to);
        fields.Field("trigger", &AnimatorTransition::trigger);
        fields.Field("conditions", &AnimatorTransition::conditions);
        fields.Field("hasExitTime", &AnimatorTransition::hasExitTime);
        fields.Field("exitTime", &AnimatorTransition::exitTime);
        fields.Field("duration", &AnimatorTransition::duration);
        fields.Field("offset", &AnimatorTransition::offset);
        fields.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    }

    /// True for a transition that may leave any state.
    bool IsFromAnyState() const { return from.empty(); }
};

}  // namespace Engine
