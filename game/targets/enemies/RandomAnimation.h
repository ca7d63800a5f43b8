#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Bowling {

class EnemyAnimation;

/// Gives a figure one of several animations at random, so a crowd of the same figure does not
/// move in step.
class RandomAnimation : public Engine::Component {
  public:
    /// Trigger names to choose from.
    std::vector<std::string> animationTriggers;

    static void DescribeFields(auto& fields) {
        fields.Field("animationTriggers", &RandomAnimation::animationTriggers);
    }

    /// Picks one trigger uniformly with the shared random generator and writes it into every
    /// EnemyAnimation below.
    void Awake() override;
    /// The animations it wrote to.
    const std::vector<Engine::Handle<EnemyAnimation>>& EnemyAnimations() const {
        return enemyAnimations;
    }

  private:
    std::vector<Engine::Handle<EnemyAnimation>> enemyAnimations;
};

}  // namespace Bowling
