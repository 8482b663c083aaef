#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/MatchClientFixture.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// The sample daily quest "use cards", open for tester01.
constexpr int kCardUseQuest = 2;

// Two headless match clients, each its own process on the shipped client's libraries, matched by the
// stand-in's web server and playing on its game server.
using MatchEndToEndTest = MatchClientFixture;

TEST_F(MatchEndToEndTest, ARankedMatchIsPlayedToOneWinAndOneLossWithEveryActionRelayedOnceAndInSync) {
    auto first = Start("tester01");
    auto second = Start("tester02", {"--seed", "2"});
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    const std::optional<int> firstStatus = first->Wait(deadline);
    const std::optional<int> secondStatus = second->Wait(deadline);
    EXPECT_EQ(firstStatus, 0) << first->Log();
    EXPECT_EQ(secondStatus, 0) << second->Log();

    const Json one = Summary("tester01");
    const Json two = Summary("tester02");
    const std::multiset<int> results{one.GetInt("result", -1), two.GetInt("result", -1)};
    EXPECT_EQ(results, (std::multiset<int>{1, 2})) << "one LOSE and one WIN";
    EXPECT_EQ(one.GetString("end"), "result");
    EXPECT_EQ(two.GetString("end"), "result");
    EXPECT_EQ(one.GetInt("lastAction"), two.GetInt("lastAction"));
    EXPECT_GT(one.GetInt("lastAction"), 0);

    // The game server relayed each action once to each player, in number order, and both players reported
    // the same sync value for each.
    const Json recording = Recording(one.GetInt("roomid"));
    ASSERT_FALSE(recording.IsNull());
    EXPECT_EQ(recording.GetString("end"), "result");
    std::map<int, std::multiset<std::int64_t>> relays;
    int previous = 0;
    for (const Json& relay : recording.GetMember("relays").value_or(Json()).GetItems()) {
        EXPECT_GE(relay.GetInt("actionNum"), previous);
        previous = relay.GetInt("actionNum");
        relays[previous].insert(relay.GetInt64("to"));
    }
    EXPECT_EQ(static_cast<int>(relays.size()), one.GetInt("lastAction"));
    for (const auto& [number, receivers] : relays) {
        EXPECT_EQ(receivers, (std::multiset<std::int64_t>{100001, 100002})) << "action " << number;
    }
    ExpectInSync(recording);
    // Tester01's daily quest of using cards is open: the shipped client counted the cards it played and sent
    // the count with its result.
    const Json firstCounts =
        recording.GetMember("questCounts").value_or(Json()).GetMember("100001").value_or(Json());
    int cardsCounted = 0;
    for (const Json& count : firstCounts.GetMember("daily").value_or(Json()).GetItems()) {
        cardsCounted += count.GetInt("mQuestKey") == kCardUseQuest ? count.GetInt("mCompleteCount") : 0;
    }
    EXPECT_GT(cardsCounted, 0) << "daily counts sent: " << firstCounts.Dump();
    // Leaving the game server after the result is no lost link.
    EXPECT_TRUE(recording.GetMember("networkErrors").value_or(Json()).GetItems().empty());

    // The recording, fetched as a replay and played as fast as the machine allows, ends the same.
    const std::string replayer = "tester01";
    auto replay =
        Start(replayer, {"--replay-room", std::to_string(one.GetInt("roomid"))}, replayer + "-replay");
    EXPECT_EQ(replay->Wait(std::chrono::steady_clock::now() + 60s), 0) << replay->Log();
    const Json replayed = Summary(replayer + "-replay");
    EXPECT_EQ(replayed.GetString("end"), "replayed");
    // Its action counter differs: a replay recomputes the board units' passes rather than reading them.
    EXPECT_EQ(replayed.GetString("stateHash"), one.GetString("stateHash"));
    EXPECT_EQ(replayed.GetInt("result"), one.GetInt("result"));
    EXPECT_EQ(TroubleLines(replay->Log()), std::vector<std::string>{});

    std::vector<std::string> secrets{Password("tester01"), Password("tester02"),
                                     std::to_string(recording.GetInt64("gamekey"))};
    const auto sessions = mServer->Query(R"({"list":"sessionIds"})");
    const Json sessionIds = sessions ? Json::Parse(*sessions).value_or(Json()) : Json();
    const std::vector<Json> issued = sessionIds.GetMember("sessionIds").value_or(Json()).GetItems();
    for (const Json& id : issued) {
        secrets.push_back(id.AsString());
    }
    // Each match client signed in on the web server before the match and again after it; then the replay.
    EXPECT_EQ(issued.size(), 5u);
    for (const auto* client : {first.get(), second.get()}) {
        const std::string log = client->Log();
        EXPECT_EQ(TroubleLines(log), std::vector<std::string>{});
        for (const std::string& secret : secrets) {
            EXPECT_EQ(log.find(secret), std::string::npos) << "a log shows a secret";
        }
    }
}

TEST_F(MatchEndToEndTest, AFriendRoomRecoversAMissedActionAfterAReconnectionAndEndsByAnEscape) {
    const std::vector<std::string> friendRoom{"--stage", "102", "--room-code", "482913"};
    std::vector<std::string> escaping = friendRoom;
    escaping.insert(escaping.end(), {"--escape-after", "14"});
    auto first = Start("tester01", escaping);
    auto second = Start("tester02", friendRoom);
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;

    // The second player misses the next action's notice and then loses its link.
    ASSERT_FALSE(LatestMatchWithActions(5, deadline).IsNull());
    ASSERT_TRUE(mServer->Control(
        R"({"game":"withholdNotice","class":"GSGamePlayActionNoticePacket","userKey":100002})"));
    const Json before = LatestMatchWithActions(6, deadline);
    ASSERT_FALSE(before.IsNull());
    ASSERT_TRUE(mServer->Control(R"({"game":"dropLink","userKey":100002})"));

    EXPECT_EQ(first->Wait(deadline), 0) << first->Log();
    EXPECT_EQ(second->Wait(deadline), 0) << second->Log();
    const Json one = Summary("tester01");
    const Json two = Summary("tester02");
    EXPECT_EQ(one.GetInt("result", -1), 5) << "ESCAPE_LOSE";
    EXPECT_EQ(two.GetInt("result", -1), 6) << "ESCAPE_WIN";
    const Json recording = Recording(one.GetInt("roomid"));
    EXPECT_EQ(recording.GetString("end"), "escape");
    EXPECT_EQ(recording.GetString("mode"), "FRIEND");
    EXPECT_GE(recording.GetMember("networkErrors").value_or(Json()).GetItems().size(), 1u);
    // The returning client asked for what it missed (the request has no reply: it goes once more after its
    // time-out, and the repeated notices change nothing).
    const std::vector<Json> resends = recording.GetMember("resends").value_or(Json()).GetItems();
    ASSERT_FALSE(resends.empty());
    for (const Json& resend : resends) {
        EXPECT_EQ(resend.GetInt64("userKey"), 100002);
    }
    EXPECT_GE(recording.GetMember("actions").value_or(Json()).GetItems().size(), 14u);
    ExpectInSync(recording);
    for (const auto* client : {first.get(), second.get()}) {
        EXPECT_EQ(client->Log().find("482913"), std::string::npos) << "a log shows the room code";
    }
}

TEST_F(MatchEndToEndTest, AKilledClientLosesByItsLostLinkAndReportsTheCrashedMatchOnItsNextStart) {
    ASSERT_TRUE(mServer->Control(R"({"game":"settings","reconnectSeconds":4})"));
    auto first = Start("tester01");
    auto second = Start("tester02");
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    const Json started = LatestMatchWithActions(6, deadline);
    ASSERT_FALSE(started.IsNull());
    second->Kill();

    EXPECT_EQ(first->Wait(deadline), 0) << first->Log();
    EXPECT_EQ(Summary("tester01").GetInt("result", -1), 4) << "Disconnet_WIN";

    // The same player starts again, with the data it left behind.
    auto restarted = Start("tester02", {"--stay-in-lobby"});
    EXPECT_EQ(restarted->Wait(deadline), 0) << restarted->Log();
    const Json recording = Recording(started.GetInt("roomid"));
    EXPECT_EQ(recording.GetString("end"), "linkLoss");
    const Json results = recording.GetMember("results").value_or(Json());
    EXPECT_EQ(results.GetInt("100001", -1), 4);
    EXPECT_EQ(results.GetInt("100002", -1), 3);
    EXPECT_EQ(Ints(recording.GetMember("crashReports").value_or(Json())), std::vector<int>{100002});
}

}  // namespace
}  // namespace e2e
