#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Transform;

/// What a layout group read and left the last time it placed its children: its own rectangle,
/// its settings and, for each child in order, everything of it that placing reads or writes
/// (kind of transform, active flag, layout element, placement). Placing is idempotent: run on
/// what it left, it writes the same values again, which changes nothing. So while all of that
/// is still bit for bit as recorded, the layout pass leaves the group out. Values are
/// compared, not change counters, so no change made in between (by code, tweens, re-parenting
/// or destruction) can slip past.
class LayoutSnapshot {
  public:
    /// Calls `place` unless the group's rect transform `group` and `settings` (the group's
    /// fields, as numbers) are as recorded after the last call; records them after placing.
    template <class Place>
    void PlaceUnlessUnchanged(const Transform& group, std::span<const float> settings,
                              Place&& place) {
        const RectTransform* rect = RectTransform::Of(&group);
        if (rect && Matches(*rect, settings)) return;
        place();
        if (rect) Record(*rect, settings);
    }

  private:
    /// One child as placing sees it. Numbers are compared bit for bit: -0 and 0 may place
    /// differently; a NaN anywhere keeps the group running every time (see hasNaN_).
    struct Child {
        const Transform* transform = nullptr;
        /// Rect transform, active flag, layout element there, enabled, ignoring the layout.
        std::uint32_t flags = 0;
        float preferredHeight = 0.0f;
        RectTransform::Placement placement;
    };
    static Child Read(const Transform& child);
    /// True when `child` is still bit for bit as `recorded`.
    static bool Unchanged(const Transform& child, const Child& recorded);
    /// The flags of a rect child, and its layout element's preferred height (0 without one).
    static std::uint32_t FlagsOf(const RectTransform& rect, float& preferredHeight);

    bool Matches(const RectTransform& group, std::span<const float> settings) const;
    void Record(const RectTransform& group, std::span<const float> settings);

    const RectTransform* group_ = nullptr;
    /// The group's rectangle, then its settings.
    std::vector<float> numbers_;
    std::vector<Child> children_;
    /// Placing with a NaN rewrites it every time (it never equals itself), so it never skips.
    bool hasNaN_ = true;
};

}  // namespace Engine
