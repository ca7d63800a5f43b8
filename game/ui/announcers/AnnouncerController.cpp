/*
 * Turns each completed stage into one reaction chosen from its fallen pins: a strike, a partial
 * success or silence. The subscription made in Awake is dropped in OnDestroy, so no verdict
 * reaches a destroyed controller.
 */
#include "game/ui/announcers/AnnouncerController.h"

#include "game/level/Stage.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/presentation/pool/EffectHandler.h"
#include "game/presentation/pool/PoolManager.h"
#include "game/ui/announcers/BaseAnnouncer.h"

namespace Bowling {

void AnnouncerController::Awake() {
    stageCompleted_ =
        Stage::OnStageCompleted.Subscribe([this](Stage& stage) { OnStageCompleted(stage); });
}

void AnnouncerController::OnDestroy() { stageCompleted_ = {}; }

void AnnouncerController::OnStageCompleted(Stage& stage) {
    // Checked before the strike test, so a stage with no fallen pins gives neither caption nor
    // pulse.
    if (stage.FallenSkittles() <= 0) return;
    const bool strike = stage.IsStrike();
    if (strike) {
        if (strikeAnnouncer) strikeAnnouncer->Show();
        PoolManager* pool = PoolManager::Instance.Get();
        if (pool && strikeAnnouncer) {
            // The burst appears at the caption's position but is parented to this controller.
            EffectHandler* effect = pool->Pop(
                strikeEffect, strikeAnnouncer->GetTransform().GetPosition(), &GetTransform());
            if (effect) effect->PlayEffect(StrikeEffectSeconds);
        }
    } else if (winAnnouncer) {
        winAnnouncer->Show();
    }
    // The pulse does not depend on the captions: it comes even if their handles are empty.
    TapticBroker::Vibrate(strike ? TaptickValue::ImpactHeavy : TaptickValue::ImpactMedium);
}

}  // namespace Bowling
