/*
 * Runs the layout controllers of one subtree or of a set of root canvases. A layout registry
 * supplies the plan, already ordered and with each step tagged with its root, so RunUnder only has
 * to filter and apply.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <optional>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {

/// Runs the planned controllers reached from `root`, in plan order.
void RunUnder(const std::vector<LayoutRegistry::Step>& plan, const RectTransform& root) {
    // One plan can mix the trees of several canvases; filtering by root keeps the order within
    // each tree.
    for (const LayoutRegistry::Step& step : plan) {
        if (step.root == &root) step.controller->Apply();
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    root.SyncChain();
    // Declared here so that a registry placed in it outlives the run over its plan.
    std::optional<LayoutRegistry> scratch;
    RunUnder(UiSystem::LayoutsOf(root.GetRuntime(), scratch).PlanFor(root), root);
}

void LayoutRebuilder::RebuildCanvases(Runtime& runtime) {
    std::vector<Canvas*> scratchCanvases;
    std::optional<LayoutRegistry> scratchLayouts;
    RebuildCanvases(UiSystem::RootCanvasesOf(runtime, scratchCanvases),
                    UiSystem::LayoutsOf(runtime, scratchLayouts));
}

void LayoutRebuilder::RebuildCanvases(const std::vector<Canvas*>& canvases,
                                      LayoutRegistry& layouts) {
    const auto& plan = layouts.PlanFor(canvases);
    for (Canvas* canvas : canvases) {
        // Fitting comes before the controllers run, since they may read rectangles that depend on
        // the canvas size.
        canvas->FitToScreen();
        if (const RectTransform* rect = canvas->GetRectTransform()) RunUnder(plan, *rect);
    }
}

}  // namespace Engine
