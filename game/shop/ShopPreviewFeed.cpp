/*
 * Connects camera and image through one shared texture, made in Awake from the designer's size and
 * detached from both in OnDestroy; either end may be missing.
 */
#include "game/shop/ShopPreviewFeed.h"

namespace Bowling {

void ShopPreviewFeed::Awake() {
    texture_ = std::make_shared<Engine::RenderTexture>(width, height, 16);
    if (Engine::Camera* eye = camera.Get()) eye->targetTexture = texture_;
    if (Engine::RawImage* image = output.Get()) image->texture = texture_;
}

void ShopPreviewFeed::OnDestroy() {
    if (Engine::Camera* eye = camera.Get()) eye->targetTexture.reset();
    if (Engine::RawImage* image = output.Get()) image->texture.reset();
}

}  // namespace Bowling
