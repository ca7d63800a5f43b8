/*
 * Runs the banner view in a real scene, from the configuration request through the video download
 * to the texture, and checks impressions, clicks, visibility and error handling. SetUpBanners
 * fills the server, BuildScene wires and wakes the view, and the tests then run frames until a
 * condition holds. Analytics calls land in a recorder, so their order and parameters can be
 * compared. The server's answers or a cut network must be arranged before BuildScene, because the
 * view starts its work from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/di/DiContainer.h"
#include "engine/video/VideoPlayer.h"
#include "library/analytics/IAnalytics.h"
#include "library/cross_promo/CrossPromoController.h"
#include "library/cross_promo/CrossPromoInstaller.h"
#include "library/cross_promo/CrossPromoView.h"
#include "tests/engine/support/HostileVideos.h"
#include "tests/library/cross_promo/CrossPromoFixture.h"

using namespace CrossPromoTests;
using ::testing::HasSubstr;
using TorvaneCommon::Analytics::IAnalytics;

namespace {

const std::string SampleVideo =
    std::string(LARKSPINDLE_ASSETS_DIR) + "/CrossPromo/Sample/banners/skyhop.webm";

struct RecordedEvent {
    std::string name;
    IAnalytics::Parameters parameters;
};

// Keeps the tracked events in call order, so the tests can take the impression at index 0 and the
// click at index 1.
struct RecordingAnalytics : IAnalytics {
    std::vector<RecordedEvent> events;
    void Init() override {}
    void Track(const std::string& name, const Parameters& parameters) override {
        events.push_back({name, parameters});
    }
    void OnApplicationPause(bool) override {}
};

/// A host scene with one banner view, bound through CrossPromoInstaller with recording
/// analytics, served by the test's configuration server.
class CrossPromoViewTest : public ::testing::Test {
  protected:
    // Serves one playable video and one file of 8192 equal letters that is no video. Entries refer
    // to them through servers.Url, and other paths stay missing unless a test adds them.
    void SetUpBanners(const std::vector<std::string>& entries) {
        servers.SetFile("/banners/good.webm", TempFolder::Read(SampleVideo));
        servers.SetFile("/banners/broken.webm", std::string(8192, 'z'));
        servers.SetConfig(200, "OK", ConfigJson(entries));
    }
    void BuildScene() {
        Engine::GameObject& root = scene.CreateGameObject("CrossPromo");
        root.BeginConstruction();  // wakes once every field is set, as a template instance does
        root.AddComponent<Engine::VideoPlayer>();
        view = &root.AddComponent<CrossPromoView>();
        view->_placement = "showcase";
        // Only this child is switched on and off. The view sits on the root, which stays active
        // and can go on running while the banner is hidden.
        Engine::GameObject& container = scene.CreateGameObject("Container", &root.GetTransform());
        view->_container = &container;
        auto text = [&](const char* name) {
            return &scene.CreateGameObject(name, &container.GetTransform())
                        .AddComponent<Engine::Text>();
        };
        view->_headerCopy = text("Header");
        view->_footerCopy = text("Footer");
        view->_ctaButtonCopy = text("Cta");
        view->_videoOutput = &scene.CreateGameObject("Video", &container.GetTransform())
                                  .AddComponent<Engine::RawImage>();

        // The bindings reuse the objects of `promo`, so the view asks the local server, and a
        // changed configuration address reaches it through the shared settings.
        container_.Bind<TorvaneCommon::Geolocation::GeolocationManager>().FromInstance(
            promo.geolocation);
        container_.Bind<CrossPromoSettings>().FromInstance(promo.settings_);
        container_.BindInterfacesTo<RecordingAnalytics, IAnalytics>().FromInstance(analytics);
        container_.Install<CrossPromoInstaller>();
        container_.FinishInstall();
        // Injection has to come before FinishConstruction, which wakes the view; otherwise it
        // would wake without its dependencies.
        container_.Inject(*view);
        root.FinishConstruction();
    }
    // Reads the container's own flag, which the view switches, and not the state inherited from
    // its parents.
    bool Shown() const { return view->_container->IsActiveSelf(); }
    bool RunUntil(const std::function<bool()>& done) {
        return EngineTests::RunFramesUntil(promo.runtime, done);
    }

    // The order matters: `promo` takes its addresses from `servers`, and the scene and the
    // container are built from the runtime inside `promo`.
    PromoServers servers;
    PromoRuntime promo{servers};
    Engine::Scene& scene = promo.runtime.CreateScene("Host");
    Engine::DiContainer container_{promo.runtime, &scene};
    RecordingAnalytics analytics;
    CrossPromoView* view = nullptr;
};

}  // namespace

TEST_F(CrossPromoViewTest, ABannerCountsItsImpressionThenShowsOnceItsVideoPlays) {
    SetUpBanners({EntryJson("com.quellbrook.skyhop", 1, {{"default", "SKYHOP"}},
                            servers.Url("/banners/good.webm"))});
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return !analytics.events.empty(); }));
    // A reference into the event list, valid here because no frame runs and no event is added
    // until its last use.
    const RecordedEvent& impression = analytics.events.front();
    EXPECT_EQ(impression.name, "cross_promo_impression");
    const IAnalytics::Parameters expected = {
        {"promo_type", std::string("square")},
        {"recipient_app", std::string("com.quellbrook.skyhop")},
        {"placement", std::string("showcase")}};
    EXPECT_EQ(impression.parameters, expected);
    EXPECT_EQ(view->_headerCopy->GetText(), "SKYHOP");
    EXPECT_EQ(view->_ctaButtonCopy->GetText(), "PLAY");

    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    // One changed image could be a single still frame, so the test waits for at least four further
    // versions: starting from 5, it passes at 9.
    const std::uint64_t before = view->Texture()->GetImage()->version;
    ASSERT_TRUE(RunUntil([&] { return view->Texture()->GetImage()->version > before + 3; }))
        << "the video plays into the view's texture";
    EXPECT_EQ(view->Texture()->Width(), 512);
    EXPECT_EQ(view->Texture()->DepthBits(), 16);
    EXPECT_EQ(view->_videoOutput->texture, view->Texture());
}

TEST_F(CrossPromoViewTest, AClickIsCountedAndOpensTheStorePageAndNextRotates) {
    // Two entries of equal weight are the fewest with which moving on to another banner can be
    // seen.
    SetUpBanners({EntryJson("com.a", 1, {{"default", "A"}}, servers.Url("/banners/good.webm")),
                  EntryJson("com.b", 1, {{"default", "B"}}, servers.Url("/banners/good.webm"))});
    BuildScene();
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
    // Copied, because the current banner changes once ShowNextBanner runs.
    const std::string first = view->CurrentBanner()->PackageName;

    view->OnBannerClicked();
    // Exactly two events: the impression from showing the banner and the click just made. The
    // second parameter names the advertised package.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[1].name, "cross_promo_click");
    EXPECT_EQ(std::get<std::string>(analytics.events[1].parameters[1].second), first);
    // One frame gives work queued for the main thread its turn before the log is read.
    promo.RunFrames(1);
    // Headless, the opener only logs the address it would open.
    promo.runtime.GetLog().Flush();
    EXPECT_THAT(promo.LogText(),
                HasSubstr("(headless, not opened): https://play.example/" + first));

    view->ShowNextBanner();
    EXPECT_NE(view->CurrentBanner()->PackageName, first);
    // Checked before another frame runs, so the view has to hide within the ShowNextBanner call
    // itself.
    EXPECT_FALSE(Shown()) << "hidden until the next video is ready";
    ASSERT_TRUE(RunUntil([&] { return Shown(); }));
}

// A hostile or damaged video stops its banner with a log line, also one that fails only once
// it plays (cut short); the host plays on.
struct FailingVideo {
    // The logged text separates the causes: a file that does not open, a frame size over the
    // limit, a stream that ends early and a failed download.
    const char* name;
    const char* path;  // served from the sample by `make`; any other path is missing
    std::string (*make)(const std::string& sample);
    const char* logged;
};

void PrintTo(const FailingVideo& c, std::ostream* out) {
    *out << c.name;
}

// The scene fixture is a plain Test, so the parameter comes in through WithParamInterface instead
// of TestWithParam.
class FailingVideoTest : public CrossPromoViewTest,
                         public ::testing::WithParamInterface<FailingVideo> {};

TEST_P(FailingVideoTest, IsLoggedAndItsBannerHides) {
    const FailingVideo& c = GetParam();
    SetUpBanners({EntryJson("com.hostile", 1, {{"default", "Hostile"}}, servers.Url(c.path))});
    // The result of `make` is always stored under the hostile path. The cases that request another
    // path return an empty string here, which is never fetched.
    servers.SetFile("/banners/hostile.webm", c.make(TempFolder::Read(SampleVideo)));
    BuildScene();
    ASSERT_TRUE(RunUntil(
        [&] { return promo.LogText().find("CrossPromo banner error: ") != std::string::npos; }));
    EXPECT_THAT(promo.LogText(), HasSubstr(c.logged));
    // Further frames after the error show that the banner stays hidden and playback does not
    // resume, also for the truncated video, which fails only while playing.
    promo.RunFrames(10);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(view->GetComponent<Engine::VideoPlayer>()->IsPlaying());
}

// The broken path is already served by SetUpBanners, while the path of the last case is set
// nowhere, so the server answers 404 for it.
INSTANTIATE_TEST_SUITE_P(
    Videos, FailingVideoTest,
    ::testing::Values(
        FailingVideo{"NotAVideo", "/banners/broken.webm",
                     [](const std::string&) { return std::string(); }, "cannot open the video"},
        FailingVideo{"HugeFrameSize", "/banners/hostile.webm",
                     &EngineTests::HostileVideos::HugeWidth, "is over the 4096x4096 allowed"},
        FailingVideo{"Truncated", "/banners/hostile.webm", &EngineTests::HostileVideos::Truncated,
                     "the video is truncated"},
        FailingVideo{"Missing", "/banners/gone.webm",
                     [](const std::string&) { return std::string(); }, "HTTP 404 Not Found"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(CrossPromoViewTest, NoNetworkAndNoCacheHideTheView) {
    promo.CutNetwork();
    BuildScene();
    // Without this call the hidden state could simply be the starting state; now the failed load
    // itself has to hide the container.
    view->Show();  // as if a banner had been there
    ASSERT_TRUE(RunUntil([&] { return !Shown(); }));
    EXPECT_TRUE(analytics.events.empty());
}
