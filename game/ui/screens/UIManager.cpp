/*
 * Keeps track of which overlay belongs on screen and switches to it as events arrive. Awake
 * subscribes to the level state and drag start, and the handlers turn each event into a ScreenType
 * for HideCurrentAndShow, which looks the overlay up with Find. currentScreenType holds the wanted
 * type even while the interface is hidden, and currentScreen holds the overlay last reached
 * through the switch. The subscriptions capture this, so OnDestroy clears them.
 */
#include "game/ui/screens/UIManager.h"

#include "engine/core/GameObject.h"
#include "game/level/LevelController.h"
#include "game/throwing/BezieControll.h"
#include "game/ui/hud/CoinsCountView.h"
#include "game/ui/hud/StagesBar.h"

namespace Bowling {

void UIManager::Awake() {
    PublishInstance();
    subscriptions_.push_back(LevelController::OnLevelStateChanged.Subscribe(
        [this](LevelState state) { OnLevelStateChanged(state); }));
    subscriptions_.push_back(
        BezieControll::OnBallDragStart.Subscribe([this] { OnBallDragStart(); }));
    isUiShow = true;
    HideAll();
}

void UIManager::Start() {
    if (coinsCountView) coinsCountView->LoadCoinsCount();
}

void UIManager::OnDestroy() { subscriptions_.clear(); }

// The first match in list order wins. Empty handles are skipped, and a type without an overlay
// gives null, which callers treat as nothing to do.
BaseScreen* UIManager::Find(ScreenType type) const {
    for (const auto& screen : allScreens) {
        if (screen && screen->GetScreenType() == type) return screen.Get();
    }
    return nullptr;
}

void UIManager::Show(ScreenType type) {
    if (BaseScreen* screen = Find(type)) screen->Show();
}

void UIManager::Hide(ScreenType type) {
    if (BaseScreen* screen = Find(type)) screen->Hide();
}

void UIManager::HideAll() {
    for (const auto& screen : allScreens) {
        if (screen) screen->Hide();
    }
}

void UIManager::HideCurrentAndShow(ScreenType type) {
    // The follow-up is handed to Hide as a callback, so it holds a handle and checks it again in
    // case the manager is gone when it runs.
    Engine::Handle<UIManager> self = this;
    auto followUp = [self, type] {
        UIManager* manager = self.Get();
        if (!manager) return;
        // If no overlay has the type, nothing is shown and currentScreen keeps its previous value.
        if (BaseScreen* next = manager->Find(type)) {
            manager->currentScreen = next;
            next->Show();
        }
    };
    if (BaseScreen* current = currentScreen.Get()) {
        current->Hide(followUp);
    } else {
        followUp();
    }
}

void UIManager::OnLevelStateChanged(LevelState state) {
    switch (state) {
        case LevelState::Spawn:
        case LevelState::Reborn:
            // Recorded even when the interface is hidden, so Debug_UpdateUI knows what to bring
            // back.
            currentScreenType = ScreenType::Menu;
            HideCurrentAndShow(isUiShow ? ScreenType::Menu : ScreenType::None);
            if (isUiShow && stagesBar) stagesBar->Show();
            break;
        case LevelState::Win:
            HideCurrentAndShow(ScreenType::End);
            break;
        case LevelState::Lose:
            HideCurrentAndShow(ScreenType::Dead);
            break;
        case LevelState::Run:
        case LevelState::None:
            break;
    }
}

void UIManager::OnBallDragStart() {
    currentScreenType = ScreenType::Game;
    HideCurrentAndShow(isUiShow ? ScreenType::Game : ScreenType::None);
}

void UIManager::Debug_UpdateUI() {
    isUiShow = !isUiShow;
    if (coinsCountView) coinsCountView->GetGameObject().SetActive(isUiShow);
    if (isUiShow) {
        Show(currentScreenType);
        if (stagesBar) stagesBar->Show();
    } else {
        if (stagesBar) stagesBar->Hide(false);
        Hide(ScreenType::Menu);
        Hide(ScreenType::Game);
    }
}

}  // namespace Bowling
