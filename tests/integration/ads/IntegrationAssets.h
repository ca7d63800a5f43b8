#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameServices.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "tests/engine/support/TempFolder.h"

namespace AdTests {

/// An assets folder of the test's own holding the integration settings (with the given
/// switches) and the SDK's event receiver template, and the Resources module over it with
/// every type of the game registered.
struct IntegrationAssets {
    explicit IntegrationAssets(Engine::Runtime& runtime, bool bannersEnabled = true,
                               bool interstitialEnabled = true,
                               const std::string& rewardedType = "Rewarded") {
        Write(
            "Integration/IronSourceEvents",
            R"({"template": {"name": "IronSourceEvents", "components": [{"type": "IronSourceEvents"}]}})");
        Write("IntegrationSettings", R"({"type": "IntegrationSettings",
            "ironSourceIOSAppKey": "a1f4e07b", "ironSourceAndroidAppKey": "e26c1fa0",
            "bannersEnabled": )" + std::string(bannersEnabled ? "true" : "false") +
                                                  R"(, "interstitialEnabled": )" +
                                                  (interstitialEnabled ? "true" : "false") +
                                                  R"(, "rewardedType": ")" + rewardedType + R"(",
            "appMetricaApiKey": "4b1e9c2d-7f3a-4e8b-9d60-2c5f1a8e7b34",
            "eventReceiverTemplate": "Integration/IronSourceEvents",
            "appsFlyerSettings": {"appsFlyerDevKey": "qT7vNc2XkP9mLw4RbZ8sYd"}})");
        resources = &runtime.AddModule(std::make_unique<Engine::Resources>(runtime, folder.Path()));
        Larkspindle::RegisterAllTypes(resources->GetTypeRegistry());
    }

    /// Writes `text` as the designer file of resource path `path`.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = folder.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        EngineTests::TempFolder::Write(file, text);
    }

    EngineTests::TempFolder folder;
    Engine::Resources* resources = nullptr;
};

}  // namespace AdTests
