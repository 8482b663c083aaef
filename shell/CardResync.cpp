/*
 * Defers the card list request until the error popup runs its callback, holding the network client
 * by a checked reference; if the client is gone, the response callback is dropped uncalled.
 */
#include "shell/CardResync.h"

#include <utility>

#include "engine/core/Ref.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"

void CardResync::Request(WebManager& web, int32_t code, WebManager::ResponseCallback responseCallback) {
    // The popup may outlive the network client; a gone one sends nothing.
    GameCore::Utils::UIUtils::ErrPopup(
        code, [webRef = engine::Ref<WebManager>(&web), callback = std::move(responseCallback)]() mutable {
            WebManager* client = webRef.Get();
            if (!client) {
                return;
            }
            // The user key is read now, not when the popup opened.
            client->RequestGetAllCardList(UserManager::Instance().GetUserKey(), std::move(callback));
        });
}
