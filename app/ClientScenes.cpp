#include "app/ClientScenes.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/GameSceneManager.h"

namespace client {

void RegisterClientScenes() {
    engine::SceneManager::RegisterScene(std::string(kFirstSceneName), [] {
        engine::GameObject::Create("GameSceneManager").AddComponent<GameSceneManager>();
    });
    for (const char* name : {"LoginScene", "LobbyScene", "StageScene"}) {
        engine::SceneManager::RegisterScene(name, [] {});
    }
}

}  // namespace client
