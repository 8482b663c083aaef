/*
 * Drives the account manager through login, socket loss and re-login against a local Node server.
 * The fixture joins the manager to the web client, and recording objects keep the dialogs and
 * state writes that the tests count. Two states are told apart throughout: a login session, which
 * ends with the socket or an expiry, and being logged in, which outlives it. Faults are armed on
 * the server through Control or placed in the server information answer, and frames are then
 * stepped until the manager reports. Clean-up order matters because the web client holds raw
 * pointers to fixture members.
 */
#include "shell/GameAccountManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "net/ServerConnection.h"
#include "net/WebManager.h"
#include "services/SystemManager.h"
#include "services/TimeManager.h"
#include "shell/ShellPacketContext.h"
#include "shell/ShellSignInHost.h"
#include "shell/SignInCache.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"
#include "tests/net/RecordingNetworkPresenter.h"
#include "tests/net/RecordingPlayerState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/net/NodeServer.h"
#include "ui/UIEvent.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kAccountId = "tester01";
constexpr const char* kPassword = "tester01-pass";
// Compared word for word with the dialog shown after a dropped reply, so a change to that text has
// to be made here too.
constexpr const char* kNoResponseText = "The server did not respond. Please try again.";
// Showing the error popup with this code ends the login session and starts a re-login;
// ExpireSession relies on that.
constexpr int32_t kSessionExpiredCode = 12001120;

// A plain test without the engine fixture: the static queries must cope with there being no
// manager, and answer "logged out" and "not logged in".
TEST(GameAccountManagerWithoutEngineTest, NobodyIsLoggedInWithoutAManager) {
    EXPECT_TRUE(GameAccountManager::IsLogout());
    EXPECT_FALSE(GameAccountManager::IsLogging());
}

class GameAccountManagerOfflineTest : public engine::testing::EngineFixture {};

TEST_F(GameAccountManagerOfflineTest, ALoginBeforeInitialiseIsNotSigned) {
    std::optional<AuthErrorCode> result;
    // No frame is stepped before the check, so the refusal has to arrive inside this call. That
    // also makes it fine to capture the local result by reference.
    GameAccountManager::Instance()->OnAccountLogin([&](AuthErrorCode code) { result = code; });
    EXPECT_EQ(result, AuthErrorCode::NOT_SIGNED);
}

// The account manager over the real network client, the shell's sign-in host and envelope context, against
// the web stand-in's accounts. Requests time out after a second.
class GameAccountManagerTest : public engine::testing::EngineFixture {
protected:
    static constexpr std::chrono::milliseconds kDeadline{10000};

    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::DestroyInstanceForTests();
        GameTableManager::Instance().LoadBuiltInTextTable("en");
        GameTableManager::Instance().SetConfigurationWebRequestTimeOut(1);
        SystemManager::Instance().Initialize();
        mServer = engine::testing::NodeServer::Start("web_server.js");

        mWeb = WebManager::Instance();
        mWeb->SetPresenter(&mPresenter);
        mWeb->SetPacketContext(&mContext);
        mWeb->InstallLobbyOperations(mState, mHost);
        // Answers at once with mServerInfoAnswer, or parks the completion in mHeldServerInfo so
        // that a test can choose when, and whether, the answer comes.
        mWeb->SetServerInfoSource([this](int32_t, ServerConnection::ServerInfoCompletion done) {
            if (mHoldServerInfo) {
                mHeldServerInfo = std::move(done);
            } else {
                done(mServerInfoAnswer);
            }
        });
        // With a host already known, connecting does not need the server information. Tests that
        // want the question asked clear this address first.
        mWeb->SetDomain(DomainType::Qa, ServerAddress());

        mAccount = GameAccountManager::Instance();
        mAccount->Initialize();
        mLocalMode = UIEvent::AddEvent<EventLocalMode>([this](const IEvent*) { ++mLocalModes; });

        mWeb->ConnectToSocket(nullptr);
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // is why TearDown cannot count on mWeb being set.
        ASSERT_TRUE(StepUntil([&] { return mWeb->IsConnected(); }, kDeadline));
    }

    void TearDown() override {
        // The subscription's callback writes to mLocalModes through this, so it is released before
        // the rest is taken down.
        mLocalMode.Reset();
        // Null when the stand-in could not start: its reason is the test's failure.
        if (mWeb) {
            // The connection is shut down while the presenter and packet context are still in
            // place. Both are members of this fixture, so the singleton's pointers to them are
            // cleared before they go out of life.
            mWeb->GetConnection().Shutdown();
            mWeb->SetPresenter(nullptr);
            mWeb->SetPacketContext(nullptr);
        }
        EngineFixture::TearDown();
        // The server is stopped after the engine has gone down, so nothing on the client side sees
        // the server vanish during its own shutdown.
        mServer.reset();
        GameTableManager::DestroyInstanceForTests();
    }

    std::string ServerAddress() const { return "ws://127.0.0.1:" + std::to_string(mServer->Port("ws")); }

    // Steps until the login reports; none at the deadline. Notes the frame time at which the session opened.
    std::optional<AuthErrorCode> Login(const std::string& id, const std::string& password) {
        mAccount->SetInputIDandPassWord(id, password);
        // The result is shared with the callback because the login may report after the deadline,
        // when this function has already returned. A captured local would then be written after
        // its life ended.
        const auto result = std::make_shared<std::optional<AuthErrorCode>>();
        mAccount->OnAccountLogin([result](AuthErrorCode code) { *result = code; });
        if (!StepWatchingSession([&] { return result->has_value(); })) {
            return std::nullopt;
        }
        return *result;
    }

    // Steps frames like StepUntil while keeping mSessionOpenedAt current. Waits that may open or
    // close a session go through here when the opening time matters; a plain StepUntil would leave
    // an old time in place.
    bool StepWatchingSession(const std::function<bool()>& done,
                             std::chrono::milliseconds deadline = kDeadline) {
        return StepUntil(
            [&] {
                // The first frame with an open session sets the time and later frames leave it
                // alone. Losing the session clears it, so a re-login gets a time of its own.
                if (mAccount->IsLoginSession() && !mSessionOpenedAt) {
                    mSessionOpenedAt = engine::Time::RealtimeSinceStartup();
                } else if (!mAccount->IsLoginSession()) {
                    mSessionOpenedAt.reset();
                }
                return done();
            },
            deadline);
    }

    // The login replies the network client took in (each writes the user key first).
    int LoginReplies() const {
        return static_cast<int>(std::count(mState.writes.begin(), mState.writes.end(), "SetUserkey"));
    }

    void ExpireSession() { GameCore::Utils::UIUtils::ErrPopup(kSessionExpiredCode); }

    // The re-login first lets the interval since the session opened pass; unpaced frames skip it.
    void SkipReloginInterval() { StepSeconds(GameAccountManager::kRetryLoginIntervalSeconds); }

    std::unique_ptr<engine::testing::NodeServer> mServer;
    RecordingNetworkPresenter mPresenter;
    RecordingPlayerState mState;
    ShellSignInHost mHost;
    // The session id taken from a login reply is expected to reach this context, which stamps the
    // requests that follow.
    ShellPacketContext mContext{"k9Xq2Lm7v"};
    WebManager* mWeb = nullptr;
    GameAccountManager* mAccount = nullptr;
    ResponseError mServerInfoAnswer = ResponseError::NONE;
    bool mHoldServerInfo = false;
    ServerConnection::ServerInfoCompletion mHeldServerInfo;
    UIEvent::Subscription mLocalMode;
    // Counts EventLocalMode. A logout, a socket loss and the re-login after it add one apiece, so
    // the totals show which of these happened.
    int mLocalModes = 0;
    std::optional<double> mSessionOpenedAt;
};

TEST_F(GameAccountManagerTest, SignsInOpensTheSessionAndLoadsTheUserData) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    EXPECT_TRUE(mAccount->IsLoggedIn());
    EXPECT_TRUE(GameAccountManager::IsLogging());
    EXPECT_FALSE(GameAccountManager::IsLogout());

    int64_t userKey = 0;
    EXPECT_TRUE(mAccount->HasUserKey(userKey));
    EXPECT_EQ(userKey, 100001);
    EXPECT_EQ(mAccount->LoginAccount().pid, "tester01");
    EXPECT_FALSE(mAccount->LoginAccount().sessionId.empty());
    // The envelope context must carry the same session id as the account, or the user data request
    // would go out under another session.
    EXPECT_EQ(mContext.GetSessionId(), mAccount->LoginAccount().sessionId);
    EXPECT_TRUE(mState.arenaSet);  // the user data came back through the stamped envelope
    EXPECT_GT(TimeManager::Instance()->GetRealServerTimeLong(), 0);

    // The server's user of this device is the cached account for the next start.
    const AuthUserInfo cache = SignInCache::GetCache();
    EXPECT_EQ(cache.authType, LoginType::DeviceID);
    EXPECT_EQ(cache.userId, "device-100001");
    EXPECT_TRUE(mPresenter.dialogs.empty());

    // Goes through the whole captured log of the successful login: neither the password nor the
    // session id may appear in an entry, and a hit prints the offending message.
    for (const engine::LogEntry& entry : Log().Entries()) {
        EXPECT_EQ(entry.message.find(kPassword), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find(mAccount->LoginAccount().sessionId), std::string::npos) << entry.message;
    }
}

TEST_F(GameAccountManagerTest, ARefusedLoginIsReportedAsRequestFailed) {
    const struct {
        const char* id;
        const char* password;
    } refusals[] = {{kAccountId, "wrong-password"}, {"nobody", "nobody-pass"}};
    for (const auto& refusal : refusals) {
        // The presenter keeps its dialogs across both rounds, so the count is taken anew: the
        // first refusal raises it from 0 to 1, the second from 1 to 2.
        const std::size_t dialogsBefore = mPresenter.dialogs.size();
        EXPECT_EQ(Login(refusal.id, refusal.password), AuthErrorCode::REQUEST_FAILED) << refusal.id;
        EXPECT_EQ(mPresenter.dialogs.size(), dialogsBefore + 1) << "the server's refusal is shown once";
        EXPECT_FALSE(mAccount->IsLoggedIn());
        EXPECT_FALSE(mAccount->IsLoginSession());
        int64_t userKey = 0;
        EXPECT_FALSE(mAccount->HasUserKey(userKey));
    }
}

TEST_F(GameAccountManagerTest, AnEmptySuccessfulLoginReplyIsReportedAsRequestFailed) {
    // The reply still counts as a success but its body has no fields. The manager has to treat
    // that as a failed login and must not go on to the user data, which arenaSet shows.
    ASSERT_TRUE(mServer->Control(R"({"fault":"body","class":"RSLoginPacketBody","body":{}})"));
    EXPECT_EQ(Login(kAccountId, kPassword), AuthErrorCode::REQUEST_FAILED);
    EXPECT_FALSE(mAccount->IsLoggedIn());
    EXPECT_FALSE(mAccount->IsLoginSession());
    EXPECT_FALSE(mState.arenaSet);
}

TEST_F(GameAccountManagerTest, FailedUserDataIsReportedAndLoadedAgainByTheNextLogin) {
    // Dropping the user data reply alone lets the login reply through. The session therefore
    // opens, and the failure comes from the request's time-out a second later.
    ASSERT_TRUE(mServer->Control(R"({"fault":"drop","class":"RSLoginUserDataPacketBody"})"));
    EXPECT_EQ(Login(kAccountId, kPassword), AuthErrorCode::REQUEST_FAILED);
    ASSERT_FALSE(mPresenter.dialogs.empty());
    EXPECT_EQ(mPresenter.dialogs.back().description, kNoResponseText);
    EXPECT_FALSE(mAccount->IsLoggedIn());
    EXPECT_TRUE(mAccount->IsLoginSession());  // the login reply opened it
    EXPECT_FALSE(mState.arenaSet);

    // The open session is not enough: the user data is asked again, without a second login.
    EXPECT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    EXPECT_TRUE(mState.arenaSet);
    EXPECT_TRUE(mAccount->IsLoggedIn());
    // One login reply for two calls to Login: the second call reused the open session.
    EXPECT_EQ(LoginReplies(), 1);
}

TEST_F(GameAccountManagerTest, ALoginWhileLoggedInLogsOutFirstThenSignsInAfresh) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    ASSERT_EQ(mLocalModes, 0);
    EXPECT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    // The logout that precedes the second sign-in raises the event once; a first login raises
    // none, as the check before it shows.
    EXPECT_EQ(mLocalModes, 1);
    EXPECT_EQ(LoginReplies(), 2);
    EXPECT_TRUE(mAccount->IsLoggedIn());
}

TEST_F(GameAccountManagerTest, ASocketLossKeepsThePlayerLoggedInAndTheReconnectSignsInAgain) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    ASSERT_TRUE(mSessionOpenedAt.has_value());
    // Copied because the watcher clears mSessionOpenedAt once the session is lost, and the
    // interval below is measured from the first opening.
    const double openedAt = *mSessionOpenedAt;

    ASSERT_TRUE(mServer->Control(R"({"fault":"closeSocket"})"));
    // Waits for the client to notice the loss. Waiting for an open session straight away could
    // succeed on the old one before the close arrives.
    ASSERT_TRUE(StepWatchingSession([&] { return !mAccount->IsLoginSession(); }));
    EXPECT_TRUE(mAccount->IsLoggedIn());
    EXPECT_FALSE(mAccount->LoginResponseData().has_value());
    EXPECT_TRUE(mAccount->LoginAccount().sessionId.empty());
    int64_t userKey = 0;
    EXPECT_TRUE(mAccount->HasUserKey(userKey));
    EXPECT_EQ(mLocalModes, 1);

    ASSERT_TRUE(
        StepWatchingSession([&] { return mAccount->IsLoginSession() && !mAccount->IsRetryLogging(); }));
    ASSERT_TRUE(mSessionOpenedAt.has_value());
    // Compares the two openings on the engine's real-time clock. The re-login must not come sooner
    // than the interval, however quickly the socket is back.
    EXPECT_GE(*mSessionOpenedAt - openedAt, GameAccountManager::kRetryLoginIntervalSeconds);
    EXPECT_EQ(LoginReplies(), 2);
    EXPECT_EQ(mLocalModes, 2);  // the re-login announces itself
    EXPECT_TRUE(mAccount->IsLoggedIn());
    EXPECT_FALSE(mAccount->LoginAccount().sessionId.empty());
}

TEST_F(GameAccountManagerTest, TheSessionExpiredPopupStartsAReloginAtOnceAndOnlyOne) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    ExpireSession();
    EXPECT_FALSE(mAccount->IsLoginSession());
    EXPECT_TRUE(mAccount->IsRetryLogging());
    ExpireSession();  // a second ask while the first runs starts nothing
    SkipReloginInterval();

    ASSERT_TRUE(
        StepWatchingSession([&] { return mAccount->IsLoginSession() && !mAccount->IsRetryLogging(); }));
    // Two further frames give a wrongly queued second re-login the chance to start before the
    // replies are counted. The expected two are the first login and one re-login.
    StepFrames(2);
    EXPECT_EQ(LoginReplies(), 2);
    EXPECT_TRUE(mAccount->IsLoggedIn());
}

TEST_F(GameAccountManagerTest, ReloginsRefusedByTheServerGiveUpAfterThreeAttemptsASecondApart) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    // A re-login sends the stored input, so replacing the password after a good login makes the
    // server refuse the attempts that follow without any fault being armed.
    mAccount->SetInputIDandPassWord(kAccountId, "changed-elsewhere");
    ExpireSession();
    SkipReloginInterval();

    std::vector<double> refusedAt;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Every refusal shows one dialog, so the growth of the list marks the attempts. The
            // loop, rather than a single test, still records them all if several dialogs arrive
            // within one frame.
            while (refusedAt.size() < mPresenter.dialogs.size()) {
                refusedAt.push_back(engine::Time::RealtimeSinceStartup());
            }
            return !mAccount->IsRetryLogging();
        },
        kDeadline));
    ASSERT_EQ(refusedAt.size(), 3u);
    // Three refusals enclose two pauses, so the first and the last are at least twice the pause
    // apart.
    EXPECT_GE(refusedAt[2] - refusedAt[0], 2.0 * GameAccountManager::kRetryLoginPauseSeconds);
    EXPECT_FALSE(mAccount->IsLoginSession());
    // Being refused ends the retries but does not log the player out; maintenance, in the next
    // test, does.
    EXPECT_TRUE(mAccount->IsLoggedIn());
}

TEST_F(GameAccountManagerTest, MaintenanceDuringAReloginLogsThePlayerOut) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    // No known host: the re-login has to ask for the server information, which says maintenance.
    mWeb->SetDomain(DomainType::Qa, "");
    mServerInfoAnswer = ResponseError::SYSTEM_MAINTENANCE;
    ExpireSession();
    SkipReloginInterval();
    ASSERT_TRUE(StepUntil([&] { return !mAccount->IsRetryLogging(); }, kDeadline));
    EXPECT_TRUE(GameAccountManager::IsLogout());
    // The single event comes from the logout. With one login reply in total, no login request was
    // answered after the expiry.
    EXPECT_EQ(mLocalModes, 1);
    EXPECT_EQ(LoginReplies(), 1);
}

TEST_F(GameAccountManagerTest, AStalledReloginAttemptIsGivenUpAndItsLateAnswerIgnored) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    mWeb->SetDomain(DomainType::Qa, "");
    mHoldServerInfo = true;  // the server information never answers while held
    ExpireSession();
    SkipReloginInterval();
    // Two frames are enough for the attempt to reach the server information source. The check
    // below proves that it is waiting there.
    StepFrames(2);
    ASSERT_TRUE(mHeldServerInfo);

    // Unpaced frames: the attempt's time-out passes on the engine clock; the later attempts find the
    // server information still busy and fail at once.
    StepSeconds(GameAccountManager::RetryAttemptTimeOutSeconds() + 3.0);
    EXPECT_FALSE(mAccount->IsRetryLogging());
    EXPECT_FALSE(mAccount->IsLoginSession());

    // The address is put back first, so that an answer wrongly accepted could really send a login;
    // otherwise the checks below would prove little.
    mWeb->SetDomain(DomainType::Qa, ServerAddress());
    ServerConnection::ServerInfoCompletion late = std::move(mHeldServerInfo);
    late(ResponseError::NONE);
    // Long enough, on the wall clock, for a login that the late answer sent to come back.
    StepUntil([] { return false; }, 1500ms);
    EXPECT_EQ(LoginReplies(), 1);
    EXPECT_FALSE(mAccount->IsLoginSession());
    EXPECT_TRUE(mAccount->IsLoggedIn());
}

TEST_F(GameAccountManagerTest, ASocketLossDuringAReloginRequestIsRecoveredByTheNextConnection) {
    ASSERT_EQ(Login(kAccountId, kPassword), AuthErrorCode::SUCCESS);
    // The delay holds the login reply back long enough for the socket to be closed while the
    // request is still under way.
    ASSERT_TRUE(mServer->Control(R"({"fault":"delay","class":"RSLoginPacketBody","ms":3000})"));
    ExpireSession();
    SkipReloginInterval();
    ASSERT_TRUE(StepUntil([&] { return mWeb->IsRequestConnected(); }, kDeadline));

    ASSERT_TRUE(mServer->Control(R"({"fault":"closeSocket"})"));
    ASSERT_TRUE(StepUntil([&] { return !mWeb->IsConnected(); }, kDeadline));
    EXPECT_FALSE(mAccount->IsRetryLogging());  // the close stopped it

    // Allows 15 seconds instead of 10, since the client has to reconnect before it can sign in
    // again.
    ASSERT_TRUE(StepWatchingSession([&] { return mAccount->IsLoginSession() && !mAccount->IsRetryLogging(); },
                                    15000ms));
    EXPECT_TRUE(mAccount->IsLoggedIn());
    // The first login and the one after the reconnect; the interrupted request adds no reply.
    EXPECT_EQ(LoginReplies(), 2);
}

}  // namespace
