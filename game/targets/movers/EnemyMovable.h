#pragma once
#include "engine/events/Event.h"
#include "game/targets/movers/AbstractMovable.h"

namespace Bowling {

/// A figure a mover carries: it stops the mover when the figure becomes a ragdoll.
class EnemyMovable : public AbstractMovable {
  public:
    /// Listens to the ragdoll of its own object.
    void Awake() override;

  private:
    Engine::Subscription ragdollEnabled;
};

}  // namespace Bowling
