/*
 * Writes the balance as plain digits and sets the icon, skipping whichever of the two handles is
 * empty.
 */
#include "game/ui/hud/ResourceWidgetView.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Bowling {

void ResourceWidgetView::Draw(const ResourceWidgetData& data) {
    if (icon) icon->SetSprite(data.Icon);
    UpdateView(data.Count);
}

void ResourceWidgetView::UpdateView(int count) {
    if (label) label->SetText(fmt::format("{0}", count));
}

}  // namespace Bowling
