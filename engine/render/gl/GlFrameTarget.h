#pragma once
#include "engine/render/gl/GlApi.h"

#include "engine/render/RenderBackend.h"

namespace Engine {

/// The off-screen picture a frame is drawn into: multisampled colour and depth, resolved into
/// a plain texture that screenshots read and the window shows (with one sample, drawn into that
/// texture directly). Drawing off-screen keeps the pixels ours even when the window is hidden
/// or covered. Needs a current GL context.
class GlFrameTarget {
  public:
    GlFrameTarget() = default;
    ~GlFrameTarget();
    GlFrameTarget(const GlFrameTarget&) = delete;
    GlFrameTarget& operator=(const GlFrameTarget&) = delete;

    /// (Re)creates the buffers when the size changed; asks for `samples` (falls back to 1).
    void Resize(int width, int height, int samples);
    /// Directs drawing into the multisampled buffers.
    void BindForDrawing() const;
    /// Resolves the samples into the plain picture.
    void Resolve() const;
    /// Copies the resolved picture onto the window's framebuffer.
    void PresentToWindow() const;
    /// Reads the resolved picture (rows bottom-up).
    void Read(FramePixels& out) const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }

  private:
    void Free();
    bool Create(int samples);
    /// The resolved picture's texture and framebuffer, with a depth buffer of its own when the
    /// frame is drawn straight into it.
    bool CreatePicture(bool withDepth);

    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    GLuint drawFramebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    GLuint resolveFramebuffer_ = 0;
    GLuint resolveTexture_ = 0;
};

}  // namespace Engine
