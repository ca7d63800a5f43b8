/*
 * Swaps the child that shows the ball's look for an instance of a skin template, and back. Apply
 * destroys the former instance, hides or shows the own look, then loads the new one; the stored
 * item id tells later calls whether anything changes.
 */
#include "game/throwing/BallSkin.h"

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace Bowling {

Engine::GameObject* BallSkin::ShownLook() const {
    if (Engine::GameObject* skin = skinLook_.Get()) return skin;
    return look.Get();
}

void BallSkin::Apply(const std::string& itemId) {
    const BallSkins::Skin* skin = skins ? skins->Find(itemId) : nullptr;
    // Unknown items and skins with an empty look path both become the empty id. A non-empty id
    // therefore means that `skin` is not null when its look is loaded below.
    const std::string wanted = skin && !skin->look.empty() ? itemId : std::string();
    if (wanted == worn_) return;
    if (Engine::GameObject* old = skinLook_.Get()) old->Destroy();
    skinLook_.Reset();
    worn_ = wanted;
    if (Engine::GameObject* own = look.Get()) own->SetActive(worn_.empty());
    if (worn_.empty()) return;
    Engine::InstantiateOptions options;
    options.parent = &GetTransform();
    Engine::Resources& resources = GetRuntime().GetModule<Engine::Resources>();
    Engine::GameObject& instance = resources.Instantiate(*resources.LoadTemplate(skin->look), options);
    // Placed where the own look sits, so a skin fits the ball's collider the same way.
    if (Engine::GameObject* own = look.Get()) {
        instance.GetTransform().SetLocalPosition(own->GetTransform().GetLocalPosition());
        instance.GetTransform().SetLocalRotation(own->GetTransform().GetLocalRotation());
    }
    skinLook_ = &instance;
}

}  // namespace Bowling
