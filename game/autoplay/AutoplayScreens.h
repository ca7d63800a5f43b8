#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "engine/input/PointerSample.h"
#include "game/level/LevelState.h"

namespace Engine {
class Button;
}

namespace Bowling {

class LevelController;

/// The unattended player's hands on the overlays: it waits for the screen it needs and taps
/// its buttons with the pointer events a finger makes. On the end overlay it presses next
/// level; on the dead overlay it revives once per attempt when the revive button is offered
/// (unless told never to), and restarts otherwise. An ad it watches to the end and then
/// closes. Before each press that would start a new attempt it asks whether to go on, so a run
/// can stop after its planned attempts.
class AutoplayScreens : public Engine::Component {
  public:
    /// Frames to look at an overlay before pressing (a person reads it first).
    int readFrames = 45;
    /// Whether an offered revive is taken (once per attempt); false always presses restart.
    bool reviveWhenOffered = true;

    /// Asked before a press that ends the attempt (next level, restart): false stops pressing.
    std::function<bool()> goOn;
    /// A revive was tried on level `level`: whether it brought the level back.
    Engine::Event<int, bool> OnReviveDone;

    void Awake() override;
    void OnDestroy() override;
    /// Watches the overlays and plays the queued tap, one sample per frame.
    void Update() override;

    /// Presses made so far.
    int PressCount() const { return presses_; }

  private:
    enum class Waiting { Nothing, Revive };

    bool FindController();
    /// Closes a test ad once it has been watched to its end; true while one is on the screen.
    bool WatchAd();
    void Look();
    void LookAtDead();
    void Tap(Engine::Button& button);
    void OnLevelState(LevelState state);
    void FinishRevive(bool revived);

    Engine::Handle<LevelController> controller_;
    std::vector<Engine::PointerSample> queued_;
    int seenFrames_ = 0;
    int presses_ = 0;
    bool revivedThisAttempt_ = false;
    Waiting waiting_ = Waiting::Nothing;
    Engine::Handle<Engine::Button> pressed_;
    Engine::Subscription levelState_;
};

}  // namespace Bowling
