#pragma once
#include <memory>

#include "engine/di/Installer.h"
#include "engine/resources/Asset.h"
#include "library/rate_us/RateUsConfig.h"

namespace TorvaneCommon::RateUs {

/// A designer asset that installs its `RateUsConfig`.
class RateSettingsInstaller : public Engine::Asset, public Engine::Installer {
  public:
    std::shared_ptr<RateUsConfig> rateUsConfig;

    static void DescribeFields(auto& fields) {
        fields.Field("rateUsConfig", &RateSettingsInstaller::rateUsConfig);
    }

    /// Binds the config instance; fails when the asset names none.
    void InstallBindings(Engine::DiContainer& container) override;
};

}  // namespace TorvaneCommon::RateUs
