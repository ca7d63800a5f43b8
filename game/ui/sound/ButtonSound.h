#pragma once
#include "engine/core/Component.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Bowling {

/// Put on an interface button: every click on it plays the button sound.
class ButtonSound : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void DescribeFields(auto&) {}
};

}  // namespace Bowling
