#pragma once
#include <vector>

namespace Engine {

class Canvas;
class LayoutRegistry;
class RectTransform;
class Runtime;

/// Runs the layout controllers (content size fitters, vertical and horizontal layout groups) of
/// a UI subtree: children's sizes first, so a group knows how tall its children are before
/// placing them. The UI system does it for every canvas each frame, visiting only the
/// controllers its layout registry keeps; code that reads positions right after changing the
/// contents calls ForceRebuildLayoutImmediate.
class LayoutRebuilder {
  public:
    /// Lays out `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Fits every root canvas to the screen and lays out its tree.
    static void RebuildCanvases(Runtime& runtime);
    /// Fits `canvases` (root canvases, back to front) to the screen and lays out their trees
    /// with the controllers `layouts` keeps.
    static void RebuildCanvases(const std::vector<Canvas*>& canvases, LayoutRegistry& layouts);
};

}  // namespace Engine
