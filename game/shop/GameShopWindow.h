#pragma once
#include <memory>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopCatalog.h"
#include "library/shop/IRewardManager.h"
#include "library/shop/ui/ShopWindowView.h"

namespace Bowling {

/// The game's shop window: the library's window with the player's coins and keys, the
/// selected good's name, and a buy button that says what it would cost (and is off when the
/// wallet cannot pay, or, for reward goods, while no rewarded video is ready).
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
    /// The random-reward button's face and lip, coloured by whether it can be pressed now.
    Engine::Handle<Engine::Image> randomFace;
    Engine::Handle<Engine::Image> randomLip;
    Engine::Color randomColor{0.49f, 0.36f, 1.0f, 1.0f};
    Engine::Color randomLipColor{0.38f, 0.28f, 0.78f, 1.0f};
    /// Both buttons' colours while they cannot be pressed.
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
        fields.Field("randomFace", &GameShopWindow::randomFace);
        fields.Field("randomLip", &GameShopWindow::randomLip);
        fields.Field("randomColor", &GameShopWindow::randomColor);
        fields.Field("randomLipColor", &GameShopWindow::randomLipColor);
        fields.Field("idleColor", &GameShopWindow::idleColor);
        fields.Field("idleLipColor", &GameShopWindow::idleLipColor);
    }

    /// The source of rewards, asked whether a video is ready for the reward goods.
    void Construct(TorvaneCommon::Shop::IRewardManager& rewardManager) { rewardManager_ = &rewardManager; }
    /// Redraws the buttons when a rewarded video becomes ready or is used up.
    void Update() override;

  protected:
    void OnWalletUpdate() override { Refresh(); }
    void OnShowroomUpdated() override { Refresh(); }
    void OnSelectedItemChanged() override { Refresh(); }

  private:
    void Refresh();
    void DrawWallet();
    void DrawSelection();
    void PlaceBuyLabel(bool besideIcon);
    void DrawRandomButton();
    /// Paints a raised button's face and lip in its own colours, or the idle ones.
    void PaintButton(Engine::Image* face, Engine::Image* lip, bool pressable, const Engine::Color& faceColor,
                     const Engine::Color& lipColor) const;
    bool IsRewardAvailable() const;

    /// Where the designer put the buy label: beside the currency picture.
    std::optional<Engine::Vector2> labelBesideIcon_;
    TorvaneCommon::Shop::IRewardManager* rewardManager_ = nullptr;
    /// Whether a video was ready when the buttons were last drawn.
    bool rewardShown_ = false;
};

}  // namespace Bowling
