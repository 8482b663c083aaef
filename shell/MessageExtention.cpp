/*
 * Forwards both calls to the root found at that moment, so a missing root loses the message
 * without an error.
 */
#include "shell/MessageExtention.h"

#include "shell/GameSceneManager.h"

bool MessageExtention::Send(const IMessage& msg) {
    GameSceneManager* root = GameSceneManager::FindRoot();
    return root && root->SendMessage(&msg);
}

void MessageExtention::Post(std::unique_ptr<IMessage> msg) {
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->PostMessage(std::move(msg));
}
