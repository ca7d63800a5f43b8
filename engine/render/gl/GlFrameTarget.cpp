/*
 * Owns the off-screen framebuffers a frame is drawn into and copies the result to the window or to
 * memory. With multisampling, drawing goes to renderbuffers and Resolve averages them into a plain
 * texture; otherwise drawing goes straight into that texture. The order is Resize, BindForDrawing,
 * draw, Resolve, then PresentToWindow or Read, since the last two see just the resolved picture. A
 * zero drawFramebuffer_ marks the path without multisampling.
 */
#include "engine/render/gl/GlFrameTarget.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

GlFrameTarget::~GlFrameTarget() {
    Free();
}

void GlFrameTarget::Free() {
    // GL ignores the name 0 in delete calls, so buffers that were never made need no check;
    // resetting the names afterwards makes a repeated call harmless.
    glDeleteFramebuffers(1, &drawFramebuffer_);
    glDeleteFramebuffers(1, &resolveFramebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    glDeleteTextures(1, &resolveTexture_);
    drawFramebuffer_ = resolveFramebuffer_ = colorBuffer_ = depthBuffer_ = resolveTexture_ = 0;
}

void GlFrameTarget::Resize(int width, int height, int samples) {
    // A size of zero or less becomes one pixel, so storage is never requested for an empty
    // picture.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_ && resolveFramebuffer_ != 0) return;
    width_ = width;
    height_ = height;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Limits the request to what the driver offers: 16 samples with a maximum of 8 become 8. The
    // inner max keeps the upper bound from falling below the lower one.
    samples = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
    // If the multisampled setup is incomplete, a second try goes without multisampling; Create
    // starts with Free, so nothing of the first try is left over.
    if (!Create(samples) && !Create(1))
        throw std::runtime_error("no usable off-screen framebuffer");
}

bool GlFrameTarget::Create(int samples) {
    Free();
    samples_ = samples;
    if (samples <= 1) return CreatePicture(true);
    glGenRenderbuffers(1, &colorBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width_,
                                     height_);
    glGenFramebuffers(1, &drawFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    // Must be read before CreatePicture, which binds a different framebuffer.
    const bool drawComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // CreatePicture stands first so that it runs even when the drawing framebuffer is incomplete.
    return CreatePicture(false) && drawComplete;
}

bool GlFrameTarget::CreatePicture(bool withDepth) {
    glGenTextures(1, &resolveTexture_);
    glBindTexture(GL_TEXTURE_2D, resolveTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    // The texture has a single level, and GL's default minifying filter expects mipmaps, so
    // sampling it would not work without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &resolveFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTexture_, 0);
    if (withDepth) {
        // Without samples to resolve, the frame is drawn straight into the picture.
        glGenRenderbuffers(1, &depthBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depthBuffer_);
    }
    // The check applies to the bound framebuffer, so it has to come before the unbinding.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void GlFrameTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer_ ? drawFramebuffer_ : resolveFramebuffer_);
    glViewport(0, 0, width_, height_);
}

void GlFrameTarget::Resolve() const {
    if (!drawFramebuffer_) return;  // drawn straight into the picture
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer_);
    // Source and target rectangles are equal, as GL requires when resolving samples. Depth is not
    // copied, so the picture has none on this path.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::PresentToWindow() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies pixel for pixel from the lower left corner, without scaling to the window.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::Read(FramePixels& out) const {
    out.width = width_;
    out.height = height_;
    // The cast comes first so the product is computed in size_t and not in int.
    out.rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFramebuffer_);
    // Rows are packed without padding, matching the width x height x 4 buffer; glReadPixels
    // delivers the bottom row first.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The picture is opaque; blending may have left the alpha channel below one.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
}

}  // namespace Engine
