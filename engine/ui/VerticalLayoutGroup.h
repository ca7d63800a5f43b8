#pragma once
#include <array>

#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSnapshot.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;
class Transform;

/// Stacks the active children top to bottom inside the padding, `spacing` apart. With
/// `childControlWidth` the children are as wide as the padded group; with
/// `childControlHeight` they take their preferred height (see LayoutElement). Children
/// narrower than the group, and a stack shorter than it, are placed by `childAlignment`.
class VerticalLayoutGroup : public LayoutController {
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

    Step GetStep() const override { return Step::Vertical; }
    bool TakesPart() const override { return TakesPartAs<VerticalLayoutGroup>(); }
    /// Arranges unless nothing it reads or writes changed since it last did.
    void Apply() override;

    static void DescribeFields(auto& fields) {
        fields.Field("padding", &VerticalLayoutGroup::padding);
        fields.Field("spacing", &VerticalLayoutGroup::spacing);
        fields.Field("childAlignment", &VerticalLayoutGroup::childAlignment);
        fields.Field("childControlWidth", &VerticalLayoutGroup::childControlWidth);
        fields.Field("childControlHeight", &VerticalLayoutGroup::childControlHeight);
    }

  private:
    /// The fields, as numbers, for the snapshot.
    std::array<float, 8> Settings() const;

    float ChildHeight(const RectTransform& child) const;

    LayoutSnapshot placed_;
};

}  // namespace Engine
