#include "ui/UINetworkErrorPopup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIManager.h"

namespace {

class UINetworkErrorPopupTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIManager::Instance().Initialize();
    }
};

TEST_F(UINetworkErrorPopupTest, ConfirmClosesThePopupBeforeItsCallbackRunsOnce) {
    int calls = 0;
    bool closedFirst = false;
    UINetworkErrorPopup* popup = nullptr;
    popup = UINetworkErrorPopup::Open(
        100000146, 100000076, 100000145,
        [&] {
            ++calls;
            closedFirst = !popup->GetGameObject().IsActiveSelf();
        },
        UINetworkErrorPopup::kNoErrorNumber);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDescriptionTextId(), 100000076);
    EXPECT_EQ(popup->GetErrorNumber(), -1);
    EXPECT_EQ(popup->GetCurrentLayer(), SortingLayerType::Top);

    popup->OnClickConfirm();
    popup->OnClickConfirm();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closedFirst);
}

}  // namespace
