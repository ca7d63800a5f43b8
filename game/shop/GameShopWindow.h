#pragma once
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopCatalog.h"
#include "library/shop/ui/ShopWindowView.h"

namespace Bowling {

/// The game's shop window: the library's window with the player's coins and keys, the
/// selected good's name, and a buy button that says what it would cost (and is off when the
/// wallet cannot pay).
class GameShopWindow : public TorvaneCommon::Shop::Ui::ShopWindowView {
  public:
    std::shared_ptr<ShopCatalog> catalog;
    Engine::Handle<Engine::Text> coinsLabel;
    Engine::Handle<Engine::Text> keysLabel;
    Engine::Handle<Engine::Text> titleLabel;
    /// Under the title: how the good is unlocked, or that it is equipped.
    Engine::Handle<Engine::Text> stateLabel;
    Engine::Handle<Engine::Text> buyLabel;
    /// The buy button's currency picture, shown for coins and keys goods.
    Engine::Handle<Engine::Image> buyIcon;
    std::shared_ptr<Engine::SpriteAtlas> icons;
    /// The buy button's face and lip, coloured by whether the good can be bought now.
    Engine::Handle<Engine::Image> buyFace;
    Engine::Handle<Engine::Image> buyLip;
    Engine::Color buyColor{0.2f, 0.76f, 0.42f, 1.0f};
    Engine::Color buyLipColor{0.16f, 0.59f, 0.33f, 1.0f};
    Engine::Color idleColor{0.78f, 0.76f, 0.86f, 1.0f};
    Engine::Color idleLipColor{0.62f, 0.6f, 0.7f, 1.0f};

    static void DescribeFields(auto& fields) {
        ShopWindowView::DescribeFields(fields);
        fields.Field("catalog", &GameShopWindow::catalog);
        fields.Field("coinsLabel", &GameShopWindow::coinsLabel);
        fields.Field("keysLabel", &GameShopWindow::keysLabel);
        fields.Field("titleLabel", &GameShopWindow::titleLabel);
        fields.Field("stateLabel", &GameShopWindow::stateLabel);
        fields.Field("buyLabel", &GameShopWindow::buyLabel);
        fields.Field("buyIcon", &GameShopWindow::buyIcon);
        fields.Field("icons", &GameShopWindow::icons);
        fields.Field("buyFace", &GameShopWindow::buyFace);
        fields.Field("buyLip", &GameShopWindow::buyLip);
        fields.Field("buyColor", &GameShopWindow::buyColor);
        fields.Field("buyLipColor", &GameShopWindow::buyLipColor);
        fields.Field("idleColor", &GameShopWindow::idleColor);
        fields.Field("idleLipColor", &GameShopWindow::idleLipColor);
    }

  protected:
    void OnWalletUpdate() override { Refresh(); }
    void OnShowroomUpdated() override { Refresh(); }
    void OnSelectedItemChanged() override { Refresh(); }

  private:
    void Refresh();
    void DrawWallet();
    void DrawSelection();
    void PlaceBuyLabel(bool besideIcon);

    /// Where the designer put the buy label: beside the currency picture.
    std::optional<Engine::Vector2> labelBesideIcon_;
};

}  // namespace Bowling
