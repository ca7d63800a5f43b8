#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Bowling {

class Bone;
class EnemyAnimation;
class Ragdoll;

/// The root of a humanoid figure: gathers its bones and starts its ragdoll. Figures never count
/// towards a stage's verdict.
class Enemy : public Engine::Component {
  public:
    Ragdoll* GetRagdoll() const { return ragdoll.Get(); }
    EnemyAnimation* GetEnemyAnimation() const { return enemyAnimation.Get(); }
    const std::vector<Engine::Handle<Bone>>& Bones() const { return bones; }

    /// Takes the ragdoll and the animation of its own object.
    void Awake() override;
    /// Hands every active bone below it to the ragdoll and starts it.
    void Start() override;

  private:
    std::vector<Engine::Handle<Bone>> bones;
    Engine::Handle<Ragdoll> ragdoll;
    Engine::Handle<EnemyAnimation> enemyAnimation;
};

}  // namespace Bowling
