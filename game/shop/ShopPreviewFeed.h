#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace Bowling {

/// Shows what the shop's preview camera sees in the window: the camera draws into a texture of
/// its own, which a raw image of the window shows.
class ShopPreviewFeed : public Engine::Component {
  public:
    Engine::Handle<Engine::Camera> camera;
    Engine::Handle<Engine::RawImage> output;
    /// Size of the texture in pixels; its proportions should match the output's.
    int width = 768;
    int height = 584;

    static void DescribeFields(auto& fields) {
        fields.Field("camera", &ShopPreviewFeed::camera);
        fields.Field("output", &ShopPreviewFeed::output);
        fields.Field("width", &ShopPreviewFeed::width);
        fields.Field("height", &ShopPreviewFeed::height);
    }

    /// Makes the texture and hands it to the camera and the image.
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<Engine::RenderTexture> texture_;
};

}  // namespace Bowling
