#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TorvaneCommon::Common {

/// A progress bar whose filled rectangle grows over a full-size one, clipped by a mask, with a
/// percentage label.
class MaskableProgress : public Engine::Component {
  public:
    /// The rectangle of the full bar; its size is what a fraction of 1 fills.
    Engine::Handle<Engine::RectTransform> FullSize;
    /// The filled rectangle.
    Engine::Handle<Engine::RectTransform> Filler;
    Engine::Handle<Engine::Text> ScoreLabel;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("FullSize", &MaskableProgress::FullSize);
        fields.Field("Filler", &MaskableProgress::Filler);
        fields.Field("ScoreLabel", &MaskableProgress::ScoreLabel);
    }

    /// Reads the full size.
    void OnEnable() override;
    /// Fills `fraction` of the width (unclamped: the mask clips overflow) and labels it as a
    /// percentage within 0..100 with at most one decimal ("37.5%", "100%").
    void DrawProgress(float fraction);
    /// Replaces the label text.
    void DrawLabel(const std::string& text);

    /// The label `DrawProgress` gives `fraction`.
    static std::string PercentLabel(float fraction);

  private:
    void ReadFullSize();

    float _width = 0.0f;
    float _height = 0.0f;
};

}  // namespace TorvaneCommon::Common
