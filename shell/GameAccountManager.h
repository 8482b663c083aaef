#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/MonoSingleton.h"
#include "net/AuthErrorCode.h"
#include "net/RSCallBackData.h"
#include "shell/AccountInfo.h"
#include "shell/AccountPlatform.h"
#include "shell/AccountTerms.h"

// Signs the player in and keeps the login session: the login chain (server information, login, session,
// user data) and the re-login that restores the session after the socket reconnects. Logged in (the player
// signed in and has not logged out) and session open (the server accepts requests now) are separate: a
// socket loss closes the session and keeps the player logged in. Main thread only.
class GameAccountManager : public GameCore::Pattern::MonoSingleton<GameAccountManager> {
public:
    using AuthCallback = std::function<void(AuthErrorCode)>;

    static constexpr float kRetryLoginIntervalSeconds = 3.0f;
    static constexpr int32_t kRetryLoginAttempts = 3;
    static constexpr float kRetryLoginPauseSeconds = 1.0f;
    static constexpr double kReconnectTimeOutSeconds = 5.0;

    GameAccountManager();
    ~GameAccountManager() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The live manager, without making one; null when there is none.
    static GameAccountManager* Existing();

    // Builds the platform (reading the sign-in cache) and listens to the socket's connect and close.
    void Initialize();

    // Held in memory for this process only: never stored, never logged.
    void SetInputIDandPassWord(std::string id, std::string password);
    const std::string& GetInputEmailID() const { return mInputEmailID; }
    const std::string& GetInputPassword() const { return mInputPassword; }

    // The player's login; a login already made is logged out first.
    void OnAccountLogin(AuthCallback callback);
    void OnLogout(bool stopRetry, std::function<void()> onCallback);
    // The server forgot the session; the socket-connected event that follows starts a re-login.
    void ResetLoginSession() { mLoginSession = false; }

    // A session is open.
    static bool IsLogging();
    // Nobody is logged in (or there is no manager).
    static bool IsLogout();
    bool HasUserKey(int64_t& userKey) const;

    void OnConnectSocket();
    void OnClosedSocket();

    AccountInfo& LoginAccount() { return mLoginAccount; }
    const AccountInfo& LoginAccount() const { return mLoginAccount; }
    AccountTerms& TermsOfAccount() { return mTermsOfAccount; }
    // The reply of the login that opened the session; none while no session is open.
    const std::optional<RSCallBackData>& LoginResponseData() const { return mLoginResponseData; }
    // None before Initialize.
    AccountPlatform* CurrentAuthPlatform() const { return mCurrentAuthPlatform.get(); }

    bool IsLoggedIn() const { return mLoggedIn; }
    bool IsLoginSession() const { return mLoginSession; }
    bool IsRetryLogging() const { return mRetryLogging; }

    // How long one re-login attempt may wait for the chain: longer than the chain's own worst case.
    static double RetryAttemptTimeOutSeconds();

private:
    struct LoginChainRun;
    struct RetryAttempt;

    void RequestAccountLogin(AuthCallback loginCB, bool retry, std::shared_ptr<LoginChainRun> run);
    void SendLogin(AuthCallback loginCB, bool retry, std::shared_ptr<LoginChainRun> run);
    void RequestUserData(AuthCallback loginCB, std::shared_ptr<LoginChainRun> run);
    bool OnConnect(const RSCallBackData& reply);
    void OnDisconnect(std::function<void()> onCallback);
    void RequestLoginSession(bool indicator, AuthCallback callback);
    void OnRetryAccountLogin(AuthCallback callback);
    engine::Routine RetryAccountLogging(AuthCallback callback);
    void ReportRetry(const AuthCallback& callback, AuthErrorCode code);
    void StopRetryLogging();
    void CloseSession();
    void RaiseLocalMode();
    // Tells a signed-in player that the server went away; its Retry connects and signs in again, and shows
    // the popup once more while that fails.
    void ShowServerLost();
    bool IsSessionReady() const { return mLoginSession && mLoginUserDataLoaded; }

    AccountInfo mLoginAccount;
    AccountTerms mTermsOfAccount;
    std::optional<RSCallBackData> mLoginResponseData;
    std::unique_ptr<AccountPlatform> mCurrentAuthPlatform;
    std::string mInputEmailID;
    std::string mInputPassword;

    bool mLoggedIn = false;
    bool mLoginSession = false;
    // The user data of the open session arrived; a session without it is not ready.
    bool mLoginUserDataLoaded = false;
    float mRetryLoginLastTime = 0.0f;

    bool mRetryLogging = false;
    engine::RoutineHandle mRetryLoggingRoutine;
    std::shared_ptr<LoginChainRun> mRetryChain;

    inline static engine::Ref<GameAccountManager> sLive;
};
