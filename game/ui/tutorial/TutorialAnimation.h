#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Bowling {

class LevelController;

/// The hand that shows the gesture on the menu overlay: it presses, swipes left and back,
/// pauses, swipes right and back, lets go and fades, and repeats after a pause. In the first
/// two levels it starts at once, later only after `delayForStart`.
class TutorialAnimation : public Engine::Component {
  public:
    /// Seconds of the fade that goes with the press and with the release.
    static constexpr float FadeSeconds = 0.3f;

    Engine::Handle<Engine::Image> tutorialImage;
    float delayForStart = 2.0f;
    float delayBetweenAnimations = 0.5f;
    float centerInterval = 0.3f;
    float downScale = 0.8f;
    Engine::AnimationInfo downScaleAnimationInfo;
    float xAnimationDistance = 30.0f;
    Engine::AnimationInfo distanceAnimationInfo;
    float endScale = 1.0f;
    Engine::AnimationInfo endScaleAnimationInfo;

    static void DescribeFields(auto& fields) {
        fields.Field("tutorialImage", &TutorialAnimation::tutorialImage);
        fields.Field("delayForStart", &TutorialAnimation::delayForStart);
        fields.Field("delayBetweenAnimations", &TutorialAnimation::delayBetweenAnimations);
        fields.Field("centerInterval", &TutorialAnimation::centerInterval);
        fields.Field("downScale", &TutorialAnimation::downScale);
        fields.Field("downScaleAnimationInfo", &TutorialAnimation::downScaleAnimationInfo);
        fields.Field("xAnimationDistance", &TutorialAnimation::xAnimationDistance);
        fields.Field("distanceAnimationInfo", &TutorialAnimation::distanceAnimationInfo);
        fields.Field("endScale", &TutorialAnimation::endScale);
        fields.Field("endScaleAnimationInfo", &TutorialAnimation::endScaleAnimationInfo);
    }

    /// Injection: the level flow, whose level number decides whether the hand waits.
    void Construct(LevelController& controller);

    /// Hides the hand and remembers where it stands and its colour.
    void Awake() override;
    /// Hides the hand and kills its tweens.
    void OnDestroy() override;

    /// Starts the cycles (after `delayForStart` from the third level on).
    void TryStartAnimation();
    /// Stops everything and hides the hand back at its start.
    void Clear();

    /// Whether a start was requested since the last Clear.
    bool IsAnimationStarted() const { return isAnimationStarted; }

  private:
    void StartCycle(Engine::Vector2 p);
    Engine::RectTransform* HandRect() const;
    void SetHandVisible(bool visible);
    void KillOwnTweens();

    LevelController* levelController = nullptr;
    bool isAnimationStarted = false;
    Engine::Color color;
    Engine::Vector2 startPosition{0.0f};
};

}  // namespace Bowling
