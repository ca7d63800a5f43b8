#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/routines/Task.h"

namespace Engine {
class Text;
}

namespace Bowling {

class PlayerProgressContainer;

/// The coin counter of the HUD: shows the progress record's coins grouped in threes, counts up
/// over a second when several arrive at once and bounces for each single coin.
class CoinsCountView : public Engine::Component {
  public:
    /// Preference key the shown value is mirrored under.
    static constexpr const char* CoinsKey = "Coins";

    Engine::Handle<Engine::Text> _coinsCount;
    float beginScale = 1.0f;
    float endScale = 1.2f;
    Engine::AnimationInfo bounceAnimationInfo;
    /// Seconds of a counting animation.
    float _time = 1.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("_coinsCount", &CoinsCountView::_coinsCount);
        fields.Field("beginScale", &CoinsCountView::beginScale);
        fields.Field("endScale", &CoinsCountView::endScale);
        fields.Field("bounceAnimationInfo", &CoinsCountView::bounceAnimationInfo);
        fields.Field("_time", &CoinsCountView::_time);
    }

    /// Injection: the progress record, the source of the shown value.
    void Construct(PlayerProgressContainer& container);
    void OnDestroy() override;

    /// Takes the coins of the progress record and shows them.
    void LoadCoinsCount();
    /// Shows the count grouped in threes ("1 234 567").
    void UpdateView();
    /// Adds `count` coins to the record; one coin bounces, more count up over `_time`.
    void AddCoins(int count);
    /// The same without touching the record.
    void RemoveCoins(int count);
    /// The bounce.
    void CoinCollected();
    /// Mirrors the shown value under "Coins".
    void UpdateSave();
    /// The number shown.
    int Count() const { return _count; }

    /// `value` grouped in threes with the no-break space Russian number formatting uses.
    static std::string FormatGrouped(int value);

  private:
    void Change(int count);
    Engine::Task<> CountAnimation(int from, int count);

    PlayerProgressContainer* progressContainer = nullptr;
    int _count = 0;
};

}  // namespace Bowling
