#pragma once
#include "engine/core/Component.h"

namespace Engine {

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
};

}  // namespace Engine
