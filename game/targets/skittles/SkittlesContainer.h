#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"

namespace Bowling {

class Skittle;

/// A stage's group of pins. After the ball has come to rest it waits 1.5 seconds, lets every
/// pin watch itself until it has settled or tipped over, and reports the number that fell,
/// once.
class SkittlesContainer : public Engine::Component {
  public:
    /// Wait between the ball's stop and the start of the pins' watch.
    static constexpr float CheckDelay = 1.5f;

    /// Raised once with the number of fallen skittles.
    Engine::Event<int> OnGoal;

    /// Starts the fall check; later calls do nothing.
    void CheckFallenSkittles();
    /// Every skittle below the container, inactive ones included, collected at creation.
    const std::vector<Engine::Handle<Skittle>>& Skittles() const { return skittles; }
    /// The fall check has been started.
    bool IsHit() const { return isHit; }
    /// Verdicts received so far.
    int CurrentStoppedSkittles() const { return currentStoppedSkittles; }

    void Awake() override;
    void OnDestroy() override;

  private:
    void Skittle_OnStopped();

    std::vector<Engine::Handle<Skittle>> skittles;
    std::vector<Engine::Subscription> subscriptions_;
    bool isHit = false;
    int currentStoppedSkittles = 0;
};

}  // namespace Bowling
