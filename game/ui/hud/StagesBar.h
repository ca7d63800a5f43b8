#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationInfo.h"
#include "engine/events/Event.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Bowling {

class BaseStageImage;
class LevelController;

/// The stage progress bar at the top of the screen: one dot per stage of the level between the
/// numbers of this level and the next, filled as stages are cleared. It slides in on every
/// spawn and revive and out when the interface is hidden.
class StagesBar : public Engine::Component {
  public:
    Engine::AnimationInfo showAnimationInfo;
    /// How far the bar slides away when hidden.
    float yOffset = 300.0f;
    Engine::Handle<Engine::RectTransform> animaionTransform;
    Engine::Handle<Engine::RectTransform> stagesTransform;
    Engine::Handle<BaseStageImage> stageCircle;
    float distanceBetweenStages = 20.0f;
    Engine::Handle<BaseStageImage> lastStageImage;
    Engine::Handle<Engine::RectTransform> beginStage;
    Engine::Handle<Engine::RectTransform> endStage;
    float distanceForBorderElements = 30.0f;
    Engine::Handle<Engine::Text> currentLevelText;
    Engine::Handle<Engine::Text> nextLevelText;

    static void DescribeFields(auto& fields) {
        fields.Field("showAnimationInfo", &StagesBar::showAnimationInfo);
        fields.Field("yOffset", &StagesBar::yOffset);
        fields.Field("animaionTransform", &StagesBar::animaionTransform);
        fields.Field("stagesTransform", &StagesBar::stagesTransform);
        fields.Field("stageCircle", &StagesBar::stageCircle);
        fields.Field("distanceBetweenStages", &StagesBar::distanceBetweenStages);
        fields.Field("lastStageImage", &StagesBar::lastStageImage);
        fields.Field("beginStage", &StagesBar::beginStage);
        fields.Field("endStage", &StagesBar::endStage);
        fields.Field("distanceForBorderElements", &StagesBar::distanceForBorderElements);
        fields.Field("currentLevelText", &StagesBar::currentLevelText);
        fields.Field("nextLevelText", &StagesBar::nextLevelText);
    }

    /// Injection: the level flow it reads the stages and the level number from.
    void Construct(LevelController& controller);

    /// Listens to cleared stages, remembers where the bar rests and hides at once.
    void Awake() override;
    void OnDestroy() override;

    /// Rebuilds the dots for the current level, places the end markers and numbers, and
    /// slides in.
    virtual void Show();
    /// Slides out and deactivates (at once with `isImmediately`).
    void Hide(bool isImmediately);
    /// Whether the bar is hidden or hiding.
    bool IsHided() const { return isHided; }
    /// The dots of the current level in stage order.
    const std::vector<Engine::Handle<BaseStageImage>>& ExistedStages() const {
        return existedStages;
    }

  private:
    void RebuildStages();
    void PlaceBorderElements();
    void OnStageCompleted(int stageIndex);
    void KillOwnTweens();
    void SetPartsActive(bool active);

    LevelController* levelController = nullptr;
    std::vector<Engine::Handle<BaseStageImage>> existedStages;
    std::optional<float> beginYPosition;
    bool isHided = false;
    Engine::Subscription stageCompleted_;
};

}  // namespace Bowling
