/*
 * Runs the frame's UI work in a fixed order: empty the draw list, lay out the root canvases, then
 * let each graphic append its quads. Layout comes first because drawing uses the rectangles it
 * settles. The static lookups give callers the same kept lists, or a scratch one when the runtime
 * has no UI system.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiDrawList.h"

namespace Engine {

UiSystem::UiSystem(Runtime& runtime, UiDrawList& drawList)
    : runtime_(runtime),
      drawList_(drawList),
      fonts_(runtime.GetLog()),
      canvases_(runtime),
      layouts_(runtime) {}

const std::vector<Canvas*>& UiSystem::RootCanvasesOf(Runtime& runtime,
                                                     std::vector<Canvas*>& scratch) {
    if (UiSystem* ui = runtime.FindModule<UiSystem>()) return ui->canvases_.GetRootCanvases();
    scratch = Canvas::CollectRootCanvases(runtime);
    return scratch;
}

LayoutRegistry& UiSystem::LayoutsOf(Runtime& runtime, std::optional<LayoutRegistry>& scratch) {
    if (UiSystem* ui = runtime.FindModule<UiSystem>()) return ui->layouts_;
    // Emplacing destroys what scratch held, so references from an earlier call with it become
    // invalid.
    return scratch.emplace(runtime);
}

void UiSystem::BuildDrawList() {
    drawList_.Clear();
    LayoutRebuilder::RebuildCanvases(canvases_.GetRootCanvases(), layouts_);
    // Layout has already run by here, so rectangles stay current even when no quads are wanted.
    if (!drawList_.drawn) return;
    for (Canvas* canvas : canvases_.GetRootCanvases()) {
        canvas->VisitGraphics([this](Graphic& graphic, const GraphicContext& context) {
            graphic.Draw(drawList_, context);
        });
    }
}

}  // namespace Engine
