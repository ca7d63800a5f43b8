/*
 * Checks how the integration settings turn into running ad and analytics SDKs. One case feeds
 * switch combinations straight into the ad unit list. The other writes settings and templates to a
 * temporary assets folder, runs the after-scene-load hook once and inspects what it left behind.
 * Probe components placed in two templates record the state of the SDKs at the moment they wake,
 * which shows whether each object was made before or after the start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Json.h"
#include "integration/ads/IntegrationSettings.h"
#include "integration/ads/startup/AdsIntegrationWrapper.h"
#include "integration/ads/startup/OnGameLoad.h"
#include "sdk/ads/IronSourceEvents.h"
#include "sdk/ads/TestAdNetwork.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "tests/engine/support/TempFolder.h"
#include "tests/integration/ads/IntegrationAssets.h"

using Integration::Ads::AdsIntegrationWrapper;
using Integration::Ads::IntegrationSettings;
using Integration::Ads::RewardedType;
using Units = std::vector<std::string>;

namespace {

/// Notes, when it wakes, whether the SDKs were started yet.
class StartUpProbe : public Engine::Component {
  public:
    // The three modules are looked up as soon as the object wakes, so they have to be in the
    // runtime before a template with this component is instantiated. The flags keep that moment's
    // answer and do not follow later changes.
    void Awake() override {
        auto& runtime = GetRuntime();
        mediationStarted = runtime.GetModule<Sdk::TestAdNetwork>().IsInitialized();
        attributionStarted = runtime.GetModule<Sdk::AppsFlyerSdk>().IsInitialized();
        metricaStarted = runtime.GetModule<Sdk::AppMetricaSdk>().IsActivated();
    }
    bool mediationStarted = false;
    bool attributionStarted = false;
    bool metricaStarted = false;
};

// Reads just the oldest record of a log with one JSON object per line. The start-up case uses it
// for the activation, which is expected to come before other events.
Engine::Json FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return Engine::Json::parse(line);
}

}  // namespace

// The units have a fixed order: rewarded video, banner, interstitial. The interstitial unit is
// wanted by its own switch or by rewards shown as interstitials, and appears once even when both
// ask for it.
TEST(OnGameLoad, TheMediationSdkGetsTheAdUnitsTheSwitchesAskFor) {
    struct Case {
        RewardedType rewardedType;
        bool banners;
        bool interstitials;
        Units units;
    };
    const Case cases[] = {
        {RewardedType::Rewarded, false, true, {"rewardedvideo", "interstitial"}},
        {RewardedType::Rewarded, true, true, {"rewardedvideo", "banner", "interstitial"}},
        {RewardedType::Rewarded, false, false, {"rewardedvideo"}},
        {RewardedType::Interstitial, false, false, {"interstitial"}},
        {RewardedType::Interstitial, true, false, {"banner", "interstitial"}},
        {RewardedType::Interstitial, false, true, {"interstitial"}},
        {RewardedType::None, false, true, {"interstitial"}},
        {RewardedType::None, true, false, {"banner"}},
        {RewardedType::None, false, false, {}},
    };
    for (const Case& c : cases) {
        IntegrationSettings settings;
        settings.rewardedType = c.rewardedType;
        settings.bannersEnabled = c.banners;
        settings.interstitialEnabled = c.interstitials;
        // Whole lists are compared, so a wrong order or a repeated unit fails as surely as a
        // missing one.
        EXPECT_EQ(AdsIntegrationWrapper::AdUnits(settings), c.units)
            << static_cast<int>(c.rewardedType) << " banners " << c.banners << " interstitials "
            << c.interstitials;
        EXPECT_EQ(settings.AnyInterstitialEnabled(),
                  c.interstitials || c.rewardedType == RewardedType::Interstitial);
    }
}

TEST(OnGameLoad, MakesTheLastingObjectsAndStartsTheSdksInTheirOrder) {
    EngineTests::TempFolder data;
    Engine::Runtime runtime;
    AdTests::IntegrationAssets assets(runtime);
    // The type name has to be known to the registry before the hook builds the templates that
    // mention it.
    assets.resources->GetTypeRegistry().RegisterComponent<StartUpProbe>("StartUpProbe");
    assets.Write("Integration/Early",
                 R"({"template": {"name": "Early", "components": [{"type": "StartUpProbe"}]}})");
    assets.Write(
        "Integration/IntegrationObject",
        R"({"template": {"name": "IntegrationObject", "components": [{"type": "StartUpProbe"}]}})");
    auto text = EngineTests::TempFolder::Read(assets.folder / "IntegrationSettings.json");
    // The last closing brace in the text is that of the outer object, so the new members land at
    // its end, after the nested settings. The inserted text starts with a comma and brings no
    // brace of its own, which keeps the JSON valid.
    text.insert(text.rfind('}'), R"(, "templatesToInstantiate": [null, "Integration/Early"],
        "integrationObjectTemplate": "Integration/IntegrationObject")");
    assets.Write("IntegrationSettings", text);
    auto settings = std::make_shared<Sdk::TestAdNetworkSettings>();
    // The SDK modules go in before the hook runs, because the hook starts them and the probes ask
    // for them.
    auto& network = runtime.AddModule(
        std::make_unique<Sdk::TestAdNetwork>(runtime, settings, Sdk::TestAdMode::Fill, true));
    auto& appsFlyer = runtime.AddModule(std::make_unique<Sdk::AppsFlyerSdk>(data.Path()));
    auto& appMetrica = runtime.AddModule(std::make_unique<Sdk::AppMetricaSdk>(data.Path()));
    Engine::Scene& first = runtime.CreateScene("Splash");

    Integration::Ads::OnGameLoad::OnAfterSceneLoadRuntimeMethod(runtime);

    Engine::Scene& lasting = runtime.GetPersistentScene();
    EXPECT_NE(lasting.FindObjectOfType<Sdk::IronSourceEvents>(), nullptr);
    // The null entry stands before this one in the list, so finding the object also proves that
    // the loop went on after it.
    Engine::GameObject* early = lasting.Find("Early");
    ASSERT_NE(early, nullptr) << "named like its template; the empty entry was skipped";
    EXPECT_FALSE(early->GetComponent<StartUpProbe>()->mediationStarted) << "made before the SDKs";
    // Unlike the listed templates, the integration object carries the clone suffix, so it must be
    // looked up by the longer name.
    Engine::GameObject* integration = lasting.Find("IntegrationObject(Clone)");
    ASSERT_NE(integration, nullptr);
    const StartUpProbe& late = *integration->GetComponent<StartUpProbe>();
    EXPECT_TRUE(late.mediationStarted && late.attributionStarted && late.metricaStarted)
        << "made after all three";
    // Removing the scene that was there when the hook ran shows that the objects belong to the
    // persistent scene instead.
    runtime.UnloadScene(first);
    EXPECT_NE(lasting.Find("Early"), nullptr) << "kept across scene loads";

    EXPECT_EQ(network.GetAppKey(), "e26c1fa0") << "the Android key of the settings";
    EXPECT_EQ(network.GetAdUnits(), (Units{"rewardedvideo", "banner", "interstitial"}));
    const Engine::Json activation = FirstLine(appsFlyer.GetLogPath());
    // The logs show a key as asterisks followed by its last four characters. Hyphens are masked
    // too, as the second key shows.
    EXPECT_EQ(activation["parameters"]["dev_key"], "******************8sYd");
    EXPECT_EQ(activation["parameters"]["callback_object"], "AppsFlyerTrackerCallbacks");
    EXPECT_EQ(FirstLine(appMetrica.GetLogPath())["parameters"]["api_key"],
              "********************************7b34");
}
