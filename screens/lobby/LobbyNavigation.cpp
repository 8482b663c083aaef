/*
 * Checks and opens modal windows by class name, and puts a background move in front of a follow-up
 * step. The way back to the lobby joins the two: the window open is the callback of the move.
 */
#include "screens/lobby/LobbyNavigation.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "shell/GameSceneManager.h"
#include "shell/LobbyScene.h"
#include "shell/UILobbyBGManager.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"

bool LobbyNavigation::CanOpen(std::string_view windowClass) {
    const auto row = UIResource::GetPrefabData(windowClass);
    // The row supplies the path under which the template must be registered, so a class without a
    // row fails before the lookup.
    return row && engine::Resources::HasTemplate(row->GetPath());
}

UIBaseWindow* LobbyNavigation::Open(std::string_view windowClass, std::unique_ptr<IUIInfoData> data) {
    if (!CanOpen(windowClass)) {
        engine::Debug::LogWarning("LobbyNavigation: " + std::string(windowClass) + " is not available");
        return nullptr;
    }
    return UIManager::Instance().OpenModalWindow(windowClass, std::move(data));
}

void LobbyNavigation::MoveBackgroundThen(Lobby_BG_MoveType type, std::function<void()> then) {
    GameSceneManager* root = GameSceneManager::FindRoot();
    const engine::GameObject* background =
        UILobbyBGManager::IsInstance() ? UILobbyBGManager::Instance()->GetLobbyBGObject() : nullptr;
    // A hidden background plays no move, so nothing would ever run the callback.
    if (!root || !background || !background->IsActiveInHierarchy() ||
        !UILobbyBGManager::Instance()->GetLobbyBG()) {
        if (then) {
            then();
        }
        return;
    }
    // From here the scene manager owns the callback. The early return above has already run it, so
    // it is not passed on twice.
    root->ChangeLobbyBG(type, false, std::move(then));
}

void LobbyNavigation::ReturnToLobby() {
    MoveBackgroundThen(Lobby_BG_MoveType::DEFAULT, [] { Open(LobbyScene::kLobbyWindow); });
}
