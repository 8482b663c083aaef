#include "ui/UINetworkErrorPopup.h"

#include <gtest/gtest.h>

#include "tests/support/UIFixture.h"

namespace {

using UINetworkErrorPopupTest = engine::testing::UIFixture;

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
    EXPECT_EQ(popup->GetErrorNumber(), -1);
    EXPECT_EQ(popup->GetCurrentLayer(), SortingLayerType::Top);
    EXPECT_EQ(UIManager::Instance().GetTopUI(), nullptr) << "it takes the back key but is no top window";

    popup->OnConfirm();
    popup->OnConfirm();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(closedFirst);
}

TEST_F(UINetworkErrorPopupTest, TheErrorNumberFollowsTheDescriptionInBrackets) {
    const std::string description = GameTableManager::GetText(100000094);
    struct Case {
        int32_t number;
        std::string shown;
    };
    for (const Case& c :
         {Case{0, description + "[0]"}, Case{-1, description}, Case{404, description + "[404]"}}) {
        UINetworkErrorPopup* popup = UINetworkErrorPopup::Open(100000099, 100000094, 100000079, {}, c.number);
        EXPECT_EQ(popup->GetDescription(), c.shown);
        popup->OnConfirm();
    }
}

TEST_F(UINetworkErrorPopupTest, OpenModalRefusesASecondPopupWhileOneShows) {
    int calls = 0;
    UINetworkErrorPopup* first =
        UINetworkErrorPopup::OpenModal(100000099, 100000094, 100000079, [&calls] { ++calls; });
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UINetworkErrorPopup::OpenModal(100000099, 100000076, 100000079, [&calls] { calls += 10; }),
              nullptr);
    EXPECT_EQ(first->GetDescriptionTextId(), 100000094);
    UIEvent::Invoke<EventEscape>();  // the back key closes it
    EXPECT_EQ(calls, 1);
    EXPECT_NE(UINetworkErrorPopup::OpenModal(100000099, 100000076, 100000079, {}), nullptr);
}

}  // namespace
