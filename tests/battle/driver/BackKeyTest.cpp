/*
 * Checks what the back key does in three situations by comparing two counters, one for opened
 * settings and one for battles left. The stage is entered once, and each row then changes only the
 * screen flag and the stage mode.
 */
#include <gtest/gtest.h>

#include "tests/battle/driver/DriverTestFixture.h"

namespace driver_test {
namespace {

using BackKeyTest = DriverTestFixture;

TEST_F(BackKeyTest, AReplayLeavesAnyOtherBattleOpensItsSettingsAndAHiddenScreenIgnoresTheKey) {
    struct Case {
        const char* what;
        bool screenShown;
        StageModeType mode;
        int settings;
        int left;
    };
    const Case cases[] = {
        {"no screen shown", false, StageModeType::PVE, 0, 0},
        {"a battle against the computer", true, StageModeType::PVE, 1, 0},
        {"a replay", true, StageModeType::REPLAY, 0, 1},
    };
    Enter(kSamplePveStage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewLog->screenShown = c.screenShown;
        // All rows share one battle and its logs, so both counters start again from 0 for each
        // row.
        viewLog->settingsOpened = 0;
        server->battlesLeft = 0;
        userState->mCurrentPlayStageMode = c.mode;
        driver->OnBackKeyExcute();
        EXPECT_EQ(viewLog->settingsOpened, c.settings);
        EXPECT_EQ(server->battlesLeft, c.left);
    }
}

}  // namespace
}  // namespace driver_test
