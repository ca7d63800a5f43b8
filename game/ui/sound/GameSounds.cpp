/*
 * Turns gameplay events into sound calls that all go through the static Play. Awake makes the
 * lasting subscriptions, while ListenToPins keeps a separate list for individual pins, rebuilt
 * whenever the stages get new ones. Construct must supply the level controller first, or no pins
 * are heard.
 */
#include "game/ui/sound/GameSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "game/level/LevelController.h"
#include "game/level/Stage.h"
#include "game/targets/skittles/Skittle.h"
#include "game/throwing/ShootSystem.h"

namespace Bowling {

void GameSounds::Play(Engine::Runtime& runtime, const char* sound, float volume) {
    if (auto* audio = runtime.FindModule<Engine::AudioSystem>()) audio->Play(sound, volume);
}

void GameSounds::Construct(LevelController& controller) { levelController = &controller; }

void GameSounds::Awake() {
    subscriptions_.push_back(ShootSystem::OnShot.Subscribe([this] { Play(GetRuntime(), Throw); }));
    subscriptions_.push_back(Stage::OnStageCompleted.Subscribe([this](Stage& stage) {
        if (stage.IsStrike()) Play(GetRuntime(), Strike);
    }));
    subscriptions_.push_back(LevelController::OnLevelCreated.Subscribe(
        [this](const std::vector<Engine::Handle<Stage>>&) { ListenToPins(); }));
    // A revive rebuilds the failed stage with new pins.
    subscriptions_.push_back(LevelController::OnLevelStateChanged.Subscribe([this](LevelState state) {
        if (state == LevelState::Reborn) ListenToPins();
    }));
    // Covers stages that already exist by now, whose creation event would have been missed.
    ListenToPins();
}

void GameSounds::OnDestroy() {
    subscriptions_.clear();
    pinSubscriptions_.clear();
}

void GameSounds::ListenToPins() {
    // Dropping the old subscriptions first keeps a pin that is still present from being subscribed
    // twice.
    pinSubscriptions_.clear();
    if (!levelController) return;
    for (const auto& stage : levelController->CurrentStages()) {
        if (!stage) continue;
        for (const auto& skittle : stage->Skittles()) {
            if (skittle) pinSubscriptions_.push_back(skittle->OnHitted.Subscribe([this] { OnPinHit(); }));
        }
    }
}

// A ball that sweeps through a rack hits several pins in one frame; one knock is enough.
void GameSounds::OnPinHit() {
    const std::int64_t frame = GetRuntime().GetTime().FrameCount();
    // Three hits in frame 120 play one knock, and a hit in frame 121 plays another. The initial -1
    // lets the first hit through.
    if (frame == lastPinHitFrame_) return;
    lastPinHitFrame_ = frame;
    Play(GetRuntime(), PinHit, 0.8f);
}

}  // namespace Bowling
