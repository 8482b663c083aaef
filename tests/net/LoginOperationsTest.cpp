/*
 * Tests the sign-in and the loading of user data that follows it, against a server that can be
 * told to drop, delay, replace or push replies. A test orders such a fault through Control before
 * the request it is meant for, steps the network until the callback has run, and then reads the
 * recorded state, dialogs, analytics and log. A successful login has filled the player's state by
 * the time the caller is answered. A failed one gives the caller no success, while the dialog text
 * and the log line tell the causes apart.
 */
#include "net/LoginOperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "tests/net/LobbyOperationsFixture.h"

namespace nettest {
namespace {

using LoginOperationsTest = LobbyOperationsFixture;

TEST_F(LoginOperationsTest, SignInFillsThePlayersStateBeforeTheCallerHearsOfIt) {
    // Copied inside the callback. Its equality with the final list shows that nothing is written
    // after the caller has been told.
    std::vector<std::string> writesWhenAnswered;
    mHost.inputEmailId = kAccountId;
    mHost.inputPassword = kPassword;
    AuthUserInfo user;
    // The fixture's Login uses the ID type, so this case fills in the request itself to sign in by
    // device.
    user.authType = LoginType::DeviceID;
    user.userId = "device-100001";
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        // The inner callback is captured by value, because this wrapper runs after the enclosing
        // lambda has returned.
        mLogin->RequestLogin(user, std::nullopt, 1, false, [&, done](const RSCallBackData& answer) {
            writesWhenAnswered = mState.writes;
            done(answer);
        });
    });
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->success);
    EXPECT_EQ(result->code, 0);
    const auto body = result->GetBody<RSLoginPacketBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->userKey, 100001);
    EXPECT_EQ(body->pid, "tester01");
    EXPECT_FALSE(body->sessionId.empty());

    EXPECT_EQ(mState.userKey, 100001);
    EXPECT_EQ(mState.loginId, "tester01");
    EXPECT_EQ(mState.name, "Tester01");
    EXPECT_EQ(mState.gold, 1000);
    EXPECT_EQ(mState.pveStage, 101);
    EXPECT_EQ(mState.tutorials, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mState.upgradePrices, 4u);
    EXPECT_EQ(mState.potAmount, 50000);
    EXPECT_EQ(mState.banners, 9u);
    EXPECT_GT(mState.collections, 0u);
    ASSERT_FALSE(mState.writes.empty());
    // The user key comes first and the card collection last, which pins both ends of the order in
    // which the state is filled.
    EXPECT_EQ(mState.writes.front(), "SetUserkey");
    EXPECT_EQ(mState.writes.back(), "SetLoginUserCardCollectionData");
    EXPECT_EQ(writesWhenAnswered, mState.writes);

    EXPECT_EQ(mLogin->GetLoginType(), LoginType::DeviceID);
    ASSERT_EQ(mHost.analytics.size(), 1u);
    EXPECT_EQ(mHost.analytics[0].first, "Account");
    EXPECT_EQ(mHost.analytics[0].second, (std::map<std::string, std::string>{{"PalomiIdLogin", "Success"}}));
    EXPECT_TRUE(mPresenter.dialogs.empty());
}

TEST_F(LoginOperationsTest, LoginUserDataLoadsQuestsBadgesAndArena) {
    ASSERT_TRUE(SignIn());
    const auto result =
        Await([&](LobbyRequests::ResponseCallback done) { mLogin->RequestLoginUserData(std::move(done)); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->success);
    EXPECT_GT(mState.dailyExpireTime, 0);
    EXPECT_TRUE(mState.badgeSet);
    EXPECT_TRUE(mState.arenaSet);
    const std::vector<std::string> expected = {"SetAchievementQuestData", "SetDailyQuestData",
                                               "SetIndicateBadgeData", "SetArenaData"};
    // Compared from the back, so that the writes of the sign-in before them do not matter: these
    // four have to be the latest ones, in this order.
    EXPECT_TRUE(std::equal(expected.rbegin(), expected.rend(), mState.writes.rbegin()));
}

TEST_F(LoginOperationsTest, RefusedLoginShowsItsCodeAndAnswersMinusOne) {
    const auto result = Login(kAccountId, "wrong-password");
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, -1);
    EXPECT_EQ(result->body, nullptr);
    // The key is still 0, so the refusal left the player's state without a user.
    EXPECT_EQ(mState.userKey, 0);
    // A refused sign-in has no dialog of the pipeline: only the login's own, with the code as text id.
    ASSERT_EQ(mPresenter.dialogs.size(), 1u);
    EXPECT_EQ(mPresenter.dialogs[0].buttons, NetworkDialogButtons::EdgeAndButtonOne);
    ASSERT_EQ(mHost.analytics.size(), 1u);
    EXPECT_EQ(mHost.analytics[0].second.at("PalomiIdLogin"), "False");
}

TEST_F(LoginOperationsTest, OutdatedVersionShowsTheStoreDialogAndTheLoginDialog) {
    std::vector<std::string> storeOpened;
    // Replaces the opener by a recorder, so that the button press can be counted and no store is
    // opened.
    mPipeline->SetStoreOpener([&] { storeOpened.push_back("store"); });
    mHost.version = "9.9.9";
    const auto result = Login(kAccountId, kPassword);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->code, -1);
    // The dialog for the outdated version comes first, then the one with which the login reports
    // any failure.
    ASSERT_EQ(mPresenter.dialogs.size(), 2u);
    const RecordingNetworkPresenter::Dialog& store = mPresenter.dialogs[0];
    EXPECT_EQ(store.description, "A new version is available. Please update the game.[1004]");
    EXPECT_EQ(store.buttons, NetworkDialogButtons::ButtonOne);
    EXPECT_TRUE(store.stayOpen);
    mPresenter.Press(0);
    EXPECT_EQ(storeOpened.size(), 1u);
}

TEST_F(LoginOperationsTest, LoginWithoutAReplyShowsTheNoResponseText) {
    // Shortens the wait for the reply that the server is about to drop.
    mTimeOutSeconds = 1;
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(mServer->Control(R"({"fault":"drop","class":"RSLoginPacketBody"})"));
    const auto result = Login(kAccountId, kPassword);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->code, -1);
    ASSERT_EQ(mPresenter.dialogs.size(), 1u);
    EXPECT_EQ(mPresenter.dialogs[0].description, "The server did not respond. Please try again.");
    EXPECT_EQ(mPresenter.networkErrorPopups, 0);  // the login path shows none
    // The two log lines come from different levels: this one tells how the sign-in ended, the next
    // one which request failed and why.
    EXPECT_TRUE(Log().Contains("sign-in failed: no answer came"));
    EXPECT_TRUE(Log().Contains("RQLoginPacket failed: no answer within its time-out"));
    EXPECT_EQ(mHost.analytics.back().second.at("PalomiIdLogin"), "False");
}

// A link that closes while the login waits is told as such, and the user reads that no answer came.
TEST_F(LoginOperationsTest, ALinkClosedMidSignInIsToldAsNoAnswer) {
    ASSERT_TRUE(Connect());
    // The real reply is dropped so that it cannot arrive before the link is closed.
    ASSERT_TRUE(mServer->Control(R"({"fault":"drop","class":"RSLoginPacketBody"})"));
    mHost.inputEmailId = kAccountId;
    mHost.inputPassword = kPassword;
    AuthUserInfo user;
    user.authType = LoginType::ID;
    user.userId = kAccountId;
    std::optional<RSCallBackData> result;
    // Sent directly and not through Login, which would wait for the result and leave no moment to
    // close the link in between.
    mLogin->RequestLogin(user, std::nullopt, 1, false,
                         [&](const RSCallBackData& answer) { result = answer; });
    // Lets the request go out first, so that it is waiting for its answer when the link closes.
    StepFrames(5);
    StepNetwork();
    ASSERT_TRUE(mServer->Control(R"({"fault":"closeSocket","code":4000,"reason":"bye"})"));
    ASSERT_TRUE(StepNetworkUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->success);
    EXPECT_TRUE(Log().Contains("RQLoginPacket failed: the link closed before the answer"));
    EXPECT_TRUE(Log().Contains("sign-in failed: no answer came"));
    // Only the last dialog is checked, since the closed link may have shown one of its own before
    // it.
    ASSERT_FALSE(mPresenter.dialogs.empty());
    EXPECT_EQ(mPresenter.dialogs.back().description, "The server did not respond. Please try again.");
}

// A code-0 reply that lacks what every later request needs signs nobody in: the caller hears of a failure.
TEST_F(LoginOperationsTest, ASuccessWithoutUserKeyOrSessionIsAFailedLogin) {
    // The first body is empty altogether. The other two are merged into the real reply, so that a
    // single value is unusable each time: first the session, then the user key.
    const std::string faults[] = {
        R"({"fault":"body","class":"RSLoginPacketBody","body":{}})",
        R"({"fault":"body","class":"RSLoginPacketBody","merge":true,"body":{"sessionId":""}})",
        R"({"fault":"body","class":"RSLoginPacketBody","merge":true,"body":{"userKey":0}})",
    };
    for (const std::string& fault : faults) {
        SCOPED_TRACE(fault);
        // Starts each round with an empty state, so that the check for no writes speaks of this
        // round alone.
        mState = RecordingPlayerState();
        ASSERT_TRUE(mServer->Control(fault));
        const auto result = Login(kAccountId, kPassword);
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->success);
        EXPECT_EQ(result->code, -1);
        // The reply has to be judged before any of it is stored; otherwise a failed login would
        // leave half a user behind.
        EXPECT_TRUE(mState.writes.empty());
        EXPECT_EQ(mHost.analytics.back().second.at("PalomiIdLogin"), "False");
        ASSERT_FALSE(mPresenter.dialogs.empty());
        EXPECT_EQ(mPresenter.dialogs.back().description,
                  "The server's answer was refused. Please try again.");
    }
    EXPECT_TRUE(Log().Contains("sign-in failed: a success without a user key or session"));
}

// An answer that cannot be read is told as such, not as a silent server: bytes that are not MessagePack,
// and fields of the wrong type.
TEST_F(LoginOperationsTest, AnAnswerThatCannotBeReadIsABrokenAnswer) {
    ASSERT_TRUE(Connect());
    // The event name and the JSON around the payload are well formed, so the frame reaches the
    // login's handler and fails only when the payload is unpacked.
    const std::string notMessagePack = R"(42["RSLoginPacketBody","/////w=="])";
    const std::string wrongTypes =
        R"({"fault":"body","class":"RSLoginPacketBody","merge":true,"body":{"userKey":"many","sessionId":7}})";
    for (const bool rawFrame : {true, false}) {
        SCOPED_TRACE(rawFrame ? "not MessagePack" : "wrong field types");
        // The last dialog is checked below, and it must not be one left from the round before.
        mPresenter.dialogs.clear();
        ASSERT_TRUE(
            mServer->Control(rawFrame ? R"({"fault":"drop","class":"RSLoginPacketBody"})" : wrongTypes));
        // Both rounds share the request and differ in the source of the broken answer: in the
        // first the real reply is dropped and a raw frame is sent by hand, in the second the
        // server alters the reply itself.
        mHost.inputEmailId = kAccountId;
        mHost.inputPassword = kPassword;
        AuthUserInfo user;
        user.authType = LoginType::ID;
        user.userId = kAccountId;
        std::optional<RSCallBackData> result;
        mLogin->RequestLogin(user, std::nullopt, 1, false,
                             [&](const RSCallBackData& answer) { result = answer; });
        if (rawFrame) {
            // The frame may be sent only once the login is waiting, because a login reply that no
            // request asked for is dropped unread.
            StepFrames(5);
            StepNetwork();
            // Built as an object and not written as a literal, because the frame contains quotes
            // that Dump has to escape.
            engine::codec::Json command = engine::codec::Json::MakeObject();
            command.Set("fault", "malformedFrame");
            command.Set("frame", notMessagePack);
            ASSERT_TRUE(mServer->Control(command.Dump()));
        }
        ASSERT_TRUE(StepNetworkUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(result->success);
        EXPECT_EQ(result->code, -1);
        ASSERT_FALSE(mPresenter.dialogs.empty());
        EXPECT_EQ(mPresenter.dialogs.back().description,
                  "The server's answer could not be read. Please try again.");
        // Lets the sender see that its request is over before the next round sends another.
        StepNetwork();
    }
    EXPECT_TRUE(Log().Contains("sign-in failed: the answer cannot be read"));
}

// A server that follows the login reply with an empty open packet and a well-formed one leaves the session
// as it was: the user data is asked for and loads.
TEST_F(LoginOperationsTest, OpenPacketsAfterTheLoginReplyLeaveTheSessionUsable) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(mServer->Control(R"({"fault":"strayOpen","class":"RSLoginPacketBody"})"));
    ASSERT_TRUE(SignIn());
    // Waits until the extra open packets have been handled. Without this the user data could load
    // before they arrive, and the test would show nothing.
    ASSERT_TRUE(StepNetworkUntil([&] { return Log().Contains("an open packet after the handshake"); }));
    const auto userData =
        Await([&](LobbyRequests::ResponseCallback done) { mLogin->RequestLoginUserData(std::move(done)); });
    ASSERT_TRUE(userData.has_value());
    EXPECT_TRUE(userData->success);
    EXPECT_TRUE(mState.arenaSet);
    EXPECT_TRUE(mConnection->IsConnected());
}

// Only the reply to a login this client sent may switch the user, even when it comes late.
TEST_F(LoginOperationsTest, ALoginReplyNobodyAskedForIsDroppedAndALateOneStillApplies) {
    ASSERT_TRUE(SignIn());
    // Both counts are taken before the push, so that a single extra write or analytics entry would
    // show.
    const std::size_t analytics = mHost.analytics.size();
    const std::size_t writes = mState.writes.size();
    ASSERT_TRUE(mServer->Control(
        R"({"fault":"push","event":"RSLoginPacketBody","body":{"userKey":777,"sessionId":"other","pid":"intruder"}})"));
    // The log line is the sign that the pushed reply has arrived. Checking the state without
    // waiting for it would pass even if the reply were applied a moment later.
    ASSERT_TRUE(StepNetworkUntil([&] { return Log().Contains("a login reply that no request asked for"); }));
    EXPECT_EQ(mState.userKey, 100001);
    EXPECT_EQ(mState.loginId, "tester01");
    EXPECT_EQ(mState.writes.size(), writes);
    EXPECT_EQ(mHost.analytics.size(), analytics);

    mTimeOutSeconds = 1;
    // Clears the user key, so that 100001 can come back only through the late reply.
    mState = RecordingPlayerState();
    // The reply is held for 2500 ms against a time-out of one second, so the caller hears of a
    // failure while the reply is still on its way.
    ASSERT_TRUE(mServer->Control(R"({"fault":"delay","class":"RSLoginPacketBody","ms":2500})"));
    const auto timedOut = Login(kAccountId, kPassword);
    ASSERT_TRUE(timedOut.has_value());
    EXPECT_FALSE(timedOut->success);
    ASSERT_TRUE(StepNetworkUntil([&] { return mState.userKey == 100001; }));
}

TEST_F(LoginOperationsTest, UserDataArrivingAfterItsTimeOutStillFillsTheStateButCallsNobody) {
    ASSERT_TRUE(SignIn());
    mTimeOutSeconds = 1;
    // Held well beyond the time-out of one second, so that the failure and the data reach the
    // client as two separate events.
    ASSERT_TRUE(mServer->Control(R"({"fault":"delay","class":"RSLoginUserDataPacketBody","ms":2500})"));
    int answers = 0;
    std::optional<RSCallBackData> result;
    mLogin->RequestLoginUserData([&](const RSCallBackData& answer) {
        ++answers;
        result = answer;
    });
    ASSERT_TRUE(StepNetworkUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, -1);
    // At the moment of the failure nothing has been loaded; the arena data appears only with the
    // late reply.
    EXPECT_FALSE(mState.arenaSet);

    ASSERT_TRUE(StepNetworkUntil([&] { return mState.arenaSet; }));
    EXPECT_TRUE(mState.badgeSet);
    // Still one: the late reply fills the state, but the caller, who was already told of a
    // failure, is not called again.
    EXPECT_EQ(answers, 1);
}

// User data that does not load logs why, and keeps the text that tells the user.
TEST_F(LoginOperationsTest, UserDataThatDoesNotLoadNamesItsCause) {
    ASSERT_TRUE(SignIn());
    mTimeOutSeconds = 1;
    // Pairs a fault with the cause in the log and the text for the user. A dropped reply counts as
    // no answer, while arena data of the wrong type counts as an answer that cannot be read.
    const struct {
        const char* fault;
        const char* cause;
        int32_t textId;
    } cases[] = {
        {R"({"fault":"drop","class":"RSLoginUserDataPacketBody"})", "no answer came",
         LoginOperations::kNoReplyTextId},
        {R"({"fault":"body","class":"RSLoginUserDataPacketBody","merge":true,"body":{"arenaData":"x"}})",
         "the answer cannot be read", LoginOperations::kBrokenReplyTextId},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.cause);
        ASSERT_TRUE(mServer->Control(test.fault));
        const auto result = Await(
            [&](LobbyRequests::ResponseCallback done) { mLogin->RequestLoginUserData(std::move(done)); });
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->success);
        EXPECT_TRUE(Log().Contains(std::string("the user data did not load: ") + test.cause));
        // The caller's result says only that the load failed, so the text id is kept by the login
        // operations and can be asked for afterwards.
        EXPECT_EQ(mLogin->GetUserDataFailureTextId(), test.textId);
    }
}

TEST_F(LoginOperationsTest, BlockedAccountsDialogButtonEmptiesTheWebQueueWithoutAnswers) {
    ASSERT_TRUE(SignIn());
    const auto blocked = Login("blocked01", "blocked01-pass");
    ASSERT_TRUE(blocked.has_value());
    EXPECT_EQ(blocked->code, -1);
    // One dialog gives the reason for the block and the other is the login's own, as with an
    // outdated version.
    ASSERT_EQ(mPresenter.dialogs.size(), 2u);
    EXPECT_EQ(mPresenter.dialogs[0].description, "This account has been blocked.[1001]");

    // Holds back the first answer, so that the button is pressed while both requests are still
    // open.
    ASSERT_TRUE(mServer->Control(R"({"fault":"delay","class":"RSReloadServerCSV","ms":500})"));
    std::vector<std::string> answered;
    mUser->RequestReloadServerCSV([&](const RSCallBackData&) { answered.push_back("reload"); });
    mUser->RequestTutorialComplete({5}, [&](const RSCallBackData&) { answered.push_back("tutorial"); });
    ASSERT_TRUE(mPipeline->IsExistReqQueue());
    mPresenter.Press(0);
    EXPECT_FALSE(mPipeline->IsExistReqQueue());
    // The reload is answered even though the queue has been emptied, while the tutorial request is
    // gone and its caller hears nothing.
    ASSERT_TRUE(StepNetworkUntil([&] { return !answered.empty(); }));
    // Gives the tutorial request time to be answered after all, which would then show up in the
    // list.
    StepFrames(30);
    StepNetwork();
    EXPECT_EQ(answered, std::vector<std::string>{"reload"});
}

// Secrets stay out of the log whatever the log level: the password sent and the session id received.
TEST_F(LoginOperationsTest, PasswordAndSessionIdAppearInNoLogLine) {
    ASSERT_TRUE(SignIn());
    ASSERT_TRUE(
        Await([&](LobbyRequests::ResponseCallback done) { mLogin->RequestLoginUserData(std::move(done)); }));
    // Searching for an empty text succeeds in any string, so without a session id the loop below
    // would fail on every line.
    ASSERT_FALSE(mContext.sessionId.empty());
#if defined(NETWORK_LOG)
    // Where these lines are compiled in, this makes sure that there is something to search; a log
    // without request lines would pass the loop too easily.
    EXPECT_TRUE(Log().Contains("[SendWebRequest] SUCCESS"));  // the request lines were written
#endif
    for (const engine::LogEntry& entry : Log().Entries()) {
        EXPECT_EQ(entry.message.find(kPassword), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(mContext.sessionId), std::string::npos) << entry.message;
    }
}

}  // namespace
}  // namespace nettest
