/*
 * Runs the menu overlay: the tutorial hand follows `Show` and `Hide`, the vibration button flips a
 * flag in the player's progress, and the settings button opens or closes a row of
 * `SettingButton`s. `inSettings` decides which way a press goes, and `settingButtonsTemp` keeps
 * the opened buttons so that closing acts on the same ones.
 */
#include "game/ui/screens/MenuScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/PlayerProgressContainer.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "game/ui/screens/SettingButton.h"
#include "game/ui/tutorial/TutorialAnimation.h"

namespace Bowling {

void MenuScreen::Construct(PlayerProgressContainer& container) { progressContainer = &container; }

void MenuScreen::Awake() {
    if (settingsButton) {
        // The settings button's rectangle is kept because its position is where the row slides out
        // from.
        rectTransform = dynamic_cast<Engine::RectTransform*>(&settingsButton->GetTransform());
        subscriptions_.push_back(settingsButton->onClick.Subscribe([this] { OnSettingsPressed(); }));
    }
    if (vibroButton) {
        subscriptions_.push_back(vibroButton->onClick.Subscribe([this] { OnVibroPressed(); }));
    }
    RefreshVibroIcon();
}

void MenuScreen::Show() {
    BaseScreen::Show();
    if (tutorialAnimation) tutorialAnimation->TryStartAnimation();
}

void MenuScreen::Hide(std::function<void()> onComplete) {
    if (tutorialAnimation) tutorialAnimation->Clear();
    BaseScreen::Hide(std::move(onComplete));
}

void MenuScreen::OnVibroPressed() {
    if (!progressContainer) return;
    PlayerProgress& progress = progressContainer->Progress();
    progress.SetVibroDisabled(!progress.VibroDisabled());
    RefreshVibroIcon();
}

// Besides the icon, this copies the stored flag into `TapticBroker`, so it has to run at start and
// after each change of the flag; otherwise haptics would follow a stale setting.
void MenuScreen::RefreshVibroIcon() {
    if (!progressContainer) return;
    const bool disabled = progressContainer->Progress().VibroDisabled();
    TapticBroker::TaptickDisabled = disabled;
    if (vibroImage) vibroImage->spriteName = disabled ? vibroOnSprite : vibroOffSprite;
}

void MenuScreen::OnSettingsPressed() {
    if (!inSettings) {
        // The row is rebuilt on each opening from the first `Vibro` button found; the `break`
        // keeps it to one entry at most, and other types are left out.
        settingButtonsTemp.clear();
        for (const auto& button : settingButtons) {
            if (button && button->GetSettingsButtonType() == SettingsButtonType::Vibro) {
                settingButtonsTemp.push_back(button);
                break;
            }
        }
        if (settingsInImage) settingsInImage->SetEnabled(false);
        if (settingsOutImage) settingsOutImage->SetEnabled(true);
        inSettings = true;
        const Engine::Vector2 origin =
            rectTransform ? rectTransform->GetAnchoredPosition() : Engine::Vector2(0.0f);
        for (size_t i = 0; i < settingButtonsTemp.size(); ++i) {
            if (!settingButtonsTemp[i]) continue;
            // Starts are staggered by index: with `animtime` 0.1, index 0 starts at once and an
            // index 1 would wait 0.1 seconds.
            settingButtonsTemp[i]->Show(animtime * static_cast<float>(i), origin, offset2,
                                        static_cast<int>(i));
        }
        return;
    }
    if (settingsInImage) settingsInImage->SetEnabled(true);
    if (settingsOutImage) settingsOutImage->SetEnabled(false);
    inSettings = false;
    int hidden = 0;
    // Closes in reverse order, the last button first, with `hidden` counting the delay steps up
    // from zero.
    for (auto it = settingButtonsTemp.rbegin(); it != settingButtonsTemp.rend(); ++it, ++hidden) {
        if (*it) (*it)->Hide(animtime * static_cast<float>(hidden));
    }
}

}  // namespace Bowling
