/*
 * Puts a currency's atlas sprite on the image beside it.
 */
#include "library/quests/windows/CurrencyIcon.h"

#include "engine/core/GameObject.h"

namespace TorvaneCommon::Quest {

void CurrencyIcon::Show(const std::string& currency) {
    Engine::Image* image = GetComponent<Engine::Image>();
    // Checked before either field is written, so an unknown currency leaves both the old atlas and
    // the old sprite in place.
    if (!image || !atlas || !atlas->HasSprite(currency)) return;
    image->atlas = atlas;
    image->spriteName = currency;
}

void CurrencyIcon::ShowOnObject(Engine::GameObject* object, const std::string& currency) {
    if (!object) return;
    if (auto* icon = object->GetComponent<CurrencyIcon>()) icon->Show(currency);
}

}  // namespace TorvaneCommon::Quest
