/*
 * Keeps a displayed coin total beside the progress record and mirrors it to the preferences
 * whenever Change alters it. AddCoins and RemoveCoins both end in Change, which takes one of three
 * routes: a bounce for a single coin, a jump when the object is inactive, a counting routine
 * otherwise. LoadCoinsCount needs Construct first, as without a container it just redraws the old
 * count.
 */
#include "game/ui/hud/CoinsCountView.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/routines/CoroutineScheduler.h"
#include "engine/routines/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/level/PlayerProgressContainer.h"

namespace Bowling {

namespace {

/// The group separator of the "ru-RU" culture: a no-break space.
constexpr const char* GroupSeparator = "\u00A0";

}  // namespace

// Separators go where the digits still to come are a multiple of three: 1234567 gets them at i = 1
// (six left) and i = 4 (three left). Widening to long long first keeps the absolute value of the
// lowest int from overflowing.
std::string CoinsCountView::FormatGrouped(int value) {
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += GroupSeparator;
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

void CoinsCountView::Construct(PlayerProgressContainer& container) {
    progressContainer = &container;
}

void CoinsCountView::OnDestroy() {
    if (auto* tweens = GetRuntime().FindModule<Engine::TweenManager>()) {
        tweens->Kill(Engine::TweenId(this));
    }
}

void CoinsCountView::LoadCoinsCount() {
    if (progressContainer) _count = progressContainer->Progress().Coins();
    UpdateView();
}

void CoinsCountView::UpdateView() {
    if (_coinsCount) _coinsCount->SetText(FormatGrouped(_count));
}

void CoinsCountView::UpdateSave() {
    if (auto* store = GetRuntime().FindModule<Engine::PreferenceStore>()) {
        store->SetInt(CoinsKey, _count);
    }
}

// The record takes the full amount at once, even when the label has yet to count up to it.
void CoinsCountView::AddCoins(int count) {
    if (progressContainer) {
        PlayerProgress& progress = progressContainer->Progress();
        progress.SetCoins(progress.Coins() + count);
    }
    Change(count);
}

void CoinsCountView::RemoveCoins(int count) { Change(-count); }

void CoinsCountView::Change(int count) {
    if (count == 1) {
        CoinCollected();
        _count += 1;
        UpdateSave();
        UpdateView();
        return;
    }
    // A counter on a hidden object cannot run a routine: it jumps to the end value instead.
    if (!IsActiveAndEnabled()) {
        _count += count;
        UpdateSave();
        UpdateView();
        return;
    }
    Engine::StartRoutine(*this, CountAnimation(_count, count));
}

Engine::Task<> CoinsCountView::CountAnimation(int from, int count) {
    const Engine::Time& time = GetRuntime().GetTime();
    const double endTime = time.GameTime() + _time;
    // Total and mirror are settled before the first wait, so if the routine is cut short only the
    // label lags behind.
    _count += count;
    UpdateSave();
    while (time.GameTime() < endTime) {
        CoinCollected();
        const double remaining = endTime - time.GameTime();
        const double share = _time > 0.0f ? 1.0 - remaining / _time : 1.0;
        // Counting 50 up from 100 with `_time` at 1 shows 125 after half a second; removing 50
        // shows 75 at the same moment.
        const int shown = static_cast<int>(std::trunc(share * count + from));
        if (_coinsCount) _coinsCount->SetText(std::to_string(shown));
        co_await Engine::WaitForNextFrame();
    }
    // The loop writes ungrouped digits and can end before the share reaches 1, so this puts the
    // exact, grouped total on the label.
    UpdateView();
}

void CoinsCountView::CoinCollected() {
    auto& tweens = GetRuntime().GetModule<Engine::TweenManager>();
    // A new bounce replaces the running one, so two sequences never pull at the scale together.
    tweens.Kill(Engine::TweenId(this));
    Engine::Transform& transform = GetTransform();
    auto sequence = tweens.CreateSequence();
    sequence->Append(tweens.Scale(transform, endScale, bounceAnimationInfo.duration)
                         ->SetAnimation(bounceAnimationInfo));
    sequence->Append(tweens.Scale(transform, beginScale, bounceAnimationInfo.duration)
                         ->SetAnimation(bounceAnimationInfo));
    sequence->SetId(Engine::TweenId(this)).SetTarget(*this);
}

}  // namespace Bowling
