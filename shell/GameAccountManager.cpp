/*
 * Runs the login chain of server information, login and user data, and repeats it when the
 * connection comes back. Two flags carry the state: mLoggedIn says the player has logged in and
 * survives a lost connection, while mLoginSession says the server session is open and does not. A
 * closed socket ends the session; a new connection, or the retry button of the offline notice,
 * starts a coroutine that tries the chain again. Replies arrive later through callbacks, so each
 * one first checks that the manager still exists and that its run was not cancelled.
 */
#include "shell/GameAccountManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "net/LoginOperations.h"
#include "net/RSLoginPacketBody.h"
#include "net/ResponseError.h"
#include "net/ServerConnection.h"
#include "net/SocketEvent.h"
#include "net/WebManager.h"
#include "net/WebRequestPipeline.h"
#include "services/TimeManager.h"
#include "shell/AndroidAccountPlatform.h"
#include "ui/UIEvent.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

constexpr int32_t kLoginRequestCount = 1;
// The offline notice: "Notice", "The server could not be reached.", "Retry".
constexpr int32_t kServerLostTitleText = 100000099;
constexpr int32_t kServerLostMessageText = 100001004;
constexpr int32_t kServerLostButtonText = 100000079;
// Beyond the chain's own worst case, so an attempt is given up only when its chain went silent.
constexpr double kRetryAttemptMarginSeconds = 1.0;

void Report(const GameAccountManager::AuthCallback& callback, AuthErrorCode code) {
    if (callback) {
        callback(code);
    }
}

// Maintenance and a wrong version stay distinct because they end a re-login at once; other
// failures become a network error, which is tried again.
AuthErrorCode FromServerInfo(ResponseError answer) {
    switch (answer) {
        case ResponseError::NONE:
            return AuthErrorCode::SUCCESS;
        case ResponseError::SYSTEM_MAINTENANCE:
            return AuthErrorCode::SYSTEM_MAINTENANCE;
        case ResponseError::VERSION_WRONG:
            return AuthErrorCode::VERSION_WRONG;
        default:
            return AuthErrorCode::NETWORK_ERROR;
    }
}

float RealTime() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

}  // namespace

// One run of the login chain. A cancelled run drops whatever its replies still bring.
struct GameAccountManager::LoginChainRun {
    // Shared by the callbacks of one chain. A re-login's run is also held in mRetryChain so that
    // it can be cancelled; a first login's run is not.
    bool cancelled = false;
};

// What one re-login attempt heard of its chain.
struct GameAccountManager::RetryAttempt {
    bool waiting = true;
    // Stays UNKNOWN when the wait ends without an answer.
    AuthErrorCode code = AuthErrorCode::UNKNOWN;
};

GameAccountManager::GameAccountManager() = default;

GameAccountManager::~GameAccountManager() = default;

void GameAccountManager::Awake() {
    sLive = engine::Ref<GameAccountManager>(this);
}

void GameAccountManager::Update() {
    if (mCurrentAuthPlatform) {
        mCurrentAuthPlatform->Update();
    }
}

// Replies still on their way would otherwise belong to a re-login nobody waits for.
void GameAccountManager::OnDestroy() {
    if (mRetryChain) {
        mRetryChain->cancelled = true;
    }
}

GameAccountManager* GameAccountManager::Existing() {
    return sLive.Get();
}

void GameAccountManager::Initialize() {
    // The old re-login must end before the flags are cleared, or its chain could open a session on
    // the fresh state.
    StopRetryLogging();
    mLoggedIn = false;
    mLoginSession = false;
    mLoginUserDataLoaded = false;
    mRetryLoginLastTime = 0.0f;

    mCurrentAuthPlatform = std::make_unique<AndroidAccountPlatform>();
    mCurrentAuthPlatform->Initialize();

    WebManager* web = WebManager::Instance();
    // The listeners hold a checked reference instead of the bare pointer, since the events belong
    // to the network client and may fire after this object is gone.
    const engine::Ref<GameAccountManager> self(this);
    if (CloseSocketEvent* closed = web->GetEvent<CloseSocketEvent>()) {
        closed->AddListener([self] {
            if (self) {
                self->OnClosedSocket();
            }
        });
    }
    if (ConnectSocketEvent* connected = web->GetEvent<ConnectSocketEvent>()) {
        connected->AddListener([self] {
            if (self) {
                self->OnConnectSocket();
            }
        });
    }
}

void GameAccountManager::SetInputIDandPassWord(std::string id, std::string password) {
    mInputEmailID = std::move(id);
    mInputPassword = std::move(password);
}

void GameAccountManager::OnAccountLogin(AuthCallback callback) {
    if (!mCurrentAuthPlatform) {
        Report(callback, AuthErrorCode::NOT_SIGNED);
        return;
    }
    if (mLoggedIn) {
        // Logging out also closes the session; with it still open, the chain would answer success
        // without sending a new login.
        OnLogout(true, nullptr);
    }
    const engine::Ref<GameAccountManager> self(this);
    RequestAccountLogin(
        [self, callback = std::move(callback)](AuthErrorCode code) {
            if (!self) {
                return;
            }
            if (code == AuthErrorCode::SUCCESS) {
                const std::optional<RSCallBackData>& reply = self->mLoginResponseData;
                // Success alone is not enough: if the socket closes while the user data is
                // loading, the stored login reply is cleared, and a late success is then reported
                // as REQUEST_FAILED.
                if (reply && reply->GetBody<RSLoginPacketBody>()) {
                    self->mLoggedIn = true;
                } else {
                    code = AuthErrorCode::REQUEST_FAILED;
                }
            }
            Report(callback, code);
        },
        false, std::make_shared<LoginChainRun>());
}

// First step of the chain. Login is sent only after the server information answers without an
// error; a cancelled run ends here without calling the callback.
void GameAccountManager::RequestAccountLogin(AuthCallback loginCB, bool retry,
                                             std::shared_ptr<LoginChainRun> run) {
    const engine::Ref<GameAccountManager> self(this);
    WebManager::Instance()->RequestServerInfo(
        [self, loginCB = std::move(loginCB), retry, run](ResponseError answer) mutable {
            if (!self || run->cancelled) {
                return;
            }
            const AuthErrorCode code = FromServerInfo(answer);
            if (code != AuthErrorCode::SUCCESS) {
                Report(loginCB, code);
                return;
            }
            self->SendLogin(std::move(loginCB), retry, std::move(run));
        },
        true);
}

void GameAccountManager::SendLogin(AuthCallback loginCB, bool retry, std::shared_ptr<LoginChainRun> run) {
    const AuthProvider* provider = mCurrentAuthPlatform ? mCurrentAuthPlatform->CurrentProvider() : nullptr;
    if (!provider) {
        Report(loginCB, AuthErrorCode::FAILED_SIGNED);
        return;
    }
    // A session can already be open when an earlier run logged in but failed to load the user
    // data. Logging in again is then skipped and the chain resumes at the missing step.
    if (mLoginSession) {
        if (mLoginUserDataLoaded) {
            Report(loginCB, AuthErrorCode::SUCCESS);
        } else {
            // The session opened but its user data never came: load it before answering success.
            RequestUserData(std::move(loginCB), std::move(run));
        }
        return;
    }
    const engine::Ref<GameAccountManager> self(this);
    WebManager::Instance()->RequestLogin(
        provider->UserInfo(), std::nullopt, kLoginRequestCount, retry,
        [self, loginCB = std::move(loginCB), run](const RSCallBackData& reply) mutable {
            if (!self || run->cancelled) {
                return;
            }
            // A refused login has shown the server's error already; the caller still hears of it.
            if (!reply.success || !self->OnConnect(reply)) {
                Report(loginCB, AuthErrorCode::REQUEST_FAILED);
                return;
            }
            self->RequestUserData(std::move(loginCB), std::move(run));
        });
}

void GameAccountManager::RequestUserData(AuthCallback loginCB, std::shared_ptr<LoginChainRun> run) {
    const engine::Ref<GameAccountManager> self(this);
    WebManager::Instance()->RequestLoginUserData(
        [self, loginCB = std::move(loginCB), run](const RSCallBackData& reply) {
            if (!self || run->cancelled) {
                return;
            }
            // Only this step completes the chain. On failure the session stays open with its data
            // marked as not loaded, so the next attempt asks for the data alone.
            if (reply.success) {
                self->mLoginUserDataLoaded = true;
                Report(loginCB, AuthErrorCode::SUCCESS);
                return;
            }
            const LoginOperations* login = WebManager::Instance()->GetLoginOperations();
            WebManager::Instance()->RequestException(
                login ? login->GetUserDataFailureTextId() : LoginOperations::kNoReplyTextId, nullptr);
            Report(loginCB, AuthErrorCode::REQUEST_FAILED);
        });
}

// Takes over a login reply. A reply without a login body changes nothing and returns false.
// mLoggedIn is left alone: a first login sets it after the user data has arrived, and in a
// re-login it is still set.
bool GameAccountManager::OnConnect(const RSCallBackData& reply) {
    const std::shared_ptr<const RSLoginPacketBody> body = reply.GetBody<RSLoginPacketBody>();
    if (!body) {
        return false;
    }
    mLoginSession = true;
    mLoginUserDataLoaded = false;
    mLoginAccount.Set(*body);
    mLoginResponseData = reply;
    // Starts the interval that the next re-login has to respect.
    mRetryLoginLastTime = RealTime();
    TimeManager::Instance()->SetRealServerTime(body->time);
    mCurrentAuthPlatform->OnLogin(body.get());
    return true;
}

// Ends the player's login, not just the session. The callback runs in either case, after the flags
// are cleared and before the local mode event; a player who was not logged in raises no event.
void GameAccountManager::OnLogout(bool stopRetry, std::function<void()> onCallback) {
    if (stopRetry) {
        StopRetryLogging();
    }
    if (!mLoggedIn) {
        if (onCallback) {
            onCallback();
        }
        return;
    }
    mLoggedIn = false;
    CloseSession();
    if (onCallback) {
        onCallback();
    }
    RaiseLocalMode();
}

// Closes the session but leaves mLoggedIn set, which is what lets a later connection log the
// player in again.
void GameAccountManager::OnDisconnect(std::function<void()> onCallback) {
    if (mLoginSession) {
        CloseSession();
        RaiseLocalMode();
    }
    if (onCallback) {
        onCallback();
    }
}

void GameAccountManager::CloseSession() {
    mLoginSession = false;
    mLoginUserDataLoaded = false;
    mLoginResponseData.reset();
    // The user key survives this, so HasUserKey still answers true after a logout.
    mLoginAccount.Reset();
}

// Tells whether a session is open, not whether the player is logged in: after a lost connection
// this is false while IsLogout is false too.
bool GameAccountManager::IsLogging() {
    const GameAccountManager* manager = Existing();
    return manager && manager->mLoginSession;
}

bool GameAccountManager::IsLogout() {
    const GameAccountManager* manager = Existing();
    return !manager || !manager->mLoggedIn;
}

bool GameAccountManager::HasUserKey(int64_t& userKey) const {
    userKey = mLoginAccount.userKey;
    return userKey != 0;
}

void GameAccountManager::OnClosedSocket() {
    StopRetryLogging();
    // Read before OnDisconnect clears it. Without an open session, as when the link drops during a
    // re-login, no notice is shown from here.
    const bool sessionWasOpen = mLoginSession;
    OnDisconnect(nullptr);
    // In a battle the game server's link has a popup of its own.
    const WebManager* web = WebManager::Instance();
    if (sessionWasOpen && mLoggedIn && !(web && web->mIsPVPSocketState())) {
        ShowServerLost();
    }
}

void GameAccountManager::ShowServerLost() {
    engine::Debug::LogWarning("GameAccountManager: the server cannot be reached; the player is told");
    const engine::Ref<GameAccountManager> self(this);
    UINetworkErrorPopup::OpenModal(
        kServerLostTitleText, kServerLostMessageText, kServerLostButtonText, [self] {
            if (!self) {
                return;
            }
            self->RequestLoginSession(true, [self](AuthErrorCode code) {
                // A failed attempt shows the notice again, so the player can keep retrying.
                // ALREADY_REQUEST is left out because another re-login is still running and will
                // bring its own result.
                if (self && code != AuthErrorCode::SUCCESS && code != AuthErrorCode::ALREADY_REQUEST) {
                    self->ShowServerLost();
                }
            });
        });
}

// Can fire for the same connection that RequestLoginSession asked for. Whichever of the two comes
// second while the re-login runs is answered with ALREADY_REQUEST, so one coroutine is started.
void GameAccountManager::OnConnectSocket() {
    if (mLoggedIn) {
        RequestLoginSession(false, nullptr);
    }
}

void GameAccountManager::RequestLoginSession(bool indicator, AuthCallback callback) {
    WebManager* web = WebManager::Instance();
    if (!web->IsConnectInternet()) {
        Report(callback, AuthErrorCode::NETWORK_ERROR);
        return;
    }
    if (web->IsConnected()) {
        if (mLoggedIn) {
            OnRetryAccountLogin(std::move(callback));
        } else {
            Report(callback, AuthErrorCode::NOT_SIGNED);
        }
        return;
    }
    const engine::Ref<GameAccountManager> self(this);
    web->RequestConnect(kReconnectTimeOutSeconds, indicator,
                        [self, callback = std::move(callback)](bool connected) mutable {
                            if (!self) {
                                return;
                            }
                            // The login is checked again because the player may have logged out
                            // while the connection was being made.
                            if (connected && self->mLoggedIn) {
                                self->OnRetryAccountLogin(std::move(callback));
                            } else {
                                Report(callback, AuthErrorCode::NETWORK_ERROR);
                            }
                        });
}

// Each refusal reports its own code, and the order decides which one is heard: a ready session
// answers SUCCESS even if a re-login is still marked as running.
void GameAccountManager::OnRetryAccountLogin(AuthCallback callback) {
    if (!WebManager::Instance()->IsConnectServer()) {
        Report(callback, AuthErrorCode::NETWORK_ERROR);
    } else if (!mLoggedIn) {
        Report(callback, AuthErrorCode::NOT_SIGNED);
    } else if (IsSessionReady()) {
        Report(callback, AuthErrorCode::SUCCESS);
    } else if (mRetryLogging) {
        Report(callback, AuthErrorCode::ALREADY_REQUEST);
    } else {
        // Set before the coroutine starts, because the coroutine may finish inside StartCoroutine
        // and clear the flag itself.
        mRetryLogging = true;
        const engine::RoutineHandle handle = StartCoroutine(RetryAccountLogging(std::move(callback)));
        if (mRetryLogging) {  // it may have reported before its first wait
            mRetryLoggingRoutine = handle;
        }
    }
}

double GameAccountManager::RetryAttemptTimeOutSeconds() {
    // The longest one request may take: waiting for a connection, its own time-out, then the grace
    // for aborting it.
    const double request = WebRequestPipeline::kConnectWaitSeconds +
                           WebManager::Instance()->GetPipeline().DefaultRequestTimeOut() +
                           WebRequestPipeline::kAbortGraceSeconds;
    // The server information, then the login and the user data, each of which may wait for a connection.
    return ServerConnection::kServerInfoTimeOutSeconds + 2.0 * request + kRetryAttemptMarginSeconds;
}

engine::Routine GameAccountManager::RetryAccountLogging(AuthCallback callback) {
    int32_t retryCount = kRetryLoginAttempts;
    // Spaces re-logins from the last login: one made 2 seconds ago leaves the interval less 2
    // seconds to wait. The cap at the interval makes the remaining wait zero once it has passed.
    const float elapsed = std::min(RealTime() - mRetryLoginLastTime, kRetryLoginIntervalSeconds);
    if (elapsed > 0.0f) {
        co_await engine::WaitForSecondsRealtime(std::max(kRetryLoginIntervalSeconds - elapsed, 0.0f));
    }
    while (true) {
        // Checked on each round, since the session may have become ready during the wait before
        // it.
        if (IsSessionReady()) {
            ReportRetry(callback, AuthErrorCode::SUCCESS);
            co_return;
        }
        // Shared with the chain's callback, which may answer after this coroutine has moved on or
        // been stopped.
        const auto attempt = std::make_shared<RetryAttempt>();
        const auto run = std::make_shared<LoginChainRun>();
        mRetryChain = run;
        RequestAccountLogin(
            [attempt](AuthErrorCode code) {
                attempt->code = code;
                attempt->waiting = false;
            },
            true, run);
        const double deadline = engine::Time::RealtimeSinceStartup() + RetryAttemptTimeOutSeconds();
        // A named wait: the compiler mishandles a temporary with captures inside a co_await expression.
        engine::WaitWhile unanswered([attempt, deadline] {
            // The wait ends on an answer, a lost connection or the deadline. The last two leave
            // the code UNKNOWN, which the checks below treat as a failed attempt.
            return attempt->waiting && WebManager::Instance()->IsConnectServer() &&
                   engine::Time::RealtimeSinceStartup() < deadline;
        });
        co_await unanswered;
        // An attempt given up on stays given up: a late answer of its chain changes nothing.
        run->cancelled = true;
        mRetryChain.reset();

        const AuthErrorCode code = attempt->code;
        // The player may have logged out while waiting, so this comes before the answer is looked
        // at.
        if (!mLoggedIn) {
            ReportRetry(callback, AuthErrorCode::NOT_SIGNED);
            co_return;
        }
        if (code == AuthErrorCode::VERSION_WRONG || code == AuthErrorCode::SYSTEM_MAINTENANCE) {
            // Trying again cannot help with these two. OnLogout gets false because stopping the
            // retry would stop the coroutine that is making this call; ReportRetry clears the
            // retry state instead.
            OnLogout(false, [this, callback, code] { ReportRetry(callback, code); });
            co_return;
        }
        if (code == AuthErrorCode::SUCCESS) {
            ReportRetry(callback, AuthErrorCode::SUCCESS);
            RaiseLocalMode();
            co_return;
        }
        if (!WebManager::Instance()->IsConnectServer()) {
            ReportRetry(callback, AuthErrorCode::NETWORK_ERROR);
            co_return;
        }
        // Pauses between attempts but not after the last: a count of 3 gives three attempts and
        // two pauses, then TIME_OUT.
        if (retryCount > 1) {
            co_await engine::WaitForSeconds(kRetryLoginPauseSeconds);
        }
        --retryCount;
        if (retryCount < 1) {
            ReportRetry(callback, AuthErrorCode::TIME_OUT);
            co_return;
        }
    }
}

// The state is cleared before the callback runs, so the callback may itself start a new re-login
// without getting ALREADY_REQUEST.
void GameAccountManager::ReportRetry(const AuthCallback& callback, AuthErrorCode code) {
    mRetryLogging = false;
    mRetryLoggingRoutine = {};
    Report(callback, code);
}

// Stops the re-login without reporting to its callback.
void GameAccountManager::StopRetryLogging() {
    if (!mRetryLogging) {
        return;
    }
    StopCoroutine(mRetryLoggingRoutine);
    mRetryLogging = false;
    mRetryLoggingRoutine = {};
    if (mRetryChain) {
        // Stopping the coroutine does not stop the requests already sent; without this mark a late
        // login reply would still open a session.
        mRetryChain->cancelled = true;
        mRetryChain.reset();
    }
}

void GameAccountManager::RaiseLocalMode() {
    UIEvent::Invoke<EventLocalMode>();
}
