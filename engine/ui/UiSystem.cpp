#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

UiSystem::UiSystem(Runtime& runtime, UiDrawList& drawList)
    : runtime_(runtime), drawList_(drawList), fonts_(runtime.GetLog()) {}

void UiSystem::BuildDrawList() {
    drawList_.Clear();
    LayoutRebuilder::RebuildCanvases(runtime_);
    for (Canvas* canvas : Canvas::CollectRootCanvases(runtime_)) {
        canvas->VisitGraphics([this](Graphic& graphic, const GraphicContext& context) {
            graphic.Draw(drawList_, context);
        });
    }
}

}  // namespace Engine
