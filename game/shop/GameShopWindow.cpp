/*
 * Draws the wallet and the selected good from the current profile and showroom, keeping almost no
 * state of its own. Wallet, showroom and selection changes lead to a full Refresh, while Update
 * polls the reward source, which has no such hook here. DrawSelection works out the texts, picture
 * and pressability first, then applies them to the widgets and finishes with the random button.
 * Widgets that are not set are skipped.
 */
#include "game/shop/GameShopWindow.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/profile/Currencies.h"
#include "library/shop/Category.h"
#include "library/shop/ui/ShopListElement.h"

namespace Bowling {

using TorvaneCommon::Shop::Category;
using TorvaneCommon::UserProfile::Currencies;

void GameShopWindow::Refresh() {
    DrawWallet();
    DrawSelection();
}

void GameShopWindow::Update() {
    // Compares with the state last drawn, so the buttons are redrawn when availability flips and
    // not on every frame.
    if (IsShown() && IsRewardAvailable() != rewardShown_) DrawSelection();
}

bool GameShopWindow::IsRewardAvailable() const {
    // Without a reward manager, before Construct has run, rewards count as unavailable.
    return rewardManager_ && rewardManager_->IsRewardAvailable();
}

void GameShopWindow::DrawWallet() {
    auto* profile = GetProfile();
    if (!profile) return;
    if (Engine::Text* coins = coinsLabel.Get()) {
        coins->SetText(fmt::format("{}", profile->GetCurrencyCount(Currencies::COINS)));
    }
    if (Engine::Text* keys = keysLabel.Get()) {
        keys->SetText(fmt::format("{}", profile->GetCurrencyCount(Currencies::KEYS)));
    }
}

void GameShopWindow::DrawSelection() {
    auto* profile = GetProfile();
    const auto& selected = SelectedItem();
    if (!profile || !selected) return;
    // The showroom's entry is the fresh one after a purchase made elsewhere.
    const auto item = FindShowroomItem(selected->InventoryId());
    if (!item) return;
    // Stored before anything is drawn: the reward branch and DrawRandomButton both read it, so the
    // two buttons agree, and Update compares against it.
    rewardShown_ = IsRewardAvailable();
    const GoodDescription* description = catalog ? catalog->FindDescription(item->InventoryId()) : nullptr;
    if (Engine::Text* title = titleLabel.Get()) title->SetText(description ? description->title : item->InventoryId());

    // An empty icon means no picture, which also centres the label; canBuy stays false unless a
    // locked branch sets it.
    std::string state;
    std::string buy;
    std::string icon;
    bool canBuy = false;
    if (!item->IsLocked()) {
        // The equipped good differs from other owned ones only in the state line; the button reads
        // OWNED and is off for both.
        state = item->InventoryId() == profile->CurrentItemId() ? "EQUIPPED" : "OWNED";
        buy = "OWNED";
    } else if (item->CategoryId() == static_cast<std::int32_t>(Category::UnlockAsReward)) {
        state = "FREE WITH A VIDEO";
        buy = "WATCH";
        icon = "film";
        canBuy = rewardShown_;
    } else {
        const bool keys = item->CurrencyType() == Currencies::KEYS;
        state = keys ? "UNLOCK WITH KEYS" : "BUY WITH COINS";
        buy = TorvaneCommon::Shop::Ui::ShopListElement::FormatCost(item->Cost());
        icon = keys ? "key" : "coin";
        // An exact balance is enough: with a cost of 250, a wallet of 250 can buy and one of 249
        // cannot.
        canBuy = profile->GetCurrencyCount(item->CurrencyType()) >= item->Cost();
    }
    if (Engine::Text* label = stateLabel.Get()) label->SetText(state);
    if (Engine::Text* label = buyLabel.Get()) label->SetText(buy);
    if (Engine::Button* button = _unlockButton.Get()) button->SetInteractable(canBuy);
    PaintButton(buyFace.Get(), buyLip.Get(), canBuy, buyColor, buyLipColor);
    PlaceBuyLabel(!icon.empty());
    if (Engine::Image* picture = buyIcon.Get()) {
        picture->GetGameObject().SetActive(!icon.empty());
        if (!icon.empty() && icons) {
            picture->atlas = icons;
            picture->spriteName = icon;
        }
    }
    DrawRandomButton();
}

void GameShopWindow::DrawRandomButton() {
    Engine::Button* random = _unlockRandomButton.Get();
    if (!random) return;
    // The random button needs at least one locked reward good as well as a ready video; locked
    // goods priced in coins or keys don't count.
    bool anyLocked = false;
    for (const auto& good : GetShop()->Items()) {
        anyLocked |= good->IsLocked() && good->CategoryId() == static_cast<std::int32_t>(Category::UnlockAsReward);
    }
    const bool pressable = anyLocked && rewardShown_;
    random->SetInteractable(pressable);
    PaintButton(randomFace.Get(), randomLip.Get(), pressable, randomColor, randomLipColor);
}

void GameShopWindow::PaintButton(Engine::Image* face, Engine::Image* lip, bool pressable,
                                 const Engine::Color& faceColor, const Engine::Color& lipColor) const {
    if (face) face->SetColor(pressable ? faceColor : idleColor);
    if (lip) lip->SetColor(pressable ? lipColor : idleLipColor);
}

void GameShopWindow::PlaceBuyLabel(bool besideIcon) {
    Engine::Text* label = buyLabel.Get();
    auto* place = label ? dynamic_cast<Engine::RectTransform*>(&label->GetGameObject().GetTransform()) : nullptr;
    if (!place) return;
    // Remembered once, before the first move. Reading it again later could take the centred
    // position for the designer's, and the label would then cover the picture. Centring changes
    // only x: from (40, 6) the label goes to (0, 6) and back.
    if (!labelBesideIcon_) labelBesideIcon_ = place->GetAnchoredPosition();
    // Without a picture ("OWNED") the label is centred on the button.
    place->SetAnchoredPosition(besideIcon ? *labelBesideIcon_ : Engine::Vector2{0.0f, labelBesideIcon_->y});
}

}  // namespace Bowling
