#include "ui/UIManager.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

class NamedTestWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "NamedTestWindow";
    int opens = 0;

protected:
    void OnOpen() override { ++opens; }
};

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

}  // namespace
