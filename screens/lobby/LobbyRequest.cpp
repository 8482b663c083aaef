/*
 * Puts a wait in front of an action: either the daily data check or a server request chosen by the
 * caller. The daily wait continues whatever the outcome, while a fetch continues on success alone.
 */
#include "screens/lobby/LobbyRequest.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"

void LobbyRequest::AfterDailyReset(std::function<void()> then) {
    UserManager::Instance().CheckSendPacketResetDailyData([then = std::move(then)](bool) {
        if (then) {
            then();
        }
    });
}

void LobbyRequest::Fetch(const Send& send, std::function<void()> onSuccess) {
    WebManager* web = engine::FindObjectOfType<WebManager>();
    if (!web || !web->HasLobbyOperations()) {
        engine::Debug::LogWarning("LobbyRequest: no server client to ask");
        // onSuccess is dropped here without a call, so a caller must not count on hearing back.
        return;
    }
    send(*web, [onSuccess = std::move(onSuccess)](const RSCallBackData& result) {
        if (result.success) {
            if (onSuccess) {
                onSuccess();
            }
            return;
        }
        // A request that got no answer has been reported by the connection already.
        if (result.code >= 0) {
            GameCore::Utils::UIUtils::ErrPopup(result.code);
        }
    });
}
