#pragma once
#include <vector>

#include "engine/core/RuntimeModule.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/FontLibrary.h"

namespace Engine {

class Canvas;
class Runtime;
struct UiDrawList;

/// Lays out every canvas and fills the frame's UI draw list, back to front, in OnRender. Add it
/// before the renderer's module so the list is full when the renderer draws it. Owns the fonts
/// that texts rasterise with and the list of root canvases the event system hit-tests. A screen
/// that is not changing is laid out and drawn without allocating.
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

    /// Lays out and collects the quads of every canvas now.
    void BuildDrawList();
    void OnRender() override { BuildDrawList(); }

  private:
    Runtime& runtime_;
    UiDrawList& drawList_;
    FontLibrary fonts_;
    CanvasRegistry canvases_;
};

}  // namespace Engine
