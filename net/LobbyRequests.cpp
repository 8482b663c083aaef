/*
 * Turns errors and result codes into the one-button dialog. The text-id form of RequestException
 * gets its text from ResultText and hands it to the string form, which Guard also uses.
 */
#include "net/LobbyRequests.h"

#include <string>

#include "engine/core/Debug.h"
#include "tables/GameTableManager.h"

void LobbyRequests::Guard(const std::function<void()>& build, std::function<void()> onFailure) {
    try {
        build();
    } catch (const std::exception& error) {
        // Only std::exception and types derived from it are caught; anything else passes through
        // to the caller.
        RequestException(error.what(), std::move(onFailure));
    }
}

void LobbyRequests::RequestException(const std::string& message, std::function<void()> callback) {
    mPresenter.SystemMessageOpen(NetworkDialogButtons::EdgeAndButtonOne, message, std::move(callback));
}

void LobbyRequests::RequestException(int32_t errorCode, std::function<void()> callback) {
    RequestException(ResultText(errorCode), std::move(callback));
}

std::string LobbyRequests::ResultText(int32_t code) {
    std::string text = GameTableManager::GetText(code);
    // An empty text is taken as tables not loaded yet: they are loaded and the lookup repeated
    // once, and a second empty text is returned as it is.
    if (text.empty()) {
        GameTableManager::Instance().LoadTextTables();
        text = GameTableManager::GetText(code);
    }
    return text;
}

void LobbyRequests::WarnMissing(const char* reply, const char* field) {
    engine::Debug::LogWarning(std::string(reply) + ": the reply lacks " + field + "; nothing written for it");
}
