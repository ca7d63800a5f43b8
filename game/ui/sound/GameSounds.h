#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/level/LevelState.h"

namespace Engine {
class Runtime;
}

namespace Bowling {

class LevelController;
class Stage;

/// The game's sound effects: the throw, pins being hit and a strike, heard through the
/// engine's audio when there is one. Other parts play theirs through `Play`.
class GameSounds : public Engine::Component {
  public:
    static constexpr const char* Throw = "Throw";
    static constexpr const char* PinHit = "PinHit";
    static constexpr const char* Strike = "Strike";
    static constexpr const char* Coin = "Coin";
    static constexpr const char* Button = "Button";

    /// Plays `sound` through the runtime's audio, if it has any.
    static void Play(Engine::Runtime& runtime, const char* sound, float volume = 1.0f);

    /// Injection: the level flow, whose stages' pins it listens to.
    void Construct(LevelController& controller);
    /// Listens to the throw, stage verdicts and new levels.
    void Awake() override;
    void OnDestroy() override;

  private:
    void ListenToPins();
    void OnPinHit();

    LevelController* levelController = nullptr;
    std::vector<Engine::Subscription> subscriptions_;
    std::vector<Engine::Subscription> pinSubscriptions_;
    std::int64_t lastPinHitFrame_ = -1;
};

}  // namespace Bowling
