/*
 * Plays the showcase's shop, rating popup and cross-promotion banner headless, and checks what
 * they leave on screen, in the save files, in the analytics file and in the log. Input is queued
 * as pointer samples and takes effect as frames run, so the helpers queue first and run frames
 * after. Controls on the page go through TapOnPage, which drags them into view before the tap,
 * while windows and popups above the page are tapped directly. Tests that read saves or the log
 * end the run with Quit first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/input/InputSystem.h"
#include "engine/net/WebClient.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/resources/Json.h"
#include "engine/threading/MainThreadQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/throwing/BallSkin.h"
#include "library/cross_promo/CrossPromoView.h"
#include "library/profile/BaseUserProfileModel.h"
#include "library/shop/ui/ShopWindowView.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/TempFolder.h"

using EngineTests::TempFolder;
using ::testing::HasSubstr;

namespace {

constexpr const char* Page = "Showcase Canvas/Page/Viewport/Content";

/// The library showcase from the shipped assets, played headless through pointer taps and
/// drags on its buttons, offline but for the stand-in servers on this machine.
class ShowcaseModules : public ::testing::Test {
  protected:
    void SetUp() override {
        // `services` is handed over here, so a derived fixture has to change it before it calls
        // this SetUp.
        game = std::make_unique<Larkspindle::HeadlessGame>(LARKSPINDLE_ASSETS_DIR, data.Path(), 11,
                                                           services);
        Engine::Runtime& runtime = game->GetRuntime();
        // Puts the log in the data folder, where the store address test reads it back.
        runtime.GetLog().OpenFile(data.Path());
        // Set before the scene loads; the pixel limits and drag points in Reveal are written for
        // this size.
        runtime.GetScreen().width = 540;
        runtime.GetScreen().height = 960;
        game->LoadScene("Showcase");
        game->RunFrames(2);
    }

    Engine::Scene& Scene() { return *game->GetRuntime().GetActiveScene(); }
    // A wrong path throws with the path in the message, which googletest reports as a failure of
    // the running test.
    Engine::GameObject& Find(const std::string& path) {
        Engine::GameObject* object = Scene().Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    // The cast is to a reference, so an object without a RectTransform throws std::bad_cast
    // instead of giving an empty area.
    static Engine::Rect Area(Engine::GameObject& object) {
        return dynamic_cast<Engine::RectTransform&>(object.GetTransform()).GetWorldRect();
    }
    // Only queues the sample; the caller must run a frame for the scene to react to it.
    void Send(Engine::PointerSample::Phase phase, Engine::Vector2 point) {
        game->GetRuntime().GetModule<Engine::InputSystem>().Enqueue({0, phase, point});
    }
    /// Drags the showcase's page until the object is well inside the screen, as a thumb would.
    void Reveal(Engine::GameObject& object) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            // Measured afresh on each attempt, since the last drag moved the page. On the
            // 960-pixel screen the header starts at y 795, so the limit of 790 leaves 5 pixels
            // spare.
            const Engine::Rect area = Area(object);
            // The page shows between the screen's bottom and the header (165 pixels high).
            if (area.y > 10.0f && area.y + area.height < 790.0f) return;
            const float centre = area.y + area.height * 0.5f;
            // A centre at y 400 gives a step of 80, so the thumb goes from 480 to 560. A centre at
            // -220 would need 700 and is held to 300, and the next attempt does more of the way.
            // The limit also keeps the thumb between 180 and 780, on the page and below the
            // header.
            const float step = std::clamp(480.0f - centre, -300.0f, 300.0f);
            Send(Engine::PointerSample::Phase::Down, {40, 480});
            game->RunFrames(1);
            // Six even moves, one a frame: a step of 300 passes 530, 580 and so on to 780. The
            // last one is already at the point of release, so lifting the thumb adds no movement.
            for (int i = 1; i <= 6; ++i) {
                Send(Engine::PointerSample::Phase::Move, {40, 480 + step * i / 6.0f});
                game->RunFrames(1);
            }
            game->RunFrames(8);  // the thumb rests before it lifts, so the page does not coast on
            Send(Engine::PointerSample::Phase::Up, {40, 480 + step});
            game->RunFrames(2);
        }
        FAIL() << "cannot bring " << object.GetName() << " into view";
    }
    /// Presses and releases at a point of the object's rectangle (fractions of its size).
    void Tap(Engine::GameObject& object, float fx = 0.5f, float fy = 0.5f) {
        // Fractions count from the left and from the bottom: 0.98 across is close to the right
        // end, 0.8 up is in the upper part. Press and release share one point, so the page sees no
        // drag.
        const Engine::Rect area = Area(object);
        const Engine::Vector2 point{area.x + area.width * fx, area.y + area.height * fy};
        Send(Engine::PointerSample::Phase::Down, point);
        Send(Engine::PointerSample::Phase::Up, point);
        game->RunFrames(2);
    }
    void Tap(const std::string& path) { Tap(Find(path)); }
    /// Scrolls a control of the page into view and taps it.
    void TapOnPage(const std::string& path, float fx = 0.5f, float fy = 0.5f) {
        Engine::GameObject& object = Find(std::string(Page) + "/" + path);
        Reveal(object);
        Tap(object, fx, fy);
    }
    bool RunUntil(const std::function<bool()>& done) {
        return EngineTests::RunFramesUntil(game->GetRuntime(), done);
    }
    TorvaneCommon::Shop::Ui::ShopWindowView& Window() {
        return *Find("ShopWindow").GetComponent<TorvaneCommon::Shop::Ui::ShopWindowView>();
    }
    /// The grid cell showing `id`.
    Engine::GameObject& Cell(const std::string& id) {
        // Elements that hold no item are passed over before their id is asked for.
        for (auto& element : Window()._shopItemViews) {
            if (element->Item() && element->Item()->InventoryId() == id)
                return element->GetGameObject();
        }
        throw std::runtime_error("no cell shows " + id);
    }
    // Reads the file again on each call, one JSON object a line in the order of the file, so
    // back() is the last event written. A file that does not exist yet gives an empty list, which
    // makes EventCount return 0.
    std::vector<Engine::Json> Events() const {
        std::vector<Engine::Json> events;
        std::ifstream in(data / "analytics/appmetrica.jsonl");
        for (std::string line; std::getline(in, line);) events.push_back(Engine::Json::parse(line));
        return events;
    }
    int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : Events()) count += event["name"] == name ? 1 : 0;
        return count;
    }
    /// Ends the run the way the game does (its scenes unload, then its modules go).
    void Quit() { game.reset(); }
    // The tests call Quit before this, so the record is read when the run is over.
    Engine::Json Saved(const std::string& record) const {
        return Engine::Json::parse(TempFolder::Read(data / "Saves" / (record + ".sav")));
    }

    bool Pressable(const std::string& path) {
        return Find(path).GetComponent<Engine::Button>()->GetInteractable();
    }

    Larkspindle::GameServiceOptions services;
    TempFolder data;
    // Declared after `data`, so it is destroyed first and the run ends while its folder still
    // exists.
    std::unique_ptr<Larkspindle::HeadlessGame> game;
};

/// The showcase with a test-ad network that never has a video.
class ShowcaseModulesWithoutAds : public ShowcaseModules {
  protected:
    // The option has to be in place before the base SetUp builds the game with it.
    void SetUp() override {
        services.ads = "nofill";
        ShowcaseModules::SetUp();
    }
};

}  // namespace

// Four taps add 400 coins and 100 are left after the purchase, so the ball costs 300. Only Buy is
// tapped, yet the saved SkinId changes too: buying also puts the ball on.
TEST_F(ShowcaseModules, BuyingWithCoinsInTheShopDebitsEquipsAndIsSaved) {
    for (int i = 0; i < 4; ++i) TapOnPage("Tools/AddCoins");  // 100 coins a tap
    TapOnPage("Modules/Store/Shop");
    ASSERT_TRUE(Window().IsShown());
    EXPECT_EQ(Window().SelectedItem()->InventoryId(), "default_skin");

    Tap(Cell("ball_lava"));
    EXPECT_EQ(Window().SelectedItem()->InventoryId(), "ball_lava");
    Tap("ShopWindow/Canvas/Panel/Buy");
    Tap("ShopWindow/Canvas/Back");
    EXPECT_FALSE(Window().IsShown());

    Quit();
    EXPECT_EQ(Saved("UserData")["SkinId"], "ball_lava");
    const Engine::Json items = Saved("UserInventory")["_inventoryItems"];
    EXPECT_EQ(items["coins"], 100);
    EXPECT_EQ(items["ball_lava"], 1);
    EXPECT_EQ(items["default_skin"], 1);
}

// Three taps give just the 300 coins the ball costs. The Game scene is loaded in the same run,
// without Quit, so the purchase has to reach it without a restart.
TEST_F(ShowcaseModules, TheGameThenThrowsTheBoughtBall) {
    for (int i = 0; i < 3; ++i) TapOnPage("Tools/AddCoins");
    TapOnPage("Modules/Store/Shop");
    Tap(Cell("ball_lava"));
    Tap("ShopWindow/Canvas/Panel/Buy");
    Tap("ShopWindow/Canvas/Back");

    game->LoadScene("Game");
    game->RunFrames(5);
    auto* ball = Scene().FindObjectOfType<Bowling::BallSkin>();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->Worn(), "ball_lava");
    const auto* look = ball->ShownLook();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->IsActiveInHierarchy());
    EXPECT_NE(look, ball->look.Get()) << "the skin's look replaces the ball's own";
}

TEST_F(ShowcaseModules, TheRewardButtonsWakeUpOnceAVideoIsReady) {
    TapOnPage("Modules/Store/Shop");
    Tap(Cell("ball_comet"), 0.5f, 0.8f);
    ASSERT_EQ(Window().SelectedItem()->InventoryId(), "ball_comet");
    // The video takes a number of frames to get ready, so this waits for the first button. The
    // second gets no wait of its own and must be awake by then.
    EXPECT_TRUE(RunUntil([&] { return Pressable("ShopWindow/Canvas/Panel/Buy"); }));
    EXPECT_TRUE(Pressable("ShopWindow/Canvas/Panel/Random"));
}

TEST_F(ShowcaseModulesWithoutAds, WithoutAVideoTheRewardButtonsStayOffAndNothingUnlocks) {
    TapOnPage("Modules/Store/Shop");
    Tap(Cell("ball_comet"), 0.5f, 0.8f);
    ASSERT_EQ(Window().SelectedItem()->InventoryId(), "ball_comet");
    // There is no event to wait for when nothing is meant to happen, so a fixed number of frames
    // passes before the buttons are checked.
    game->RunFrames(240);
    EXPECT_FALSE(Pressable("ShopWindow/Canvas/Panel/Buy"));
    EXPECT_FALSE(Pressable("ShopWindow/Canvas/Panel/Random"));
    // Taps both buttons while they are off; selection, inventory and worn skin must all stay as
    // they were.
    Tap("ShopWindow/Canvas/Panel/Random");
    Tap("ShopWindow/Canvas/Panel/Buy");
    game->RunFrames(30);
    EXPECT_EQ(Window().SelectedItem()->InventoryId(), "ball_comet");
    Quit();
    EXPECT_FALSE(Saved("UserInventory")["_inventoryItems"].contains("ball_comet"));
    EXPECT_EQ(Saved("UserData")["SkinId"], "default_skin");
}

TEST_F(ShowcaseModules, AGoodRatingAtTheThresholdIsRecordedAndNeverAskedAgain) {
    Engine::GameObject& popup = Find("RateUsPopup");
    TapOnPage("Rate Us/Ask");
    EXPECT_FALSE(popup.IsActiveSelf()) << "level 0 is below the threshold of 5";

    // Taps close to the slider's right end. The exact level does not matter as long as it reaches
    // the threshold of 5, which the next check makes sure of.
    TapOnPage("Rate Us/Level Slider", 0.98f);
    EXPECT_GE(Find(std::string(Page) + "/Rate Us/Level Slider")
                  .GetComponent<Engine::Slider>()
                  ->GetValue(),
              5.0f);
    TapOnPage("Rate Us/Ask");
    ASSERT_TRUE(popup.IsActiveSelf());
    Tap("RateUsPopup/Card/Stars/Star 3");
    Tap("RateUsPopup/Card/Rate");
    EXPECT_FALSE(popup.IsActiveSelf());

    // The slider still stands above the threshold, so only the recorded rating can keep the popup
    // closed.
    TapOnPage("Rate Us/Ask");
    EXPECT_FALSE(popup.IsActiveSelf());
    Quit();
    EXPECT_EQ(Saved("RateUsData")["wasRated"], true);
}

TEST_F(ShowcaseModules, TheBannerPlaysASampleVideoRotatesAndReportsImpressionsAndClicks) {
    auto& view = *Find(std::string(Page) + "/Cross-Promotion/Promo Holder/Banner")
                      .GetComponent<TorvaneCommon::CrossPromo::CrossPromoView>();
    ASSERT_TRUE(RunUntil([&] { return view._container->IsActiveSelf(); })) << "the video got ready";
    const std::string first = view.CurrentBanner()->PackageName;
    EXPECT_NE(first, "com.quellbrook.larkspindle") << "the app itself is never promoted";
    EXPECT_EQ(EventCount("cross_promo_impression"), 1);

    // The new banner and its impression are checked before the wait for its video, so both must be
    // there within the frames of the tap.
    TapOnPage("Cross-Promotion/Promo Holder/Banner/Container/Next");
    EXPECT_NE(view.CurrentBanner()->PackageName, first);
    EXPECT_EQ(EventCount("cross_promo_impression"), 2);
    ASSERT_TRUE(RunUntil([&] { return view._container->IsActiveSelf(); }));

    TapOnPage("Cross-Promotion/Promo Holder/Banner/Container", 0.5f, 0.6f);
    // The click must be the newest event, and must name the banner showing now, not the one the
    // test started with.
    const auto events = Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["name"], "cross_promo_click");
    EXPECT_EQ(events.back()["parameters"]["promo_type"], "square");
    EXPECT_EQ(events.back()["parameters"]["placement"], "showcase");
    EXPECT_EQ(events.back()["parameters"]["recipient_app"], view.CurrentBanner()->PackageName);
}

TEST_F(ShowcaseModules, TheBannersCallToActionReportsTheClickAndOpensTheStoreAddress) {
    auto& view = *Find(std::string(Page) + "/Cross-Promotion/Promo Holder/Banner")
                      .GetComponent<TorvaneCommon::CrossPromo::CrossPromoView>();
    ASSERT_TRUE(RunUntil([&] { return view._container->IsActiveSelf(); })) << "the video got ready";
    // A copy, because Quit destroys the view and the store address is still needed after it.
    const TorvaneCommon::CrossPromo::CrossPromoBanner banner = *view.CurrentBanner();
    EXPECT_EQ(EventCount("cross_promo_click"), 0);
    TapOnPage("Cross-Promotion/Promo Holder/Banner/Container/Play");
    EXPECT_EQ(EventCount("cross_promo_click"), 1);
    EXPECT_EQ(Events().back()["parameters"]["recipient_app"], banner.PackageName);
    Quit();
    // A headless run writes the address to the log instead of opening it, so the log is where the
    // test finds it.
    EXPECT_THAT(TempFolder::Read(data / "larkspindle.log"),
                testing::HasSubstr("Open address (headless, not opened): " + banner.StoreUrl));
}

TEST_F(ShowcaseModules, TheBackActionClosesTheShopAndTheRatingPopupBeforeItLeaves) {
    // Goes through the input system's back action, not a particular key, then runs 30 frames so
    // that whatever closes has time to do so.
    const auto back = [this] {
        game->GetRuntime().GetModule<Engine::InputSystem>().PressBack();
        game->RunFrames(30);
    };
    TapOnPage("Modules/Store/Shop");
    ASSERT_TRUE(Window().IsShown());
    back();
    EXPECT_FALSE(Window().IsShown());
    ASSERT_EQ(Scene().GetName(), "Showcase");

    // The popup opens only from level 5 on, so the slider is raised before asking.
    TapOnPage("Rate Us/Level Slider", 0.98f);
    TapOnPage("Rate Us/Ask");
    Engine::GameObject& popup = Find("RateUsPopup");
    ASSERT_TRUE(popup.IsActiveSelf());
    back();
    EXPECT_FALSE(popup.IsActiveSelf());
    ASSERT_EQ(Scene().GetName(), "Showcase");

    back();
    EXPECT_EQ(Scene().GetName(), "Game") << "with nothing open it leaves";
}
