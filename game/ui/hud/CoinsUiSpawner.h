#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Math.h"
#include "engine/routines/Task.h"

namespace Engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace Engine

namespace Bowling {

/// Flies reward coins from random points of a spawn zone into the coin counter, one after
/// another: each rises linearly while its sideways motion follows a designer curve, shrinks or
/// grows to its arrival size, and reports its arrival. A spawner that cannot fly them (its
/// object inactive, a reference missing) logs the slip and reports every coin at once.
class CoinsUiSpawner : public Engine::Component {
  public:
    /// Receives 1 for every coin that arrives.
    using Arrival = std::function<void(int)>;

    Engine::Handle<Engine::RectTransform> _coinsSpawnZone;
    Engine::Handle<Engine::RectTransform> _toInstantiate;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::RectTransform> _targetRect;
    Engine::AnimationCurve _animationCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// Flight time of one coin, and the spread of the start times.
    float _timeToSlide = 0.93f;
    Engine::Handle<Engine::Text> coinsText;
    Engine::Vector2 _endSize{60.0f};

    static void DescribeFields(auto& fields) {
        fields.Field("_coinsSpawnZone", &CoinsUiSpawner::_coinsSpawnZone);
        fields.Field("_toInstantiate", &CoinsUiSpawner::_toInstantiate);
        fields.Field("_canvas", &CoinsUiSpawner::_canvas);
        fields.Field("_targetRect", &CoinsUiSpawner::_targetRect);
        fields.Field("_animationCurve", &CoinsUiSpawner::_animationCurve);
        fields.Field("_timeToSlide", &CoinsUiSpawner::_timeToSlide);
        fields.Field("coinsText", &CoinsUiSpawner::coinsText);
        fields.Field("_endSize", &CoinsUiSpawner::_endSize);
    }

    /// Starts `count` coin flights, the i-th (from 0) after `_timeToSlide` / count x i seconds.
    void SpawnCoins(int count, Arrival callback);
    /// Coins still to be spawned.
    int StartCoins() const { return startCoins; }

  private:
    /// What keeps the coins from flying, or nullptr.
    const char* WhyCoinsCannotFly() const;
    Engine::Task<> FlyCoin(float delay, Arrival callback);

    int startCoins = 0;
};

}  // namespace Bowling
