#include "ScreensBenchScene.h"

#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

ScreensBenchScene::ScreensBenchScene(void (*registerScreens)()) {
    engine::Debug::SetConsoleEcho(false);
    engine::EngineOptions options;
    options.headless = true;
    options.resourcesDir = CLIENT_DATA_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "screens-bench-data";
    options.randomSeed = 1;
    mEngine = std::make_unique<engine::Engine>(std::move(options));
    GameTableManager& tables = GameTableManager::Instance();
    tables.SetBundleTextSource(TextAssetSources::FromFolder(std::string(CLIENT_DATA_DIR) + "/bundles"));
    tables.LoadBundleTablesNow("en");
    tables.LoadResourcesTablesNow("en");
    UIManager::Instance().Initialize();
    engine::GameObject::Create("UICamera")
        .AddComponent<engine::Camera>()
        .SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
    registerScreens();
}

ScreensBenchScene::~ScreensBenchScene() {
    UIManager::DestroyInstanceForTests();
    UserManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
}
