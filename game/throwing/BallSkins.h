#pragma once
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/FieldCodec.h"

namespace Bowling {

/// Which look the ball wears for each ball skin of the shop.
class BallSkins : public Engine::Asset {
  public:
    struct Skin {
        /// The good's inventory id.
        std::string itemId;
        /// Resource path of the template of the ball's visible part, loaded when first worn.
        std::string look;

        static void DescribeFields(auto& fields) {
            fields.Field("itemId", &Skin::itemId);
            fields.Field("look", &Skin::look);
        }
    };

    std::vector<Skin> skins;

    static void DescribeFields(auto& fields) { fields.Field("skins", &BallSkins::skins); }

    /// The skin of `itemId`, or nullptr when it is no ball skin.
    const Skin* Find(const std::string& itemId) const {
        for (const Skin& skin : skins) {
            if (skin.itemId == itemId) return &skin;
        }
        return nullptr;
    }
};

}  // namespace Bowling
