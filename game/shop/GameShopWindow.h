#pragma once
#include <memory>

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
    }

  protected:
    void OnWalletUpdate() override { Refresh(); }
    void OnShowroomUpdated() override { Refresh(); }
    void OnSelectedItemChanged() override { Refresh(); }

  private:
    void Refresh();
    void DrawWallet();
    void DrawSelection();
};

}  // namespace Bowling
