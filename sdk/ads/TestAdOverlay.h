#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/events/Event.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace Engine

namespace Sdk {

/// The full-screen face of a test ad: a "Test ad" card over everything, a countdown ring
/// around the close button, a progress bar, and what the viewer gets for watching.
class TestAdOverlay : public Engine::Component {
  public:
    enum class Format { Interstitial, RewardedVideo, AdvertiserPage };

    /// Builds the overlay's own canvas in `scene`, above every other canvas. `seconds` is the
    /// countdown's length (0: none); `mode` names the network's answer mode on the card.
    static TestAdOverlay& Build(Engine::Scene& scene, Format format, float seconds,
                                std::string_view mode, bool closesItself);

    /// Raised when the close button is pressed.
    Engine::Event<> Closed;

    /// Shows `watched` seconds of the countdown gone; `earned`: the reward was earned.
    void SetWatched(float watched, bool earned);

    Format GetFormat() const { return format_; }
    /// The close button (tests and the autoplay press it through pointer events).
    Engine::Button* GetCloseButton() const { return closeButton_.Get(); }
    /// The countdown's text ("Reward in 4 s").
    std::string GetCountdownText() const;

  private:
    void BuildCountdown(Engine::RectTransform& card);
    void BuildCloseButton(Engine::RectTransform& root);

    Format format_ = Format::Interstitial;
    float seconds_ = 0.0f;
    Engine::Handle<Engine::Button> closeButton_;
    Engine::Handle<Engine::Image> ring_;
    Engine::Handle<Engine::Image> progress_;
    Engine::Handle<Engine::Text> countdown_;
    Engine::Handle<Engine::Text> hint_;
    int shownSeconds_ = -1;
    bool shownEarned_ = false;
};

}  // namespace Sdk
