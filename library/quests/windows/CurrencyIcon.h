#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

namespace TorvaneCommon::Quest {

/// The picture of a reward's currency next to its amount: shows the atlas sprite named after
/// the currency ("coins", "keys") on the image of its object. Without an atlas, or for a
/// currency the atlas lacks, the image keeps the sprite it has.
class CurrencyIcon : public Engine::Component {
  public:
    std::shared_ptr<Engine::SpriteAtlas> atlas;

    /// The fields designer files may set.
    static void DescribeFields(auto& fields) { fields.Field("atlas", &CurrencyIcon::atlas); }

    /// Shows the picture of `currency`.
    void Show(const std::string& currency);
    /// Shows, on each object of `icons` that has a currency icon, the picture of `currency`.
    template <class... Objects>
    static void ShowOn(const std::string& currency, const Objects&... icons) {
        (ShowOnObject(icons.Get(), currency), ...);
    }

  private:
    static void ShowOnObject(Engine::GameObject* object, const std::string& currency);
};

}  // namespace TorvaneCommon::Quest
