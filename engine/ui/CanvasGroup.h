#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Fades and gates a whole UI subtree: its alpha multiplies every graphic below, `interactable`
/// off makes the selectables below ignore presses, `blocksRaycasts` off lets pointers pass
/// through everything below.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Alpha, clamped to 0..1.
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);

    /// True when this group and every active group above `object` allow interaction.
    static bool AllowsInteraction(const GameObject& object);

    static void DescribeFields(auto& fields) {
        fields.Field("alpha", &CanvasGroup::alpha);
        fields.Field("interactable", &CanvasGroup::interactable);
        fields.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

}  // namespace Engine
