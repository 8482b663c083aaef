// Two clients on windows of a virtual display of the test's own, each its own process, played as players
// would by mouse and keyboard events at the widgets' places: signed in by the form, a ranked match from the
// ready window through matching and the mulligan to one win and one loss, and a friend room joined by a
// typed code and left by the battle settings' escape. A picture of each window at each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/e2e/MatchClientFixture.h"
#include "tests/support/TestOutputFolder.h"
#include "tests/support/XvfbDisplay.h"

namespace e2e {
namespace {

constexpr const char* kFriendStage = "102";
constexpr const char* kRoomCode = "482913";

class MatchWindowTest : public MatchClientFixture {
protected:
    void SetUp() override {
        std::string error;
        // Room for the two portrait windows side by side.
        ASSERT_TRUE(mDisplay.Start(1100, 1000, error)) << error;
        MatchClientFixture::SetUp();
    }

    // A windowed run of the account; its pictures go to the test's output folder.
    std::unique_ptr<MatchClientProcess> StartWindowed(const std::string& accountId,
                                                      std::vector<std::string> extra = {}) {
        extra.insert(extra.end(), {"--window", "--pictures", Pictures(accountId).string()});
        // SDL draws with its software renderer there, as in the window tests.
        return Start(accountId, extra, {},
                     {{"DISPLAY", mDisplay.GetDisplay()},
                      {"SDL_VIDEODRIVER", "x11"},
                      {"SDL_RENDER_DRIVER", "software"},
                      {"SDL_FRAMEBUFFER_ACCELERATION", "0"}});
    }

    static std::filesystem::path Pictures(const std::string& accountId) {
        return engine::testing::TestOutputFolder() / accountId;
    }

    // The steps pictured, by name, in their order.
    static std::vector<std::string> PicturedSteps(const std::string& accountId) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Pictures(accountId))) {
            names.push_back(entry.path().stem().string());
        }
        std::sort(names.begin(), names.end());
        for (std::string& name : names) {
            name.erase(0, name.find('-') + 1);
        }
        return names;
    }

    // Both runs ended with a result, their logs clean; each pictured the whole walk.
    void ExpectBothWalked(MatchClientProcess& first, MatchClientProcess& second,
                          const std::vector<std::string>& firstSteps,
                          const std::vector<std::string>& secondSteps) {
        const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
        EXPECT_EQ(first.Wait(deadline), 0) << first.Log();
        EXPECT_EQ(second.Wait(deadline), 0) << second.Log();
        for (const auto& [process, account, steps] :
             {std::tuple{&first, "tester01", &firstSteps}, std::tuple{&second, "tester02", &secondSteps}}) {
            EXPECT_EQ(Summary(account).GetString("end"), "result") << account;
            EXPECT_EQ(TroubleLines(process->Log()), std::vector<std::string>{}) << account;
            EXPECT_EQ(PicturedSteps(account), *steps) << account;
        }
    }

    // Whether the run's log tells of the step before the deadline.
    static bool WaitForStep(const MatchClientProcess& process, const std::string& step) {
        const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
        while (process.Log().find(step) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // The run is watched, not timed: the wait polls its log.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return true;
    }

    engine::testing::XvfbDisplay mDisplay;
};

const std::vector<std::string> kWalkToTheBattle{"sign-in-form", "lobby",           "ready-ranked",
                                                "matching",     "mulligan-marked", "own-turn"};
const std::vector<std::string> kFromTheBattle{"battle-over", "result", "ready-again"};

std::vector<std::string> Steps(std::vector<std::string> steps, const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

TEST_F(MatchWindowTest, TwoPlayersPlayARankedMatchByMouseFromTheReadyWindowToOneWinAndOneLoss) {
    auto first = StartWindowed("tester01");
    auto second = StartWindowed("tester02", {"--seed", "2"});
    const auto walk = Steps(kWalkToTheBattle, kFromTheBattle);
    ExpectBothWalked(*first, *second, walk, walk);

    const Json one = Summary("tester01");
    const Json two = Summary("tester02");
    const std::multiset<int> results{one.GetInt("result", -1), two.GetInt("result", -1)};
    EXPECT_EQ(results, (std::multiset<int>{1, 2})) << "one LOSE and one WIN";
    EXPECT_EQ(one.GetInt("roomid"), two.GetInt("roomid"));
    const Json recording = Recording(one.GetInt("roomid"));
    EXPECT_EQ(recording.GetString("end"), "result");
    EXPECT_EQ(recording.GetString("mode"), "PVP");
    ExpectInSync(recording);
}

TEST_F(MatchWindowTest, AFriendRoomOpenedByATypedCodeIsJoinedByTheSameCodeAndEndsByTheSettingsEscape) {
    const std::vector<std::string> room{"--stage", kFriendStage, "--room-code", kRoomCode};
    std::vector<std::string> escaping = room;
    escaping.insert(escaping.end(), {"--escape-after", "4"});
    // The first player opens the room; the second types its code once the room waits.
    auto first = StartWindowed("tester01", escaping);
    ASSERT_TRUE(WaitForStep(*first, "waiting for a match")) << first->Log();
    auto second = StartWindowed("tester02", room);

    std::vector<std::string> friendWalk = kWalkToTheBattle;
    std::replace(friendWalk.begin(), friendWalk.end(), std::string("ready-ranked"),
                 std::string("ready-friend-room"));
    ExpectBothWalked(*first, *second,
                     Steps(Steps(friendWalk, {"battle-settings", "escape-question"}), kFromTheBattle),
                     Steps(friendWalk, kFromTheBattle));

    EXPECT_EQ(Summary("tester01").GetInt("result", -1), 5) << "ESCAPE_LOSE";
    EXPECT_EQ(Summary("tester02").GetInt("result", -1), 6) << "ESCAPE_WIN";
    const Json recording = Recording(Summary("tester01").GetInt("roomid"));
    EXPECT_EQ(recording.GetString("end"), "escape");
    EXPECT_EQ(recording.GetString("mode"), "FRIEND");
    for (const auto* client : {first.get(), second.get()}) {
        EXPECT_EQ(client->Log().find(kRoomCode), std::string::npos) << "a log shows the room code";
    }
}

}  // namespace
}  // namespace e2e
