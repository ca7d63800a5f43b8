#pragma once

namespace Engine {

/// Size of the drawable area in pixels. The window keeps it current; headless runs keep the
/// portrait default so that UI layout and aiming behave as on a phone.
struct Screen {
    int width = 540;
    int height = 960;
    /// Dots per inch, for size-independent gestures.
    float dpi = 160.0f;
};

}  // namespace Engine
