/*
 * Drives the user operations through the lobby fixture and checks two sides of each exchange: the
 * result handed to the caller and what was written to the recorded player state. Await steps the
 * network until the call-back has run, so an empty optional means that no answer came. Tests that
 * need an account sign in first; the last two leave that out on purpose.
 */
#include "net/UserOperations.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/net/LobbyOperationsFixture.h"

namespace nettest {
namespace {

using UserOperationsTest = LobbyOperationsFixture;

TEST_F(UserOperationsTest, FreeNicknameChangeKeepsTheGoldAndThePaidOneTakesItFromTheReply) {
    ASSERT_TRUE(SignIn());
    // The starting gold is pinned here because both gold checks below are measured against it.
    ASSERT_EQ(mState.gold, 1000);

    const auto free = Await([&](LobbyRequests::ResponseCallback done) {
        mUser->RequestUserNameChange("Renamed", std::move(done));
    });
    ASSERT_TRUE(free.has_value());
    ASSERT_TRUE(free->success);
    EXPECT_EQ(mState.name, "Renamed");
    EXPECT_EQ(mState.nameCount, 1);
    EXPECT_EQ(mState.gold, 1000);  // the reply carried the gold; a free change leaves it
    EXPECT_EQ(mState.goodsChanges, 0);

    const auto paid = Await([&](LobbyRequests::ResponseCallback done) {
        mUser->RequestUserNameChange("Renamed2", std::move(done));
    });
    ASSERT_TRUE(paid.has_value());
    ASSERT_TRUE(paid->success);
    // The paid change brings 1000 down to 900, and goodsChanges going from 0 to 1 shows that the
    // gold was written once, by this reply and not by the free one.
    EXPECT_EQ(mState.gold, 900);
    EXPECT_EQ(mState.goodsChanges, 1);
    EXPECT_EQ(mState.nameCount, 2);
}

TEST_F(UserOperationsTest, RefusedNicknameReachesTheCallerWithItsCodeAndWritesNothing) {
    ASSERT_TRUE(SignIn());
    const auto result = Await([&](LobbyRequests::ResponseCallback done) {
        mUser->RequestUserNameChange("admin", std::move(done));
    });
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->success);
    EXPECT_EQ(result->code, 2010);
    // The name held before the request is still in place, so a refusal leaves the player state
    // alone.
    EXPECT_EQ(mState.name, "Tester01");
}

TEST_F(UserOperationsTest, TutorialAndReloadAnswerTheCodeWithoutTheBody) {
    ASSERT_TRUE(SignIn());
    const auto tutorial = Await([&](LobbyRequests::ResponseCallback done) {
        mUser->RequestTutorialComplete({3, 4}, std::move(done));
    });
    ASSERT_TRUE(tutorial.has_value());
    EXPECT_TRUE(tutorial->success);
    // The caller gets success and code but a null body, so call-backs of these requests must not
    // dereference it.
    EXPECT_EQ(tutorial->body, nullptr);

    const auto reload =
        Await([&](LobbyRequests::ResponseCallback done) { mUser->RequestReloadServerCSV(std::move(done)); });
    ASSERT_TRUE(reload.has_value());
    EXPECT_TRUE(reload->success);
    EXPECT_EQ(reload->body, nullptr);
    EXPECT_EQ(mPresenter.toasts, std::vector<std::string>{"Reload ServerCSV"});
}

// Nothing leaves without a sign-in, and the caller is told so at once instead of waiting for ever.
TEST_F(UserOperationsTest, RequestsBeforeSignInAreNotSentAndFailAtOnce) {
    std::optional<RSCallBackData> answer;
    mUser->RequestReloadServerCSV([&](const RSCallBackData& result) { answer = result; });
    // No frame has been stepped yet, so the call-back must have run inside the request call
    // itself.
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->code, -1);
    // A few frames give a deferred connect the chance to show itself; the socket has to stay
    // closed after them.
    StepFrames(5);
    EXPECT_TRUE(mConnection->IsClosedSocket());
}

TEST_F(UserOperationsTest, CustomerServiceTextCarriesTheDeviceFigures) {
    // The user's text comes first, then a blank line and one figure per line, with thousands
    // grouped: 16384 reads 16,384MB.
    EXPECT_EQ(
        mUser->CustomerSatisfactionText("It crashed."),
        "It crashed.\n\nSystemMemory : 16,384MB\nGraphicsMemory : 2,048MB\nReservedMemory : 512MB / 1,024MB\n"
        "Disk : 120,000MB / 512,000MB\nGraphicsDevice : llvmpipe\n");
    // No sign-in precedes this request, yet it succeeds, unlike the reload request in the test
    // above.
    const auto guest = Await([&](LobbyRequests::ResponseCallback done) {
        mUser->RequestCustomerSatisfactionGuestSend(1, "It crashed.", "me@example.com", std::move(done));
    });
    ASSERT_TRUE(guest.has_value());
    EXPECT_TRUE(guest->success);
}

}  // namespace
}  // namespace nettest
