/*
 * Checks that haptic values reach the device as the right pulses, that one switch silences them,
 * and that a UI button sends a light one when clicked. The broker keeps its device and its switch
 * in static members, so the fixture sets both before each test and resets them afterwards. The
 * device counts its pulses by strength, and the tests read those counts.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/ui/AddUiModules.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/haptics/ButtonVibro.h"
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
        // The device is a member of the fixture and dies soon after this, so the static pointer
        // has to be cleared first. Otherwise it would outlast the test.
        TapticBroker::SetDevice(nullptr);
        TapticBroker::TaptickDisabled = false;
    }
    // Declared before the device, which is built with a reference to it, and so destroyed after
    // it.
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
        // A new device starts its counts at 0, so each row sees the pulses of its own value only.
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
    // The numbers 0 to 6 give seven values, as many as the table above lists.
    for (int v = 0; v <= 6; ++v) TapticBroker::Vibrate(static_cast<TaptickValue>(v));
    EXPECT_EQ(device.GetTotalCount(), 0);
    TapticBroker::TaptickDisabled = false;
    TapticBroker::Vibrate(TaptickValue::ImpactHeavy);
    TapticBroker::Vibrate(TaptickValue::ImpactHeavy);  // several in a frame all pass
    // The count of 2 also shows that the silenced calls were dropped and not kept for later: no
    // pulse from the loop turns up once the switch is back.
    EXPECT_EQ(device.GetCount(Impact::Heavy), 2);
}

TEST_F(TapticBrokerTest, AButtonWithVibroTapsLightlyOnEachClickOnly) {
    Engine::Runtime runtime;
    Engine::AddUiModules(runtime);
    Engine::Scene& scene = runtime.CreateScene("Menu");
    Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.UseTransform<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    Engine::GameObject& button = scene.CreateGameObject("Button", &canvas.GetTransform());
    auto& rect = button.UseTransform<Engine::RectTransform>();
    rect.SetSizeDelta({200.0f, 100.0f});
    button.AddComponent<Engine::Image>();
    button.AddComponent<Bowling::ButtonVibro>();
    runtime.RunFrame(1.0 / 60.0);

    // The button is 200 by 100 and lies around the middle of the screen, so this point hits it,
    // while (2, 2) in the corner misses it.
    const Engine::Vector2 centre{runtime.GetScreen().width / 2.0f, runtime.GetScreen().height / 2.0f};
    auto& input = runtime.GetModule<Engine::InputSystem>();
    // A click is a press and a release at the same place. Both clicks are queued and handled
    // within a single frame, so the one pulse counted below belongs to the first.
    input.Enqueue({0, Engine::PointerSample::Phase::Down, centre});
    input.Enqueue({0, Engine::PointerSample::Phase::Up, centre});
    input.Enqueue({0, Engine::PointerSample::Phase::Down, {2.0f, 2.0f}});
    input.Enqueue({0, Engine::PointerSample::Phase::Up, {2.0f, 2.0f}});
    runtime.RunFrame(1.0 / 60.0);

    EXPECT_EQ(device.GetCount(Impact::Light), 1) << "a click beside the button gives nothing";
    EXPECT_EQ(device.GetTotalCount(), 1);
}
