#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {
class Animator;
}

namespace Bowling {

/// Starts an animation state part-way through, so copies of one looping animation placed side
/// by side do not move in step.
class AnimationOffset : public Engine::Component {
  public:
    /// Where to start, 0..1 of the state's length.
    float NormalizedPosition = 0.0f;
    /// The state to play on layer 0.
    std::string AnimationName;

    static void DescribeFields(auto& fields) {
        fields.Field("NormalizedPosition", &AnimationOffset::NormalizedPosition);
        fields.Field("AnimationName", &AnimationOffset::AnimationName);
    }

    /// Takes the animator of its object.
    void Awake() override;
    /// Plays the state from `NormalizedPosition`.
    void Start() override;

  private:
    Engine::Handle<Engine::Animator> _animator;
};

}  // namespace Bowling
