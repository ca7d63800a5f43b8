/*
 * Draws a progress count on a bar as a fill and a label.
 */
#include "library/quests/windows/ViewToggles.h"

#include <algorithm>

#include <fmt/format.h>

namespace TorvaneCommon::Quest::ViewToggles {

void DrawCount(const Engine::Handle<Common::MaskableProgress>& bar, std::int32_t progress,
               std::int32_t target) {
    Common::MaskableProgress* shown = bar.Get();
    if (!shown) return;
    // A zero target draws a full bar and avoids dividing by zero.
    shown->DrawProgress(target != 0 ? static_cast<float>(progress) / static_cast<float>(target)
                                    : 1.0f);
    // For 7 of 5 the fill is 1.4 while the label reads "5/5".
    shown->DrawLabel(fmt::format("{}/{}", std::clamp(progress, 0, std::max(0, target)), target));
}

}  // namespace TorvaneCommon::Quest::ViewToggles
