/*
 * Runs the account requests against a test server: finding accounts by identity, linking an
 * identity, and being signed out by a second sign-in. Await issues a request and returns its
 * answer, while StepNetworkUntil is used where the event comes without a request. The fixture's
 * host and presenter record quits and dialogs, so effects on the player can be checked without a
 * real interface.
 */
#include "net/AccountOperations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "net/RQLoginPacket.h"
#include "net/WebExtensions.h"
#include "tests/net/LobbyOperationsFixture.h"

namespace nettest {
namespace {

using AccountOperationsTest = LobbyOperationsFixture;

TEST_F(AccountOperationsTest, FindWithNothingToAskAnswersAtOnceAndSendsNothing) {
    struct Case {
        const char* name;
        std::vector<AccountFindReqData> finds;
        std::string deviceId;
    };
    const Case cases[] = {
        {"empty list", {}, "device-100001"},
        {"device entry before the device id is known", {{1, ""}}, ""},
        {"entry without a uid", {{0, "tester01"}, {3, ""}}, "device-100001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mHost.deviceId = c.deviceId;
        // A copy, because the request takes the list by reference and may write to its entries.
        std::vector<AccountFindReqData> finds = c.finds;
        std::optional<RSCallBackData> result;
        // No network step follows, so the answer has to arrive before this call returns. In the
        // third case one usable entry does not help: a single entry without a uid refuses the
        // whole request.
        mAccount->RequestAccountFind([&](const RSCallBackData& answer) { result = answer; }, finds);
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->success);
        EXPECT_EQ(result->code, AccountOperations::kNothingToFindCode);
        EXPECT_TRUE(mConnection->IsClosedSocket());  // not even a connect
    }
}

TEST_F(AccountOperationsTest, FindAnswersEachIdentityAndFillsTheDeviceEntry) {
    // The first value of an entry picks the kind of identity, and 1 is the device. Its uid is
    // replaced by the host's device id before sending, whatever the caller wrote there.
    std::vector<AccountFindReqData> finds = {{1, "ignored"}, {0, "nobody"}};
    const auto result = Await(
        [&](LobbyRequests::ResponseCallback done) { mAccount->RequestAccountFind(std::move(done), finds); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->success);
    EXPECT_EQ(finds[0].uid, "device-100001");  // the caller's entry was changed
    const auto body = result->GetBody<RSFindLoginPacketBody>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->accounts.size(), 2u);
    EXPECT_EQ(body->accounts[0].userKey, 100001);
    EXPECT_EQ(body->accounts[0].name, "Tester01");
    // An unknown identity fails only in its own entry. The request as a whole still reports
    // success, so callers have to look at each result.
    EXPECT_NE(body->accounts[1].result, 0);
}

TEST_F(AccountOperationsTest, LinkIsMadeOnceAndThenReportedAsTaken) {
    ASSERT_TRUE(SignIn());
    std::vector<int16_t> levels;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto result = Await([&](LobbyRequests::ResponseCallback done) {
            mAccount->RequestAccountLink("google-7", LoginType::GooglePlay, std::move(done));
        });
        ASSERT_TRUE(result.has_value());
        ASSERT_TRUE(result->success);
        levels.push_back(result->GetBody<RSBAccountLinkPacketBody>()->lv);
    }
    // A level of -1 means the link was made by this request. Any other value tells that the
    // identity was already linked, although the request again counts as a success.
    EXPECT_EQ(levels[0], -1);
    EXPECT_NE(levels[1], -1);
}

TEST_F(AccountOperationsTest, SignInElsewhereKicksThisClientAndItsButtonQuits) {
    ASSERT_TRUE(SignIn());

    // The same account signs in over a second connection.
    SocketIO::SocketIOComponent other;
    bool otherWelcomed = false;
    // Registered before connecting, so that the greeting cannot arrive without a handler.
    other.RegisterOn("RSConnected", [&](const SocketIO::SocketIOEvent&) { otherWelcomed = true; });
    other.StartSocketIOProcess();
    ASSERT_TRUE(other.Connect(mServer->WebSocketUrl("/socket.io/?EIO=4&transport=websocket")));
    ASSERT_TRUE(StepNetworkUntil([&] {
        // The fixture does not drive this second connection, so the condition has to process it on
        // each check, or its events would never be delivered.
        other.SocketIOProcess();
        return otherWelcomed;
    }));
    RQLoginPacket login;
    login.emailid = kAccountId;
    login.password = kPassword;
    login.version = "0.1.0";
    // Sent by hand as serialized, Base64 encoded data, because the fixture's own login would use
    // the first connection.
    ASSERT_TRUE(other.EmitEncodedData("RQLoginPacket",
                                      engine::codec::Base64::Encode(WebExtensions::ToSerialize(login))));

    ASSERT_TRUE(StepNetworkUntil([&] {
        other.SocketIOProcess();
        return !mPresenter.dialogs.empty();
    }));
    EXPECT_EQ(mPresenter.dialogs[0].description, "You have been signed in from another device.[100001100]");
    // The dialog alone must not quit; that happens when its button is pressed.
    EXPECT_EQ(mHost.quits, 0);
    mPresenter.Press(0);
    EXPECT_EQ(mHost.quits, 1);
    other.Shutdown();
}

}  // namespace
}  // namespace nettest
