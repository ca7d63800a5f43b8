#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/curves/AnimationInfo.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Bowling {

/// A caption that flashes over the game: a text picked at random from a designer list fades
/// in, stays until `delayForHide` seconds after the show began, and fades out.
class BaseAnnouncer : public Engine::Component {
  public:
    std::vector<std::string> announcerTexts;
    Engine::Handle<Engine::Text> announcerText;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    Engine::AnimationInfo fadeAnimationInfo;
    /// Seconds from the start of a show to the start of its hide.
    float delayForHide = 2.0f;

    static void DescribeFields(auto& fields) {
        fields.Field("announcerTexts", &BaseAnnouncer::announcerTexts);
        fields.Field("announcerText", &BaseAnnouncer::announcerText);
        fields.Field("canvasGroup", &BaseAnnouncer::canvasGroup);
        fields.Field("fadeAnimationInfo", &BaseAnnouncer::fadeAnimationInfo);
        fields.Field("delayForHide", &BaseAnnouncer::delayForHide);
    }

    /// Deactivates the caption's object.
    void Awake() override;
    void OnDestroy() override;

    /// Makes the caption transparent and picks its text.
    virtual void Clear();
    /// Picks a text, fades in and schedules the hide.
    virtual void Show();
    /// Cancels what is pending, fades out and deactivates.
    virtual void Hide();

  protected:
    void KillOwnTweens();
};

}  // namespace Bowling
