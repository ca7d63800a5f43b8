#pragma once

namespace Engine {

class RectTransform;
class Runtime;

/// Runs the layout components (vertical layout groups, content size fitters) of a UI subtree:
/// children's sizes first, so a group knows how tall its children are before placing them.
/// The UI system does it for every canvas each frame; code that reads positions right after
/// changing the contents calls ForceRebuildLayoutImmediate.
class LayoutRebuilder {
  public:
    /// Lays out `root` and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    /// Fits every root canvas to the screen and lays out its tree.
    static void RebuildCanvases(Runtime& runtime);
};

}  // namespace Engine
