#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "shell/GameSceneManager.h"
#include "tests/support/UIFixture.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIManager.h"
#include "ui/UIWindowTemplate.h"

namespace shell_test {

// The windows the shell opens by class name; in these tests each one only records that it opened.
struct WindowOpenLog {
    std::vector<std::string> names;
    // Runs as a window opens, for checks of what was ready at that moment.
    std::function<void(std::string_view name, const IUIInfoData* data)> onOpen;

    static WindowOpenLog& Get() {
        static WindowOpenLog log;
        return log;
    }
};

template <const char* Name>
class RecordedWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = Name;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override {
        UIBaseWindow::SetInfo(std::move(record));
        WindowOpenLog& log = WindowOpenLog::Get();
        log.names.emplace_back(Name);
        if (log.onOpen)
            log.onOpen(Name, GetInfoData());
    }
};

inline constexpr char kLoginWindow[] = "UIWindowLogin";
inline constexpr char kLobbyWindow[] = "UIWindowLobby";
inline constexpr char kReadyWindow[] = "UIWindowReady";
inline constexpr char kProfileWindow[] = "UIWindowProfile";
inline constexpr char kBattleLogWindow[] = "UIWindowBattleLog";

inline constexpr int kFrameLimit = 900;

// The window's template under the path its template row names.
template <const char* Name>
void RegisterRecordedTemplate() {
    engine::Resources::RegisterTemplate(std::string("UI/") + Name, [](engine::GameObject& root) {
        UIWindowTemplate::AddWindow<RecordedWindow<Name>>(root, SortingLayerType::Default);
    });
}

inline bool IsSettledIn(const GameSceneManager& root, GameSceneType type) {
    return root.GetCurSceneType() == type && !root.IsChangingScene() && !root.GetCurScene()->IsLoading();
}

// A headless engine with the engine scenes the shell loads and the lobby screens' windows registered, over
// the build's data folder, so that the patch scene finds the packaged content.
class ShellSceneFixture : public engine::testing::UIFixture {
protected:
    std::filesystem::path ResourcesDir() const override { return BuiltDataDir(); }

    void SetUp() override {
        UIFixture::SetUp();
        for (const char* scene : {"LoginScene", "LobbyScene", "StageScene"})
            engine::SceneManager::RegisterScene(scene, [] {});
        RegisterRecordedTemplate<kLoginWindow>();
        RegisterRecordedTemplate<kLobbyWindow>();
        RegisterRecordedTemplate<kReadyWindow>();
        RegisterRecordedTemplate<kProfileWindow>();
        RegisterRecordedTemplate<kBattleLogWindow>();
        WindowOpenLog::Get() = {};
    }

    void TearDown() override {
        WindowOpenLog::Get() = {};
        UIFixture::TearDown();
    }

    static GameSceneManager& CreateRoot(std::string objectName = "GameSceneManager") {
        return engine::GameObject::Create(std::move(objectName)).AddComponent<GameSceneManager>();
    }

    bool StepUntilFrame(const std::function<bool()>& predicate) {
        return StepFramesUntil(predicate, kFrameLimit);
    }

    bool StepUntilSettledIn(const GameSceneManager& root, GameSceneType type) {
        return StepUntilFrame([&] { return IsSettledIn(root, type); });
    }

    GameSceneManager& StartInLogin() {
        GameSceneManager& root = CreateRoot();
        EXPECT_TRUE(StepUntilSettledIn(root, GameSceneType::LoginScene));
        return root;
    }

    static const std::vector<std::string>& OpenedWindows() { return WindowOpenLog::Get().names; }
};

}  // namespace shell_test
