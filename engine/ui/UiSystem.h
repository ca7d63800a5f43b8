#pragma once
#include <optional>
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/LayoutRegistry.h"

namespace Engine {

class Canvas;
class Runtime;
struct UiDrawList;

/// Lays out every canvas and fills the frame's UI draw list, back to front, in OnRender. Add it
/// before the renderer's module so the list is full when the renderer draws it. Owns the fonts
/// that texts rasterise with, the list of root canvases the event system hit-tests and the list
/// of layout controllers the layout pass runs. A screen that is not changing is laid out and
/// drawn without allocating.
class UiSystem : public RuntimeModule {
  public:
    /// Fills `drawList` (owned by the Runtime too, added before this module) every frame.
    UiSystem(Runtime& runtime, UiDrawList& drawList);

    /// Fonts shared by every text.
    FontLibrary& GetFonts() { return fonts_; }
    /// The root canvases in draw order, kept between frames.
    CanvasRegistry& GetCanvases() { return canvases_; }
    /// The root canvases of `runtime` back to front: the UI system's kept list when there is
    /// one, else `scratch` filled by a fresh search.
    static const std::vector<Canvas*>& RootCanvasesOf(Runtime& runtime,
                                                      std::vector<Canvas*>& scratch);
    /// The layout controllers, kept between frames.
    LayoutRegistry& GetLayouts() { return layouts_; }
    /// The layout controllers of `runtime`: the UI system's kept list when there is one, else
    /// `scratch` made to search afresh.
    static LayoutRegistry& LayoutsOf(Runtime& runtime, std::optional<LayoutRegistry>& scratch);

    /// Lays out and collects the quads of every canvas now.
    void BuildDrawList();
    void OnRender() override { BuildDrawList(); }

  private:
    Runtime& runtime_;
    UiDrawList& drawList_;
    FontLibrary fonts_;
    CanvasRegistry canvases_;
    LayoutRegistry layouts_;
};

}  // namespace Engine
