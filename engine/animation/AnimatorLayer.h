#pragma once
#include <string>
#include <vector>

#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace Engine {

/// One state machine of a controller. Layers play side by side; where two animate the same
/// transform channel, the later layer wins. The layer starts in `defaultState`, or in its first
/// state when that is empty.
struct AnimatorLayer {
    std::string name;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("name", &AnimatorLayer::name);
        fields.Field("defaultState", &AnimatorLayer::defaultState);
        fields.Field("states", &AnimatorLayer::states);
        fields.Field("transitions", &AnimatorLayer::transitions);
    }
};

}  // namespace Engine
