#pragma once
#include "engine/core/Component.h"

namespace Engine {

class RectTransform;
class Transform;

/// Overrides what a layout group reads from a child: its preferred height (negative: use the
/// child's current height) or leaving it out of the layout.
class LayoutElement : public Component {
  public:
    float preferredHeight = -1.0f;
    bool ignoreLayout = false;

    static void DescribeFields(auto& fields) {
        fields.Field("preferredHeight", &LayoutElement::preferredHeight);
        fields.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    }

    /// `child` as a rect a layout group places, or nullptr when it is inactive, not a rect or
    /// left out by its layout element.
    static RectTransform* LaidOutChild(Transform* child);
};

}  // namespace Engine
