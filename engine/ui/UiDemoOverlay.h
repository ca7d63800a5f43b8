#pragma once

namespace Engine {

class Canvas;
class Scene;

/// A small interface built in code that shows every part of the UI toolkit: a title text, a
/// button whose clicks turn a radially filled countdown circle, and a short scroll list. Demo
/// scenes put it over their 3D picture; headless runs use it to exercise layout and text.
class UiDemoOverlay {
  public:
    /// Builds the overlay's canvas (a root object named "UI Overlay") in `scene`.
    static Canvas& Build(Scene& scene);
};

}  // namespace Engine
