/*
 * Remembers the state a layout group was arranged in, to tell later whether anything differs.
 * Record stores the group's rectangle, its settings and one entry per child in order; Matches
 * compares the live state with them and stops at the first difference. FlagsOf serves both sides,
 * so the recorded and the live flags mean the same.
 */
#include "engine/ui/LayoutSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

namespace {

// Zero is left to mean a child without a rect transform, because FlagsOf sets IsRect for each rect
// it reads.
enum ChildFlag : std::uint32_t {
    IsRect = 1u << 0,
    ActiveSelf = 1u << 1,
    HasElement = 1u << 2,
    ElementEnabled = 1u << 3,
    IgnoresLayout = 1u << 4,
};

using Placement = RectTransform::Placement;
// The placement's numbers come first, with no gaps, so that they compare as one block of bytes.
constexpr size_t placementBytes = offsetof(Placement, syncedParent);
// Stops the build when the numbers ahead of syncedParent no longer fill exactly 14 floats: the
// seven vectors HasNaN lists, two floats each.
static_assert(placementBytes == 14 * sizeof(float));

// Compares representation, not value: 0.0 and -0.0 differ, and a NaN matches its own bit pattern,
// so NaN has to be tracked apart in hasNaN_.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

bool SameBits(const Placement& a, const Placement& b) {
    return std::memcmp(&a, &b, placementBytes) == 0 && a.syncedParent == b.syncedParent;
}

bool HasNaN(const Placement& p) {
    for (const Vector2& v : {p.anchorMin, p.anchorMax, p.pivot, p.anchoredPosition, p.sizeDelta,
                             p.localPosition, p.syncedLocal}) {
        if (std::isnan(v.x) || std::isnan(v.y)) return true;
    }
    return false;
}

}  // namespace

std::uint32_t LayoutSnapshot::FlagsOf(const RectTransform& rect, float& preferredHeight) {
    std::uint32_t flags = IsRect;
    if (rect.GetGameObject().IsActiveSelf()) flags |= ActiveSelf;
    // Without an element the height reads 0; the HasElement bit tells that from an element whose
    // height is 0.
    preferredHeight = 0.0f;
    if (const auto* element = rect.GetComponent<LayoutElement>()) {
        flags |= HasElement;
        if (element->IsEnabled()) flags |= ElementEnabled;
        if (element->ignoreLayout) flags |= IgnoresLayout;
        preferredHeight = element->preferredHeight;
    }
    return flags;
}

LayoutSnapshot::Child LayoutSnapshot::Read(const Transform& child) {
    Child read;
    read.transform = &child;
    if (const RectTransform* rect = RectTransform::Of(&child)) {
        read.flags = FlagsOf(*rect, read.preferredHeight);
        read.placement = rect->GetPlacement();
    }
    return read;
}

bool LayoutSnapshot::Unchanged(const Transform& child, const Child& recorded) {
    if (&child != recorded.transform) return false;
    const RectTransform* rect = RectTransform::Of(&child);
    // A child that had a rect when recorded has IsRect set, so losing it counts as a change.
    if (!rect) return recorded.flags == 0;
    float preferredHeight = 0.0f;
    return FlagsOf(*rect, preferredHeight) == recorded.flags &&
           SameBits(preferredHeight, recorded.preferredHeight) &&
           SameBits(rect->GetPlacement(), recorded.placement);
}

bool LayoutSnapshot::Matches(const RectTransform& group, std::span<const float> settings) const {
    // A record holding a NaN never matches, so such a group is treated as changed each time.
    if (hasNaN_ || &group != group_) return false;
    const Rect area = group.GetRect();
    const float head[] = {area.x, area.y, area.width, area.height};
    const auto same = [](float a, float b) { return SameBits(a, b); };
    const std::span<const float> recorded(numbers_);
    // The size check must come first, because std::equal does not check the end of the recorded
    // range. A horizontal group has 4 rectangle numbers and 6 settings, so 10 are expected.
    if (recorded.size() != std::size(head) + settings.size() ||
        !std::equal(std::begin(head), std::end(head), recorded.begin(), same) ||
        !std::equal(settings.begin(), settings.end(), recorded.begin() + std::size(head), same)) {
        return false;
    }
    const std::vector<Transform*>& children = group.GetChildren();
    if (children.size() != children_.size()) return false;
    for (size_t i = 0; i < children.size(); ++i) {
        // Entries are paired by index and compared by address, so swapping two siblings counts as
        // a change.
        if (!Unchanged(*children[i], children_[i])) return false;
    }
    return true;
}

void LayoutSnapshot::Record(const RectTransform& group, std::span<const float> settings) {
    group_ = &group;
    const Rect area = group.GetRect();
    numbers_.assign({area.x, area.y, area.width, area.height});
    numbers_.insert(numbers_.end(), settings.begin(), settings.end());
    // Assigned afresh, so a NaN from an earlier record does not linger; the loop below can only
    // turn it on.
    hasNaN_ = std::any_of(numbers_.begin(), numbers_.end(), [](float x) { return std::isnan(x); });
    const std::vector<Transform*>& children = group.GetChildren();
    children_.resize(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        children_[i] = Read(*children[i]);
        hasNaN_ =
            hasNaN_ || std::isnan(children_[i].preferredHeight) || HasNaN(children_[i].placement);
    }
}

}  // namespace Engine
