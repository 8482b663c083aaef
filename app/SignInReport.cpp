/*
 * Records how sign-ins end and passes a failure on as the run's failure. Attach hooks OnOutcome
 * into the login window's host; on a failure it fetches the server's last result code, has Reason
 * word it, then logs the text and reports it to RunOutcome.
 */
#include "app/SignInReport.h"

#include "engine/core/Debug.h"
#include "foundation/RunOutcome.h"
#include "net/LobbyRequests.h"
#include "net/LoginOperations.h"
#include "net/WebManager.h"
#include "screens/lobby/ShellLoginWindowHost.h"
#include "tables/GameTableManager.h"

namespace client {
namespace {

constexpr int32_t kServerUnreachableTextId = 100001004;
constexpr int32_t kNoReplyTextId = 100001106;
constexpr int32_t kNewVersionTextId = 100000058;

}  // namespace

void SignInReport::Attach() {
    // The observer holds this object's address, so it has to be cleared on the host before this
    // object is destroyed.
    ShellLoginWindowHost::Instance().SetSignInObserver([this](AuthErrorCode code) { OnOutcome(code); });
}

std::string SignInReport::Reason(AuthErrorCode code, int32_t resultCode) {
    // A positive result code outranks the failure's own code: 7 without a text gives "the server
    // refused it with result code 7".
    if (resultCode > 0) {
        if (std::string text = LobbyRequests::ResultText(resultCode); !text.empty()) {
            return text + " (result code " + std::to_string(resultCode) + ")";
        }
        return "the server refused it with result code " + std::to_string(resultCode);
    }
    int32_t textId = kNoReplyTextId;
    switch (code) {
        case AuthErrorCode::NETWORK_ERROR:
            textId = kServerUnreachableTextId;
            break;
        case AuthErrorCode::SYSTEM_MAINTENANCE:
            return "the service is under maintenance";
        case AuthErrorCode::VERSION_WRONG:
            textId = kNewVersionTextId;
            break;
        default:
            break;
    }
    const std::string text = GameTableManager::GetText(textId);
    return text.empty() ? "code " + std::to_string(static_cast<int32_t>(code)) : text;
}

void SignInReport::OnOutcome(AuthErrorCode code) {
    if (code == AuthErrorCode::SUCCESS) {
        mSignedIn = true;
        return;
    }
    mFailed = true;
    WebManager* web = WebManager::Instance();
    const LoginOperations* login = web ? web->GetLoginOperations() : nullptr;
    // Zero makes Reason fall back to the failure code.
    const int32_t resultCode = login ? login->GetLastFailureCode() : 0;
    const std::string reason = "sign-in failed: " + Reason(code, resultCode);
    engine::Debug::LogWarning("client: " + reason);
    GameCore::Utils::RunOutcome::ReportFailure(reason);
}

}  // namespace client
