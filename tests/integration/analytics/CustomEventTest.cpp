/*
 * Checks that event names are made from class names by lowering each capital and putting an
 * underscore before every capital but the first.
 */
#include <gtest/gtest.h>

#include "integration/analytics/events/CustomEvent.h"
#include "integration/analytics/events/SettingsButton.h"

using Integration::Analytics::CustomEvent;

TEST(CustomEvent, NamesDeriveFromClassNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"LevelFailedAction", "level_failed_action"}, {"SessionStart", "session_start"},
        {"LevelCompletedEvent", "level_completed"},  // the "Event" ending goes with its "_"
        {"InterstitialShow", "interstitial_show"},    {"Level", "level"},
    };
    for (const auto& [className, eventName] : cases) {
        EXPECT_EQ(CustomEvent::DeriveName(className), eventName) << className;
    }
    // An event object gets its name by the same rule, without being given one here.
    EXPECT_EQ(Integration::Analytics::SettingsButton().Name(), "settings_button");
}
