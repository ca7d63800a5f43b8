#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/events/Event.h"
#include "game/level/LevelState.h"
#include "game/ui/Singleton.h"
#include "game/ui/screens/BaseScreen.h"

namespace Bowling {

class CoinsCountView;
class StagesBar;

/// Shows one overlay at a time, following the level state (menu on spawn and revive, end on a
/// win, dead on a loss) and the start of the player's drag (game). The debug overlay can hide
/// the whole interface.
class UIManager : public Singleton<UIManager> {
  public:
    std::vector<Engine::Handle<BaseScreen>> allScreens;
    Engine::Handle<StagesBar> stagesBar;
    Engine::Handle<CoinsCountView> coinsCountView;

    static void DescribeFields(auto& fields) {
        fields.Field("allScreens", &UIManager::allScreens);
        fields.Field("stagesBar", &UIManager::stagesBar);
        fields.Field("coinsCountView", &UIManager::coinsCountView);
    }

    /// Publishes the instance, listens to the level state and the drag start, hides every
    /// overlay.
    void Awake() override;
    /// Loads the coin counter's value.
    void Start() override;
    void OnDestroy() override;

    /// Shows the first overlay of `type` without making it the current one.
    void Show(ScreenType type);
    /// Hides the first overlay of `type`.
    void Hide(ScreenType type);
    /// Hides every overlay.
    void HideAll();
    /// The switch: hides the current overlay, then shows the first of `type` (none for a type
    /// no overlay has) and makes it current.
    void HideCurrentAndShow(ScreenType type);
    /// Flips the interface's visibility (the debug overlay's toggle).
    void Debug_UpdateUI();

    /// The overlay the player should see while the interface is visible.
    ScreenType CurrentScreenType() const { return currentScreenType; }
    /// The overlay shown last through the switch, or null.
    BaseScreen* CurrentScreen() const { return currentScreen.Get(); }
    /// Whether the interface is visible.
    bool IsUiShow() const { return isUiShow; }

  private:
    BaseScreen* Find(ScreenType type) const;
    void OnLevelStateChanged(LevelState state);
    void OnBallDragStart();

    ScreenType currentScreenType = ScreenType::None;
    Engine::Handle<BaseScreen> currentScreen;
    bool isUiShow = true;
    std::vector<Engine::Subscription> subscriptions_;
};

}  // namespace Bowling
