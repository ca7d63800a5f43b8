#pragma once
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Bowling {

/// Put on an interface button: every click on it gives a light haptic tap.
class ButtonVibro : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    /// Plays the light impact through the broker (which honours the player's switch).
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void DescribeFields(auto&) {}
};

}  // namespace Bowling
