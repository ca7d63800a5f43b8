#include "sdk/analytics/AppsFlyerSdk.h"

namespace Sdk {

AppsFlyerSdk::AppsFlyerSdk(const std::filesystem::path& dataFolder)
    : log_(dataFolder, "appsflyer") {}

void AppsFlyerSdk::InitSdk(const std::string& devKey, const std::string& callbackObjectName) {
    if (!devKey.empty()) devKey_ = devKey;
    started_ = started_ || !devKey_.empty();
    log_.Write("init", {{"app_id", appId_},
                        {"is_debug", debug_},
                        {"callback_object", callbackObjectName},
                        {"started", started_}});
}

}  // namespace Sdk
