#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/curves/AnimationInfo.h"
#include "game/ui/hud/BaseStageImage.h"

namespace Bowling {

/// A stage dot that shows its state by scaling an inner filled image: zero when empty,
/// `halfFilledScale` in play, `filledScale` when done.
class ScaledStageImage : public BaseStageImage {
  public:
    Engine::Handle<Engine::Transform> filledImage;
    Engine::AnimationInfo halfFilledScaleAnimationInfo;
    float halfFilledScale = 0.5f;
    Engine::AnimationInfo filledScaleAnimationInfo;
    float filledScale = 1.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("filledImage", &ScaledStageImage::filledImage);
        fields.Field("halfFilledScaleAnimationInfo", &ScaledStageImage::halfFilledScaleAnimationInfo);
        fields.Field("halfFilledScale", &ScaledStageImage::halfFilledScale);
        fields.Field("filledScaleAnimationInfo", &ScaledStageImage::filledScaleAnimationInfo);
        fields.Field("filledScale", &ScaledStageImage::filledScale);
    }

    /// Empties the dot at once.
    void Awake() override;
    void OnDestroy() override;

    void Fill() override;
    void HalfFill() override;
    void Reset() override;

  private:
    void ScaleTo(float scale, const Engine::AnimationInfo& timing);
};

}  // namespace Bowling
