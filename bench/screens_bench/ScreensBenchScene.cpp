/*
 * Builds the world a screen benchmark runs in and takes it down again. The constructor starts an
 * engine, loads the tables from the sample folder, through the rewrite if one is given, then sets
 * up the window manager, a camera and the caller's templates.
 */
#include "ScreensBenchScene.h"

#include <optional>
#include <string>

#include "bench/BenchEngine.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tables/TextAssetSource.h"
#include "ui/UIManager.h"

ScreensBenchScene::ScreensBenchScene(void (*registerScreens)(), TableRewrite rewrite) {
    mEngine = MakeBenchEngine("screens-bench-data");
    GameTableManager& tables = GameTableManager::Instance();
    TextAssetSource sample = TextAssetSources::FromFolder(std::string(CLIENT_DATA_DIR) + "/bundles");
    if (rewrite) {
        // The wrapper owns the original source; a path with no text stays empty and never reaches
        // the rewrite.
        sample = [sample = std::move(sample), rewrite](std::string_view path) -> std::optional<std::string> {
            std::optional<std::string> text = sample(path);
            return text ? std::optional(rewrite(path, std::move(*text))) : text;
        };
    }
    tables.SetBundleTextSource(std::move(sample));
    tables.LoadBundleTablesNow("en");
    tables.LoadResourcesTablesNow("en");
    UIManager::Instance().Initialize();
    engine::GameObject::Create("UICamera")
        .AddComponent<engine::Camera>()
        .SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
    registerScreens();
}

ScreensBenchScene::~ScreensBenchScene() {
    // A destructor's body runs before its members are destroyed, so these singletons go while
    // mEngine still exists.
    UIManager::DestroyInstanceForTests();
    UserManager::DestroyInstanceForTests();
    GameTableManager::DestroyInstanceForTests();
}
