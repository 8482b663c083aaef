#include "ui/UIWindowDialogCommon.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"
#include "ui/UIManager.h"

namespace {

class UIWindowDialogCommonTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIManager::Instance().Initialize();
    }
};

TEST_F(UIWindowDialogCommonTest, DialogsStackAndEachAnswersItsOwnCallback) {
    DialogButtonClickType firstAnswer = DialogButtonClickType::CustomButton;
    int secondCalls = 0;
    UIWindowDialogCommon* first = UIWindowDialogCommon::Open(
        DialogButtonOptionType::ButtonOne, "one", [&](DialogButtonClickType click) { firstAnswer = click; });
    UIWindowDialogCommon* second = UIWindowDialogCommon::Open(DialogButtonOptionType::ButtonTwo, "two",
                                                              [&](DialogButtonClickType) { ++secondCalls; });
    ASSERT_NE(first, second);
    EXPECT_EQ(first->GetTransform().GetParent(),
              &UIManager::Instance().GetLayerParent(SortingLayerType::Middle)->GetTransform());

    second->OnClickButton(DialogButtonClickType::Confirm);
    second->OnClickButton(DialogButtonClickType::Confirm);
    EXPECT_EQ(secondCalls, 1) << "a closed dialog answers once";
    EXPECT_TRUE(first->GetGameObject().IsActiveSelf());
    first->OnClickButton(DialogButtonClickType::Cancel);
    EXPECT_EQ(firstAnswer, DialogButtonClickType::Cancel);

    const UIWindowDialogCommon* again =
        UIWindowDialogCommon::Open(DialogButtonOptionType::ButtonOne, "again", {});
    EXPECT_TRUE(again == first || again == second) << "a closed dialog is reused";
}

}  // namespace
