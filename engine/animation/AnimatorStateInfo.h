#pragma once
#include <string>
#include <string_view>

namespace Engine {

/// What a layer is playing. `normalizedTime` counts clip lengths since the state started: its
/// whole part is the number of finished passes (a state that does not loop keeps counting past
/// 1 while it holds its last pose). `length` is the clip's length in seconds at speed 1.
struct AnimatorStateInfo {
    std::string name;
    float length = 0.0f;
    float normalizedTime = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    /// True when the state is called `stateName`.
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace Engine
