#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace Core::Atlases {

/// The designer's list of sprite atlases the HUD looks icons up in by name.
class SpriteAtlasesContainer : public Engine::Asset {
  public:
    std::vector<std::shared_ptr<Engine::SpriteAtlas>> atlases;

    static void DescribeFields(auto& fields) {
        fields.Field("atlases", &SpriteAtlasesContainer::atlases);
    }

    /// The first sprite called `name` in atlas order, or a new blank 100 x 100 placeholder
    /// when no atlas has one; never null.
    std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& name) const;
};

}  // namespace Core::Atlases
