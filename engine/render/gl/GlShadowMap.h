#pragma once
#include "engine/render/gl/GlApi.h"

namespace Engine {

/// Depth seen from the sun, sampled with hardware comparison so filtered lookups give soft
/// edges. Needs a current GL context for its whole life.
class GlShadowMap {
  public:
    explicit GlShadowMap(int size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    /// Directs drawing into the depth map and clears it.
    void BeginDrawing() const;
    GLuint Texture() const { return texture_; }
    int Size() const { return size_; }

  private:
    int size_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
};

}  // namespace Engine
