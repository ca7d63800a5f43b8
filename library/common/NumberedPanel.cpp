/*
 * Writes a number into a text component; without a label, Draw does nothing.
 */
#include "library/common/NumberedPanel.h"

#include <fmt/format.h>

namespace TorvaneCommon::Common {

void NumberedPanel::Draw(int score) {
    if (Engine::Text* label = _scoreLabel.Get()) label->text = fmt::format("{}", score);
}

}  // namespace TorvaneCommon::Common
