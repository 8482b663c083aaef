#include "app/ClientScenes.h"

#include <memory>
#include <string>

#include "battle/BattleStageManager.h"
#include "battle_view/BattleScreen.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/ComputerOpponentSideFactory.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/UICamera.h"
#include "shell/GameSceneManager.h"

namespace client {

void RegisterClientScenes() {
    engine::SceneManager::RegisterScene(std::string(kFirstSceneName), [] {
        // The root is placed with its UI camera already assigned, so its start-up sees the camera; the
        // camera is the root's child and lives as long as it.
        engine::GameObject& rootObject = engine::GameObject::Create("GameSceneManager");
        rootObject.SetActive(false);
        engine::GameObject& cameraObject = engine::GameObject::Create("UICamera", &rootObject);
        engine::Camera& uiCamera = cameraObject.AddComponent<engine::Camera>();
        // The battle board has a camera of its own; the UI camera draws everything else.
        uiCamera.SetCullingMask(~(1u << BoardShapes::kBattleLayer));
        // Routes the pointer and typed text to the widgets this camera draws.
        cameraObject.AddComponent<engine::ui::UICamera>();
        rootObject.AddComponent<GameSceneManager>().SetUICamera(&uiCamera);
        rootObject.SetActive(true);
    });
    for (const char* name : {"LoginScene", "LobbyScene"}) {
        engine::SceneManager::RegisterScene(name, [] {});
    }
    // The battle screen comes with the scene; the driver it draws for sets the battle up once it has loaded.
    engine::SceneManager::RegisterScene("StageScene", [] {
        BattleStageManager& driver = *BattleStageManager::Instance();
        BattleScreen::Build(driver, std::make_unique<ComputerOpponentSideFactory>(driver));
    });
}

}  // namespace client
