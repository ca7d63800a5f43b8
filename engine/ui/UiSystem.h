#pragma once
#include "engine/core/RuntimeModule.h"
#include "engine/ui/FontLibrary.h"

namespace Engine {

class Runtime;
struct UiDrawList;

/// Lays out every canvas and fills the frame's UI draw list, back to front, in OnRender. Add it
/// before the renderer's module so the list is full when the renderer draws it. Owns the fonts
/// that texts rasterise with.
class UiSystem : public RuntimeModule {
  public:
    /// Fills `drawList` (owned by the Runtime too, added before this module) every frame.
    UiSystem(Runtime& runtime, UiDrawList& drawList);

    /// Fonts shared by every text.
    FontLibrary& GetFonts() { return fonts_; }

    /// Lays out and collects the quads of every canvas now.
    void BuildDrawList();
    void OnRender() override { BuildDrawList(); }

  private:
    Runtime& runtime_;
    UiDrawList& drawList_;
    FontLibrary fonts_;
};

}  // namespace Engine
