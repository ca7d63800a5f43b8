#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace TorvaneCommon::Common {

/// A label that shows a number.
class NumberedPanel : public Engine::Component {
  public:
    Engine::Handle<Engine::Text> _scoreLabel;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) {
        fields.Field("_scoreLabel", &NumberedPanel::_scoreLabel);
    }

    /// Shows `score` in plain decimal.
    void Draw(int score);
};

}  // namespace TorvaneCommon::Common
