#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/presentation/haptics/TapticBroker.h"
#include "sdk/haptics/HapticsDevice.h"

using Bowling::TapticBroker;
using Bowling::TaptickValue;
using Impact = Sdk::HapticsDevice::Impact;

namespace {

class TapticBrokerTest : public testing::Test {
  protected:
    void SetUp() override {
        TapticBroker::SetDevice(&device);
        TapticBroker::TaptickDisabled = false;
    }
    void TearDown() override {
        TapticBroker::SetDevice(nullptr);
        TapticBroker::TaptickDisabled = false;
    }
    Engine::Log log;
    Sdk::HapticsDevice device{log};
};

}  // namespace

TEST_F(TapticBrokerTest, ImpactsMapToTheirPulsesAndOtherValuesPlayNothing) {
    struct Case {
        TaptickValue value;
        int light, medium, heavy;
    };
    const Case cases[] = {
        {TaptickValue::ImpactLight, 1, 0, 0},         {TaptickValue::ImpactMedium, 0, 1, 0},
        {TaptickValue::ImpactHeavy, 0, 0, 1},         {TaptickValue::Selection, 0, 0, 0},
        {TaptickValue::NotificationSuccess, 0, 0, 0}, {TaptickValue::NotificationWarning, 0, 0, 0},
        {TaptickValue::NorificationError, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Engine::Log caseLog;
        Sdk::HapticsDevice fresh(caseLog);
        TapticBroker::SetDevice(&fresh);
        TapticBroker::Vibrate(c.value);
        EXPECT_EQ(fresh.GetCount(Impact::Light), c.light) << static_cast<int>(c.value);
        EXPECT_EQ(fresh.GetCount(Impact::Medium), c.medium) << static_cast<int>(c.value);
        EXPECT_EQ(fresh.GetCount(Impact::Heavy), c.heavy) << static_cast<int>(c.value);
    }
}

TEST_F(TapticBrokerTest, TheSwitchSilencesEveryValue) {
    TapticBroker::TaptickDisabled = true;
    for (int v = 0; v <= 6; ++v) TapticBroker::Vibrate(static_cast<TaptickValue>(v));
    EXPECT_EQ(device.GetTotalCount(), 0);
    TapticBroker::TaptickDisabled = false;
    TapticBroker::Vibrate(TaptickValue::ImpactHeavy);
    TapticBroker::Vibrate(TaptickValue::ImpactHeavy);  // several in a frame all pass
    EXPECT_EQ(device.GetCount(Impact::Heavy), 2);
}
