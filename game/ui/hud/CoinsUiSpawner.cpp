/*
 * Pays out a reward as coins that fly across the canvas, one routine per coin. SpawnCoins checks
 * that flight is possible, then staggers the routines; each FlyCoin waits, lowers the shared
 * startCoins counter, moves its own copy of the template and calls back with 1. Paths that cannot
 * fly a coin still call back, so the reward does not depend on the animation.
 */
#include "game/ui/hud/CoinsUiSpawner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Bowling {

// A count of zero or less starts nothing and never calls back.
void CoinsUiSpawner::SpawnCoins(int count, Arrival callback) {
    startCoins = count;
    if (count <= 0) return;
    if (const char* slip = WhyCoinsCannotFly()) {
        // The screen promised the reward: it is paid at once rather than lost with the flight.
        GetRuntime().GetLog().Error("CoinsUiSpawner on '{}': {}; the {} coins are paid at once",
                                    GetGameObject().GetName(), slip, count);
        // Cleared before the callbacks, so StartCoins() already reads 0 inside them.
        startCoins = 0;
        if (coinsText) coinsText->SetText("0");
        for (int i = 0; i < count; ++i) {
            if (callback) callback(1);
        }
        return;
    }
    for (int i = 1; i <= count; ++i) {
        // With 0.93 seconds and 3 coins the delays are 0, 0.31 and 0.62, so the last coin lands at
        // about 1.55.
        const float delay = _timeToSlide / static_cast<float>(count) * static_cast<float>(i - 1);
        Engine::StartRoutine(*this, FlyCoin(delay, callback));
    }
}

// Returns the first obstacle found. coinsText is not checked because the flight works without it.
const char* CoinsUiSpawner::WhyCoinsCannotFly() const {
    if (!IsActiveAndEnabled()) return "its object is inactive";
    if (!_coinsSpawnZone) return "it has no spawn zone";
    if (!_toInstantiate) return "it has no coin template";
    if (!_canvas) return "it has no canvas";
    if (!_targetRect) return "it has no target";
    return nullptr;
}

Engine::Task<> CoinsUiSpawner::FlyCoin(float delay, Arrival callback) {
    if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
    // Counted down before the reference check, so a coin that cannot fly still leaves the counter.
    --startCoins;
    if (coinsText) coinsText->SetText(std::to_string(startCoins));
    // A reference dropped while the coins were waiting to start: this coin lands at once.
    if (!_coinsSpawnZone || !_toInstantiate || !_canvas || !_targetRect) {
        if (callback) callback(1);
        co_return;
    }

    const Engine::Rect zone = _coinsSpawnZone->GetRect();
    const Engine::Vector2 zoneAt = _coinsSpawnZone->GetAnchoredPosition();
    auto& random = GetRuntime().GetModule<Engine::Random>();
    // A zone with x -50, width 100 and anchored x 200 gives 150 to 250.
    const float px = random.Range(zone.x, zone.x + zone.width) + zoneAt.x;
    const float py = random.Range(zone.y, zone.y + zone.height) + zoneAt.y;

    auto& resources = GetRuntime().GetModule<Engine::Resources>();
    Engine::GameObject& copy = resources.Instantiate(
        _toInstantiate->GetGameObject(), &_canvas->GetTransform(),
        _coinsSpawnZone->GetTransform().GetPosition(), Engine::Math::Identity());
    auto* coin = dynamic_cast<Engine::RectTransform*>(&copy.GetTransform());
    if (!coin) {
        copy.Destroy();
        if (callback) callback(1);
        co_return;
    }
    coin->SetAnchoredPosition({px, py});
    copy.SetActive(true);
    // Read after the anchored position is set, so the flight starts at the random point, not at
    // the zone's position.
    const Engine::Vector3 start = coin->GetPosition();
    const Engine::Vector3 goal = _targetRect->GetPosition();
    const Engine::Vector2 startSize = coin->GetSizeDelta();
    // The coin may be destroyed between frames; the handle then reads null and ends the loop.
    Engine::Handle<Engine::RectTransform> flying = coin;

    const Engine::Time& time = GetRuntime().GetTime();
    const double appeared = time.GameTime();
    while (flying) {
        const float elapsed = static_cast<float>(time.GameTime() - appeared);
        if (elapsed >= _timeToSlide) break;
        const float s = _timeToSlide > 0.0f ? elapsed / _timeToSlide : 1.0f;
        const float y = start.y + (goal.y - start.y) * s;
        // Only x follows the curve: at s = 0.25, y has covered a quarter of its way, x whatever
        // share the curve gives.
        const float x = start.x + (goal.x - start.x) * _animationCurve.Evaluate(s);
        flying->SetPosition({x, y, 0.0f});
        flying->SetSizeDelta(startSize + (_endSize - startSize) * s);
        co_await Engine::WaitForNextFrame();
    }
    if (callback) callback(1);
    // Checked again because the coin may have gone during the flight or the callback.
    if (flying) flying->GetGameObject().Destroy();
}

}  // namespace Bowling
