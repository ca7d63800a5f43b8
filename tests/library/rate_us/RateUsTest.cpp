/*
 * Tests the rating prompt from the threshold check to the stored answer and the opened store page.
 * The fixture builds the popup in code, binds the module over a real save container, and swaps the
 * browser for a script that writes its arguments to a file. A test sets the provider's value,
 * calls Install, asks the service to show the window, then presses buttons through their onClick
 * events. Results are read from the popup's active state, the RateUsData record and the script's
 * file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/ApplicationInfo.h"
#include "engine/threading/MainThreadQueue.h"
#include "library/rate_us/IRateConditionalProvider.h"
#include "library/rate_us/IosRateUs.h"
#include "library/rate_us/RateUsConfig.h"
#include "library/rate_us/RateUsData.h"
#include "library/rate_us/RateUsInstaller.h"
#include "library/rate_us/RateUsModel.h"
#include "library/rate_us/RateUsPopupView.h"
#include "library/rate_us/RateUsService.h"
#include "library/save/DataContainer.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/engine/support/FramePump.h"
#include "tests/engine/support/PrintedCaseName.h"
#include "tests/engine/support/TempFolder.h"

using namespace TorvaneCommon::RateUs;
using EngineTests::TempFolder;
using TorvaneCommon::SaveSystem::DataContainer;

namespace {

// Compared character for character with what the opener script recorded, so the address has to
// reach the script as a single unchanged argument.
constexpr const char* StoreUrl = "https://play.google.com/store/apps/details?id=com.quellbrook.larkspindle";

// Starts at 0, below the threshold of 5, so a test that wants the prompt must raise it. The
// container is bound to this very instance, and a test may change the value after Install too.
struct LevelProvider : IRateConditionalProvider {
    int value = 0;
    std::int32_t GetConditionalValue() const override { return value; }
};

/// A scene holding a popup built in code, bound the way a host binds the module: the save
/// container, the config (threshold `Value` 5), a conditional provider, then RateUsInstaller.
class RateUsTest : public ::testing::Test {
  protected:
    RateUsTest() {
        runtime.GetLog().OpenFile(data.Path());
        auto& queue = runtime.AddModule(std::make_unique<Engine::MainThreadQueue>());
        // The opener is a script that records its arguments, as a browser would receive them.
        TempFolder::Write(data / "opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" +
                                                 (data / "opened.txt").string() + "\"\n");
        // The script is started as a program, so its owner needs the right to execute it.
        std::filesystem::permissions(data / "opener.sh", std::filesystem::perms::owner_all);
        Engine::ApplicationSettings settings;
        settings.dataFolder = data.Path();
        Desktop::DesktopPlatform platform({.openCommand = (data / "opener.sh").string()});
        runtime.AddModule(
            std::make_unique<Engine::ApplicationInfo>(settings, runtime.GetLog(), queue, platform));
        BuildPopup();
        config->Value = 5;
        config->RateUrl = StoreUrl;
    }

    // Called once by a test, before Service or WasRated, since both depend on what is bound or
    // registered here. FinishInstall comes last, after every binding of the chosen flow.
    void Install(bool ios = false) {
        container.Bind<DataContainer>().FromInstance(saves);
        container.Bind<RateUsConfig>().FromInstance(config);
        container.Bind<IRateConditionalProvider>().FromInstance(provider);
        if (ios) {
            // The iOS flow replaces the popup's: the same module with the other IRateUs.
            container.Bind<RateUsModel>().AsSingle();
            container.Bind<RateUsService>().AsSingle();
            container.BindInterfacesTo<IosRateUs, IRateUs>().AsSingle();
            // RateUsInstaller does not run in this branch, so the record that WasRated reads must
            // be registered by hand.
            saves->RegisterSaveable<RateUsData>();
        } else {
            container.Install<RateUsInstaller>();
        }
        container.FinishInstall();
    }

    RateUsService& Service() { return container.Resolve<RateUsService>(); }
    bool WasRated() const { return saves->GetData<RateUsData>().WasRated(); }
    bool PopupShown() const { return popup->GetGameObject().IsActiveSelf(); }
    /// Whether the opener received the store address (waits a moment for it when asked to).
    bool StoreOpened(bool wait = false) const {
        // The script appends one line per argument, so equality holds for exactly one opening with
        // one argument; a second opening would add a line and fail the comparison.
        const auto opened = [this] { return TempFolder::Read(data / "opened.txt") == std::string(StoreUrl) + "\n"; };
        // The opener is a process of its own and may write its file after the call that started it
        // has returned, hence the polling for up to ten seconds. Without `wait` the file is read
        // just once.
        return wait ? EngineTests::WaitUntil(opened, std::chrono::seconds(10)) : opened();
    }
    std::vector<std::string> Stars() const {
        std::vector<std::string> names;
        for (const auto& image : popup->starsImage) names.push_back(image->spriteName);
        return names;
    }
    // The index counts from 0 while the rate counts from 1: TapStar(2) presses the third star and
    // gives a rate of 3.
    void TapStar(int index) { popup->starsButton[index]->onClick.Invoke(); }
    void PressRate() { popup->rateButton->onClick.Invoke(); }

    // The order of these members matters, as they are destroyed in reverse: the container goes
    // before the provider it is bound to, the save container before the log it writes to, and the
    // folder last.
    TempFolder data;
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.CreateScene("Host");
    std::shared_ptr<DataContainer> saves = std::make_shared<DataContainer>(data.Path(), runtime.GetLog());
    std::shared_ptr<RateUsConfig> config = std::make_shared<RateUsConfig>();
    LevelProvider provider;
    Engine::DiContainer container{runtime, &scene};
    RateUsPopupView* popup = nullptr;

  private:
    // Fills the view's fields by hand. Position i in starsButton and in starsImage belongs to the
    // same star object, which the sprite checks after a tap rely on.
    void BuildPopup() {
        Engine::GameObject& root = scene.CreateGameObject("RateUsPopup");
        // Hidden from the start, so PopupShown turns true only once something activates the root.
        root.SetActive(false);
        popup = &root.AddComponent<RateUsPopupView>();
        popup->fullStarSprite = "star_full";
        popup->unfullStarSprite = "star_empty";
        for (int i = 0; i < 5; ++i) {
            Engine::GameObject& star = scene.CreateGameObject("Star" + std::to_string(i), &root.GetTransform());
            popup->starsButton.emplace_back(&star.AddComponent<Engine::Button>());
            popup->starsImage.emplace_back(&star.AddComponent<Engine::Image>());
        }
        popup->rateButton = &scene.CreateGameObject("Rate", &root.GetTransform()).AddComponent<Engine::Button>();
        popup->laterButton = &scene.CreateGameObject("Later", &root.GetTransform()).AddComponent<Engine::Button>();
    }
};

struct ThresholdCase {
    // The prompt is expected when `value` is at least 5 and `rated` is false.
    int value;
    bool rated;
    bool shown;
};

// GoogleTest picks this overload to print a parameter: {9, true, false} reads "value 9 rated". The
// expected outcome is left out.
void PrintTo(const ThresholdCase& c, std::ostream* out) {
    *out << "value " << c.value << (c.rated ? " rated" : "");
}

class ThresholdTest : public RateUsTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, ThePromptNeedsTheValueAtTheThresholdAndNoRatingYet) {
    provider.value = GetParam().value;
    Install();
    // Install registers the record, so it can be marked only after that.
    if (GetParam().rated) saves->GetData<RateUsData>().MarkRated();
    Service().ShowRateWindow();
    EXPECT_EQ(PopupShown(), GetParam().shown);
}

// The values are the threshold itself, one below it, one above it, and the same high value with a
// rating already recorded, which must win over the value.
INSTANTIATE_TEST_SUITE_P(Values, ThresholdTest,
                         ::testing::Values(ThresholdCase{5, false, true},
                                           ThresholdCase{4, false, false},
                                           ThresholdCase{9, false, true},
                                           ThresholdCase{9, true, false}),
                         EngineTests::PrintedCaseName<ThresholdCase>);

TEST_F(RateUsTest, ThreeStarsCloseWithoutRecordingAndTheNextCallAsksAgain) {
    provider.value = 5;
    Install();
    Service().ShowRateWindow();
    ASSERT_TRUE(PopupShown());
    EXPECT_THAT(Stars(), ::testing::Each(std::string("star_empty")));

    TapStar(2);
    EXPECT_EQ(popup->CurrentRate(), 3);
    EXPECT_THAT(Stars(), ::testing::ElementsAre("star_full", "star_full", "star_full", "star_empty",
                                                "star_empty"));
    PressRate();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(WasRated());
    EXPECT_FALSE(StoreOpened());

    // Nothing was recorded and the provider still returns 5, so both conditions for the prompt
    // hold again.
    Service().ShowRateWindow();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->CurrentRate(), 3) << "the choice stays while the view exists";
}

TEST_F(RateUsTest, FourStarsRecordTheRatingOpenTheStoreAndNeverAskAgain) {
    provider.value = 5;
    Install();
    Service().ShowRateWindow();
    TapStar(3);
    PressRate();
    EXPECT_TRUE(WasRated());
    EXPECT_TRUE(StoreOpened(/*wait=*/true));
    EXPECT_FALSE(PopupShown());

    // Far above the threshold of 5, so only the recorded rating can keep the popup hidden.
    provider.value = 50;
    Service().ShowRateWindow();
    EXPECT_FALSE(PopupShown());

    saves->Save();
    EXPECT_EQ(TempFolder::Read(data / "Saves" / "RateUsData.sav"),
              "{\n  \"$type\": \"TorvaneCommon.RateUs.RateUsData, TorvaneCommon\",\n"
              "  \"wasRated\": true\n}");
}

TEST_F(RateUsTest, RateWithoutAStarAndLaterOnlyClose) {
    provider.value = 5;
    Install();
    Service().ShowRateWindow();
    PressRate();
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(popup->CurrentRate(), 0);

    // The first press closed the popup, so it has to be shown again before the other button can be
    // tried.
    Service().ShowRateWindow();
    popup->laterButton->onClick.Invoke();
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(WasRated());
    EXPECT_FALSE(StoreOpened());
}

TEST_F(RateUsTest, TheIosFlowMarksTheAppRatedAtOnceWithoutThePopup) {
    provider.value = 5;
    Install(/*ios=*/true);
    Service().ShowRateWindow();
    EXPECT_TRUE(WasRated());
    EXPECT_FALSE(PopupShown());
}

TEST_F(RateUsTest, AFreshRecordIsNotRatedAndASecondInstallKeepsTheRecord) {
    provider.value = 5;
    Install();
    // No Save has been called: registering the record during the install already wrote it.
    EXPECT_EQ(TempFolder::Read(data / "Saves" / "RateUsData.sav"),
              "{\n  \"$type\": \"TorvaneCommon.RateUs.RateUsData, TorvaneCommon\",\n"
              "  \"wasRated\": false\n}");
    // This test calls no Save after the mark, while the file read above says false. A second
    // install that loaded the record afresh or reset it would lose the rating.
    saves->GetData<RateUsData>().MarkRated();

    // The host scene loaded again: a new scene container over the same save container.
    Engine::DiContainer again{runtime, &scene};
    again.Bind<DataContainer>().FromInstance(saves);
    again.Bind<RateUsConfig>().FromInstance(config);
    again.Bind<IRateConditionalProvider>().FromInstance(provider);
    again.Install<RateUsInstaller>();
    again.FinishInstall();
    EXPECT_TRUE(WasRated());
}

}  // namespace
