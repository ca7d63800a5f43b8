/*
 * Searches the atlases in list order, skipping empty slots, so the earlier atlas wins when two
 * hold the same name.
 */
#include "game/ui/hud/SpriteAtlasesContainer.h"

namespace Core::Atlases {

std::shared_ptr<const Engine::Sprite> SpriteAtlasesContainer::GetSprite(
    const std::string& name) const {
    for (const auto& atlas : atlases) {
        if (atlas && atlas->HasSprite(name)) return atlas->GetSprite(name);
    }
    return Engine::SpriteAtlas::MakePlaceholder(name);
}

}  // namespace Core::Atlases
