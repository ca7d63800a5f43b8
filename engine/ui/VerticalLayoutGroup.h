#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;
class Transform;

/// Stacks the active children top to bottom inside the padding, `spacing` apart. With
/// `childControlWidth` the children are as wide as the padded group; with
/// `childControlHeight` they take their preferred height (see LayoutElement). Children
/// narrower than the group, and a stack shorter than it, are placed by `childAlignment`.
class VerticalLayoutGroup : public Component {
  public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = false;

    /// Height the stack needs: padding, children and the spacing between them.
    float GetPreferredHeight() const;
    /// Places the children now.
    void Arrange();

    static void DescribeFields(auto& fields) {
        fields.Field("padding", &VerticalLayoutGroup::padding);
        fields.Field("spacing", &VerticalLayoutGroup::spacing);
        fields.Field("childAlignment", &VerticalLayoutGroup::childAlignment);
        fields.Field("childControlWidth", &VerticalLayoutGroup::childControlWidth);
        fields.Field("childControlHeight", &VerticalLayoutGroup::childControlHeight);
    }

  private:
    float ChildHeight(const RectTransform& child) const;
};

}  // namespace Engine
