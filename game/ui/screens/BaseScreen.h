#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "game/ui/screens/ScreenType.h"

namespace Bowling {

/// Base of every full-screen overlay: a designer-set type the screen manager looks it up by,
/// shown by activating its object and hidden by deactivating it.
class BaseScreen : public Engine::Component {
  public:
    ScreenType screenType = ScreenType::None;

    /// The designer-set type.
    ScreenType GetScreenType() const { return screenType; }

    /// Kills every tween the overlay owns.
    void OnDestroy() override;
    /// Activates the overlay's object.
    virtual void Show();
    /// Deactivates the overlay's object, then calls `onComplete` when given.
    virtual void Hide(std::function<void()> onComplete = {});

    static void DescribeFields(auto& fields) {
        fields.Field("screenType", &BaseScreen::screenType);
    }

  protected:
    /// Kills the tweens carrying this overlay as their id.
    void KillOwnTweens();
};

}  // namespace Bowling
