#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tables/UIPrefabTable.h"
#include "tests/support/EngineFixture.h"

namespace {

class NamedTestWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "NamedTestWindow";
    int opens = 0;

protected:
    void OnOpen() override { ++opens; }
};

// Windows of two template ids: a lobby window on the default layer, a top-layer window that outlives scenes.
class PreloadedLobbyWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLobby";
};
class TopLayerWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowSystemToast";
    SortingLayerType GetDefaultSortingLayer() const override { return SortingLayerType::Top; }
};

UIPrefabRow RowOf(int32_t templateId) {
    UIPrefabRow row;
    row.index = templateId;
    return row;
}

class UIManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIManager::Instance().Initialize();
    }
};

TEST_F(UIManagerTest, WindowsOpenByRegisteredClassNameAndReuseTheirPooledCopy) {
    UIManager& ui = UIManager::Instance();
    EXPECT_EQ(ui.OpenModalWindow("NoSuchWindow"), nullptr);
    EXPECT_TRUE(Log().Contains("no window class NoSuchWindow"));

    ui.RegisterWindowClass<NamedTestWindow>();
    auto* first = dynamic_cast<NamedTestWindow*>(ui.OpenModalWindow("NamedTestWindow"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ui.FindUIWindow("NamedTestWindow", true), first);
    EXPECT_EQ(ui.FindUIWindow<NamedTestWindow>(true), first) << "the class and its name find the same window";

    first->Close();
    EXPECT_EQ(ui.FindUIWindow("NamedTestWindow", true), nullptr);
    EXPECT_EQ(ui.OpenModalWindow("NamedTestWindow"), first);
    EXPECT_EQ(first->opens, 2);
}

TEST_F(UIManagerTest, PreLoadingPoolsOneHiddenWindowOfTheRowsClass) {
    UIManager& ui = UIManager::Instance();
    ui.RegisterWindowClass<PreloadedLobbyWindow>();
    ui.PreLoading(RowOf(30003));
    UIBaseWindow* preloaded = ui.FindUIWindow("UIWindowLobby", false);
    ASSERT_NE(preloaded, nullptr);
    EXPECT_FALSE(preloaded->GetGameObject().IsActiveSelf());
    EXPECT_EQ(preloaded->GetCurrentLayer(), SortingLayerType::Default);

    ui.PreLoading(RowOf(30003));
    EXPECT_EQ(ui.OpenModalWindow("UIWindowLobby"), preloaded) << "a pooled window is not built twice";

    ui.PreLoading(RowOf(12345));
    ui.PreLoading(RowOf(30005));  // the ready window's class is not registered here
    EXPECT_EQ(ui.FindUIWindow("UIWindowReady", false), nullptr);
    EXPECT_TRUE(Log().Contains("no window class UIWindowReady"));
}

TEST_F(UIManagerTest, RemoveUISubTopLayerDropsTheSceneWindowsAndKeepsTheTopOnes) {
    UIManager& ui = UIManager::Instance();
    ui.RegisterWindowClass<PreloadedLobbyWindow>();
    ui.RegisterWindowClass<TopLayerWindow>();
    UIBaseWindow* lobby = ui.OpenModalWindow("UIWindowLobby");
    auto* kept = ui.OpenModelessWindow<NamedTestWindow>(nullptr, static_cast<int>(SortingLayerType::Middle));
    kept->isSelfDestroy = false;
    UIBaseWindow* top = ui.OpenModalWindow("UIWindowSystemToast");
    const engine::Ref<UIBaseWindow> lobbyRef(lobby);
    const engine::Ref<UIBaseWindow> keptRef(kept);

    ui.RemoveUISubTopLayer();
    StepFrames(1);
    EXPECT_FALSE(lobbyRef) << "self-destroying: destroyed";
    ASSERT_TRUE(keptRef) << "not self-destroying: only dropped from the pool";
    EXPECT_TRUE(kept->GetGameObject().IsActiveSelf()) << "and left as it was";
    EXPECT_EQ(ui.FindUIWindow<NamedTestWindow>(false), nullptr);
    EXPECT_EQ(ui.FindUIWindow("UIWindowSystemToast", true), top);
}

}  // namespace
