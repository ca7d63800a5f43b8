#pragma once
#include "game/ui/screens/BaseScreen.h"

namespace Bowling {

/// The overlay shown while the player aims and throws; all it does is the base show and hide.
class GameScreen : public BaseScreen {
  public:
    static void DescribeFields(auto& fields) { BaseScreen::DescribeFields(fields); }
};

}  // namespace Bowling
