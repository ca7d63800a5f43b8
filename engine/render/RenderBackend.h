#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

class RenderWorld;
struct UiDrawList;

/// Pixels read back from a drawn frame: RGBA8, rows bottom-up.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Turns the render world's state into pixels. The GL back end draws; the headless one does
/// nothing, so scenes run unchanged without a display.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    /// Draws the 3D scene, then the UI quads (may be null) over it.
    virtual void Render(const RenderWorld& world, const UiDrawList* ui) = 0;
    /// Copies the last drawn frame; false when this back end keeps no pixels.
    virtual bool ReadFrame(FramePixels& out) = 0;
    /// Whether Render makes pixels; the UI skips listing its quads for a back end that does not.
    virtual bool DrawsPixels() const { return true; }
};

/// The back end of runs without a display: draws and keeps nothing.
class HeadlessRenderBackend final : public RenderBackend {
  public:
    /// Draws nothing.
    void Render(const RenderWorld&, const UiDrawList*) override {}
    /// There are never pixels to read.
    bool ReadFrame(FramePixels&) override { return false; }
    bool DrawsPixels() const override { return false; }
};

}  // namespace Engine
