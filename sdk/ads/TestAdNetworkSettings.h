#pragma once
#include <string>

#include "engine/resources/Asset.h"

namespace Sdk {

/// How the test-ad network behaves: its answer mode (the command line's --ads overrides it),
/// how long loads take, how long its ads run, and what it reports when it cannot serve one.
/// All times are real seconds (a headless run's frame clock).
class TestAdNetworkSettings : public Engine::Asset {
  public:
    /// "fill", "nofill", "fail" or "late".
    std::string mode = "fill";
    /// From a load request to its answer.
    float loadSeconds = 0.5f;
    /// Length of an interstitial's countdown.
    float interstitialSeconds = 5.0f;
    /// Length of a rewarded video; the reward is earned by watching it to the end.
    float rewardedSeconds = 5.0f;
    /// Headless runs have nobody to press close: a shown ad closes itself after this long.
    float headlessCloseSeconds = 5.5f;
    /// "late": the reward arrives this long after the close.
    float lateRewardSeconds = 0.5f;
    /// "fail": what a show reports.
    int showFailureCode = 509;
    std::string showFailureDescription = "Show Fail - No ads to show";
    /// "nofill": what a load reports.
    int noFillCode = 1158;
    std::string noFillDescription = "Load Fail - No fill";
    /// The rewarded placement and the reward it grants.
    std::string rewardedPlacement = "DefaultRewardedVideo";
    std::string rewardName = "Virtual Item";
    int rewardAmount = 1;

    static void DescribeFields(auto& fields) {
        fields.Field("mode", &TestAdNetworkSettings::mode);
        fields.Field("loadSeconds", &TestAdNetworkSettings::loadSeconds);
        fields.Field("interstitialSeconds", &TestAdNetworkSettings::interstitialSeconds);
        fields.Field("rewardedSeconds", &TestAdNetworkSettings::rewardedSeconds);
        fields.Field("headlessCloseSeconds", &TestAdNetworkSettings::headlessCloseSeconds);
        fields.Field("lateRewardSeconds", &TestAdNetworkSettings::lateRewardSeconds);
        fields.Field("showFailureCode", &TestAdNetworkSettings::showFailureCode);
        fields.Field("showFailureDescription", &TestAdNetworkSettings::showFailureDescription);
        fields.Field("noFillCode", &TestAdNetworkSettings::noFillCode);
        fields.Field("noFillDescription", &TestAdNetworkSettings::noFillDescription);
        fields.Field("rewardedPlacement", &TestAdNetworkSettings::rewardedPlacement);
        fields.Field("rewardName", &TestAdNetworkSettings::rewardName);
        fields.Field("rewardAmount", &TestAdNetworkSettings::rewardAmount);
    }
};

}  // namespace Sdk
