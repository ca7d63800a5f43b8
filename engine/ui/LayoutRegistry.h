#pragma once
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

class Canvas;
class LayoutController;
class RectTransform;
class Runtime;

/// The layout controllers of the loaded scenes, kept between frames the way the canvas
/// registry keeps the canvases, and the order a pass runs them in: a pass visits these few
/// components rather than every object of every canvas. Controllers report when they are
/// enabled or disabled; the list is searched afresh on the next read after that. So a
/// controller on an object still being built from a template takes part once the object is
/// finished and the controller enabled, not before.
///
/// A pass runs the controllers deepest first and, on one object, fitter before vertical group
/// before horizontal group: the order of a walk of the tree that visits children first.
/// Controllers on objects of which neither is above the other touch disjoint subtrees (a
/// controller only resizes its own object and places the objects below it, reading no more
/// than those and the rectangles of its ancestors), so their relative order changes nothing.
class LayoutRegistry {
  public:
    /// One controller a pass runs: the root it is laid out under and how deep it sits.
    struct Step {
        LayoutController* controller = nullptr;
        /// The canvas or subtree root the controller is reached from through rect transforms.
        const RectTransform* root = nullptr;
        /// Number of rect transforms from the controller's object up to the top of its chain.
        int depth = 0;
    };

    /// Looks for controllers in the scenes of `runtime`, which must outlive the registry.
    explicit LayoutRegistry(Runtime& runtime) : runtime_(runtime) {}

    /// The next read searches the scenes again (a controller was enabled or disabled).
    void MarkChanged() { changed_ = true; }
    /// The controllers a pass over the trees of these root canvases runs, in order. Valid until
    /// the next plan.
    const std::vector<Step>& PlanFor(const std::vector<Canvas*>& canvases);
    /// The controllers laying out `root` and what is below it runs, in order. Valid until the
    /// next plan.
    const std::vector<Step>& PlanFor(const RectTransform& root);

  private:
    void Refresh();
    /// Fills steps_ with the controllers reached from one of roots_, ordered.
    void Plan();
    /// The outermost of roots_ on the chain of rect transforms from `rect` up, or nullptr, with
    /// the chain's length in `depth`.
    const RectTransform* RootAbove(const RectTransform& rect, int& depth) const;

    Runtime& runtime_;
    std::vector<Handle<LayoutController>> controllers_;
    std::vector<const RectTransform*> roots_;
    std::vector<Step> steps_;
    bool changed_ = true;
};

}  // namespace Engine
