#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ui/UiDrawList.h"

namespace Engine {

/// A texture that code draws into (a video player's pictures) and images show. Its pixels are
/// RGBA8, rows bottom-up; every upload bumps their version, so the renderer sends them to the
/// GPU again.
class RenderTexture {
  public:
    /// Colour layouts; 32 bits of alpha, red, green and blue.
    enum class Format { ARGB32 };

    /// A `width` x `height` texture, cleared to transparent black. `depthBits` is the depth
    /// buffer a camera drawing into it would use (0, 16 or 24).
    RenderTexture(int width, int height, int depthBits, Format format = Format::ARGB32)
        : width_(width), height_(height), depthBits_(depthBits), format_(format),
          image_(std::make_shared<ImageData>()) {
        image_->width = width;
        image_->height = height;
        image_->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int DepthBits() const { return depthBits_; }
    Format GetFormat() const { return format_; }
    /// The pixels images draw.
    std::shared_ptr<const ImageData> GetImage() const { return image_; }

    /// Takes `rgba` (exactly Width x Height x 4 bytes, else ignored) as the new picture; the
    /// caller gets the previous pixels back in `rgba`, to reuse the memory.
    void Upload(std::vector<std::uint8_t>& rgba) {
        if (rgba.size() != image_->rgba.size()) return;
        std::swap(image_->rgba, rgba);
        ++image_->version;
    }

  private:
    int width_;
    int height_;
    int depthBits_;
    Format format_;
    std::shared_ptr<ImageData> image_;
};

}  // namespace Engine
