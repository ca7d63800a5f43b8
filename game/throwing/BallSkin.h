#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/throwing/BallSkins.h"

namespace Bowling {

/// Dresses the ball in the look of the equipped ball skin. The ball's visible part is one child
/// (`look`); wearing a skin replaces it with an instance of the skin's look template, and an
/// item that is no ball skin (an outfit, say) brings the ball's own look back.
class BallSkin : public Engine::Component {
  public:
    std::shared_ptr<BallSkins> skins;
    /// The ball's own look, shown when no skin applies.
    Engine::Handle<Engine::GameObject> look;

    static void DescribeFields(auto& fields) {
        fields.Field("skins", &BallSkin::skins);
        fields.Field("look", &BallSkin::look);
    }

    /// Wears the skin of `itemId`, or the ball's own look when `itemId` has none.
    void Apply(const std::string& itemId);
    /// The item whose look is worn ("" for the ball's own).
    const std::string& Worn() const { return worn_; }
    /// The look shown now.
    Engine::GameObject* ShownLook() const;

  private:
    std::string worn_;
    Engine::Handle<Engine::GameObject> skinLook_;
};

}  // namespace Bowling
