/*
 * Feeds operating system descriptions to the checker and compares the API level it reads and its
 * verdict, then asks about the machine running the test and counts the log lines that result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "library/common/IsDeviceWeakChecker.h"
#include "tests/engine/support/TempFolder.h"

using TorvaneCommon::Common::IsDeviceWeakChecker;

TEST(IsDeviceWeakChecker, ReadsTheApiLevelOfAndroidDescriptionsOnly) {
    // The limit lies between 26, which is weak, and 27, which is not. Level 0 means that none was
    // read and never counts as weak. Taking the number after any dash would give 13 for "Linux
    // 6.1.0-13-amd64" and wrongly call that desktop weak.
    const struct {
        const char* description;
        bool weak;
        int level;
    } cases[] = {
        {"Android OS 8.0.0 / API-26 (OPR6.170623.013/4283548)", true, 26},
        {"Android OS 8.1.0 / API-27 (OPM1.171019.011)", false, 27},
        {"Android OS 10 / API-29 (QKQ1.190910.002/V12.0.5.0.QGGMIXM)", false, 29},
        {"Android OS 4.4 / API-19", true, 19},
        {"Android OS 14 / API-34", false, 34},
        {"Android OS / API-x1 (broken)", false, 0},
        {"Android OS without a level", false, 0},
        // Desktops: the dashes hold kernel or build versions, never an API level.
        {"Linux 6.1.0-13-amd64", false, 0},
        {"Linux 5.10.0-26 SMP", false, 0},
        {"Windows 10  (10.0.19045) 64bit", false, 0},
        {"Mac OS X 14.2.1", false, 0},
        {"", false, 0},
    };
    for (const auto& c : cases) {
        const auto verdict = IsDeviceWeakChecker::Evaluate(c.description);
        EXPECT_EQ(verdict.isDeviceWeak, c.weak) << c.description;
        EXPECT_EQ(verdict.androidAPILevel, c.level) << c.description;
    }
}

TEST(IsDeviceWeakChecker, ThisDesktopIsNotWeakAndTheLevelIsLoggedOnce) {
    EngineTests::TempFolder logFolder;
    {
        Engine::Log log;  // flushed to its file when it goes
        log.OpenFile(logFolder.Path());
        EXPECT_FALSE(IsDeviceWeakChecker::IsDeviceWeak(log));
        // The second call must give the same answer without adding another line to the log.
        EXPECT_FALSE(IsDeviceWeakChecker::IsDeviceWeak(log));
    }
    const std::string text = EngineTests::TempFolder::Read(logFolder / "larkspindle.log");
    EXPECT_THAT(text, ::testing::HasSubstr("Android API level - 0"));
    // Equal first and last positions mean a single occurrence. They would also be equal if the
    // text were missing, so the check above is needed as well.
    EXPECT_EQ(text.find("Android API level"), text.rfind("Android API level"));
}
