/*
 * Fades a window in and out by running its animator states as a coroutine. Show and Hide both go
 * through StartTransition, which keeps one routine handle, so a new fade stops the one before it.
 */
#include "library/quests/windows/BaseWindow.h"

#include "engine/routines/CoroutineScheduler.h"
#include "library/common/ViewExtensions.h"

namespace TorvaneCommon::Quest {

void BaseWindow::Show() {
    if (Engine::GameObject* root = Root.Get()) root->SetActive(true);
    StartTransition(PlayState("Appear"));
}

void BaseWindow::Hide() {
    StartTransition(HideAwaitable());
}

Engine::Task<> BaseWindow::HideAwaitable() {
    co_await PlayState("Disappear");
    // Runs once the fade has ended; switched off earlier, the root would vanish before the
    // animation was seen.
    if (Engine::GameObject* root = Root.Get()) root->SetActive(false);
}

Engine::Task<> BaseWindow::PlayState(const char* stateName) {
    if (Engine::Animator* animator = _animator.Get())
        co_await Common::ViewExtensions::PlayAwaitable(*animator, stateName);
}

void BaseWindow::StartTransition(Engine::Task<> transition) {
    auto& scheduler = GetRuntime().GetModule<Engine::CoroutineScheduler>();
    scheduler.StopRoutine(transition_);
    transition_ = scheduler.StartRoutine(*this, std::move(transition));
}

}  // namespace TorvaneCommon::Quest
