/*
 * Turns the scenes' layout controllers into an ordered list of steps for the given roots. Both
 * PlanFor overloads fill roots_ and call Plan, which refreshes the controller list if it was
 * marked, drops those that cannot run, finds each one's root and sorts.
 */
#include "engine/ui/LayoutRegistry.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Strict order: equal steps give false both ways, which keeps the sort in Plan stable.
bool RunsBefore(const LayoutRegistry::Step& a, const LayoutRegistry::Step& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.controller->GetStep() < b.controller->GetStep();
}

}  // namespace

const std::vector<LayoutRegistry::Step>& LayoutRegistry::PlanFor(
    const std::vector<Canvas*>& canvases) {
    roots_.clear();
    for (const Canvas* canvas : canvases) {
        if (const RectTransform* rect = canvas->GetRectTransform()) roots_.push_back(rect);
    }
    Plan();
    return steps_;
}

const std::vector<LayoutRegistry::Step>& LayoutRegistry::PlanFor(const RectTransform& root) {
    roots_.assign(1, &root);
    Plan();
    return steps_;
}

void LayoutRegistry::Refresh() {
    if (!changed_) return;
    // Cleared before the search, so a MarkChanged that arrives during it still causes another one.
    changed_ = false;
    controllers_.clear();
    std::vector<Scene*> scenes = runtime_.GetScenes();
    scenes.insert(scenes.begin(), &runtime_.GetPersistentScene());
    for (const Scene* scene : scenes) {
        for (LayoutController* controller : scene->FindObjectsOfType<LayoutController>())
            controllers_.emplace_back(controller);
    }
}

void LayoutRegistry::Plan() {
    Refresh();
    steps_.clear();
    for (const Handle<LayoutController>& handle : controllers_) {
        LayoutController* controller = handle.Get();
        // The list can be older than the state of its controllers, so a null handle or one no
        // longer taking part is skipped on each plan.
        if (!controller || !controller->TakesPart()) continue;
        const RectTransform* rect = RectTransform::Of(&controller->GetTransform());
        if (!rect) continue;
        Step step{controller, nullptr, 0};
        step.root = RootAbove(*rect, step.depth);
        if (step.root) steps_.push_back(step);
    }
    // Insertion sort: stable (equal steps keep scene order), no allocation, and the lists are a
    // handful of controllers long.
    for (size_t i = 1; i < steps_.size(); ++i) {
        const Step moving = steps_[i];
        size_t j = i;
        for (; j > 0 && RunsBefore(moving, steps_[j - 1]); --j) steps_[j] = steps_[j - 1];
        steps_[j] = moving;
    }
}

const RectTransform* LayoutRegistry::RootAbove(const RectTransform& rect, int& depth) const {
    const RectTransform* root = nullptr;
    depth = 0;
    for (const RectTransform* t = &rect; t; t = RectTransform::Of(t->GetParent())) {
        ++depth;
        // The walk goes on after a match, so a root further up replaces a nested one and depth
        // counts the whole chain, which keeps depths comparable within a tree.
        if (std::find(roots_.begin(), roots_.end(), t) != roots_.end()) root = t;
    }
    return root;
}

}  // namespace Engine
