#include "sdk/analytics/AppsFlyerSdk.h"

#include "sdk/analytics/KeyMask.h"

namespace Sdk {

AppsFlyerSdk::AppsFlyerSdk(const std::filesystem::path& dataFolder)
    : log_(dataFolder, "appsflyer") {}

void AppsFlyerSdk::init(const std::string& devKey, const std::string& callbackObjectName) {
    // An empty argument keeps the key from setAppsFlyerKey.
    if (!devKey.empty()) devKey_ = devKey;
    initialized_ = !devKey_.empty();
    log_.Write("activation", {{"dev_key", EventValue(MaskKey(devKey_))},
                              {"app_id", EventValue(appId_)},
                              {"callback_object", EventValue(callbackObjectName)},
                              {"debug", EventValue(debug_)}});
}

}  // namespace Sdk
