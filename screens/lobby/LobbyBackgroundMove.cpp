#include "screens/lobby/LobbyBackgroundMove.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "shell/GameSceneManager.h"
#include "shell/UILobbyBGManager.h"
#include "ui/UIManager.h"

namespace LobbyBackgroundMove {

namespace {

constexpr const char* kLobbyWindow = "UIWindowLobby";

engine::GameObject* ShownBackground() {
    if (!UILobbyBGManager::IsInstance()) {
        return nullptr;
    }
    engine::GameObject* background = UILobbyBGManager::Instance()->GetLobbyBGObject();
    return background && background->IsActiveInHierarchy() ? background : nullptr;
}

}  // namespace

void Play(Lobby_BG_MoveType type, bool bGotoLobby, std::function<void()> onFinish) {
    GameSceneManager* root = GameSceneManager::FindRoot();
    if (root && ShownBackground()) {
        root->ChangeLobbyBG(type, bGotoLobby, std::move(onFinish));
        return;
    }
    if (onFinish) {
        onFinish();
    } else if (bGotoLobby) {
        UIManager::Instance().OpenModalWindow(kLobbyWindow);
    }
}

void Hide() {
    if (engine::GameObject* background = ShownBackground()) {
        background->SetActive(false);
    }
}

}  // namespace LobbyBackgroundMove
