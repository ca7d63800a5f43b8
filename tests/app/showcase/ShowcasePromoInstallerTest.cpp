#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/showcase/RegisterModulesShowcaseTypes.h"
#include "app/showcase/ShowcasePromoInstaller.h"
#include "engine/core/Runtime.h"
#include "engine/di/DiContainer.h"
#include "engine/di/DiError.h"
#include "engine/resources/Resources.h"
#include "sdk/crosspromo/PublisherServerStandIn.h"
#include "tests/engine/resources/AssetFolder.h"

namespace {

/// The installer over an assets folder of the test's own, whose promotion settings name
/// `sampleFolder`.
struct PromoAssets {
    explicit PromoAssets(const std::string& sampleFolder) {
        folder.Write("Settings/ShowcasePromo",
                     R"({"type": "ShowcasePromoSettings", "sampleFolder": ")" + sampleFolder +
                         R"(", "country": "Germany", "countryCode": "DE"})");
        auto& resources =
            runtime.AddModule(std::make_unique<Engine::Resources>(runtime, folder.Root()));
        Larkspindle::Showcase::RegisterModulesShowcaseTypes(resources.GetTypeRegistry());
    }
    // The order matters: the container is built on the runtime, and destruction runs backwards, so
    // the folder outlasts both.
    TestSupport::AssetFolder folder;
    Engine::Runtime runtime;
    Engine::DiContainer container{runtime, nullptr};
};

}  // namespace

TEST(ShowcasePromoInstaller, ASampleFolderOutsideTheAssetsIsRefusedByName) {
    // The second path starts inside the assets, but its two steps up first undo "CrossPromo" and
    // then leave the root.
    for (const std::string outside : {"../outside-promo", "CrossPromo/../../etc", "/etc", ""}) {
        SCOPED_TRACE(outside);
        PromoAssets assets(outside);
        Larkspindle::Showcase::ShowcasePromoInstaller installer;
        try {
            installer.InstallBindings(assets.container);
            // Records the failure without leaving the test, so the remaining folders are still
            // tried.
            ADD_FAILURE() << "installed over a folder outside the assets";
        } catch (const Engine::DiError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Settings/ShowcasePromo"), std::string::npos) << message;
            EXPECT_NE(message.find("'" + outside + "' is not a folder inside the assets"),
                      std::string::npos)
                << message;
        }
        EXPECT_FALSE(assets.container.HasBinding<Sdk::PublisherServerStandIn>())
            << "no server was started";
    }
}
