/*
 * Exercises the shared message dialog and the download question built beside it: which texts and
 * buttons appear, and which answer reaches the caller. Each test opens a dialog through a static
 * Open variant or the UI manager, then clicks buttons or raises the escape event. Answers are
 * collected by callbacks that capture locals by reference, so those locals are declared before the
 * dialog opens. Button clicks need one stepped frame after opening, because the wiring happens
 * then.
 */
#include "ui/UIWindowDialogCommon.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/UIFixture.h"
#include "ui/UIWindowDialogUpdate.h"

namespace {

using UIWindowDialogCommonTest = engine::testing::UIFixture;

TEST_F(UIWindowDialogCommonTest, TextsFallBackToTheDefaultTitleAndHideAnEmptySubDescription) {
    UIWindowDialogCommon* plain = UIWindowDialogCommon::Open(DialogButtonOptionType::ButtonOne, "body", {});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTitle(), GameTableManager::GetText(UIWindowDialogCommon::kDefaultTitleText));
    EXPECT_EQ(plain->GetDescription(), "body");
    EXPECT_FALSE(plain->IsSubDescriptionShown());
    EXPECT_EQ(plain->GetCurrentLayer(), SortingLayerType::Middle) << "the template's layer";
    // The flag differs with the layer: it is off for this dialog on the template's layer and on
    // for the one below, which is opened on the top layer.
    EXPECT_FALSE(plain->mCloseDestory);

    UIWindowDialogCommon* custom =
        UIWindowDialogCommon::OpenCustomTitle(DialogButtonOptionType::ButtonTwo, 100000089, 100000094, 0, {},
                                              static_cast<int>(SortingLayerType::Top));
    EXPECT_EQ(custom->GetTitle(), GameTableManager::GetText(100000089));
    EXPECT_FALSE(custom->IsSubDescriptionShown()) << "sub-description id 0";
    EXPECT_TRUE(custom->IsResendPopup());
    EXPECT_TRUE(custom->mCloseDestory) << "on the top layer";

    // This overload takes the sub-description as a string, and a non-empty one makes its label
    // show.
    UIWindowDialogCommon* both = UIWindowDialogCommon::Open(DialogButtonOptionType::Edge, "body", "more", {});
    EXPECT_TRUE(both->IsSubDescriptionShown());
    EXPECT_EQ(both->GetSubDescription(), "more");
}

TEST_F(UIWindowDialogCommonTest, ButtonOptionsShowTheEdgeAndTheFirstButtons) {
    struct Case {
        DialogButtonOptionType option;
        bool edge;
        int buttons;
    };
    const Case cases[] = {
        {DialogButtonOptionType::None, false, 0},
        {DialogButtonOptionType::Edge, true, 0},
        {DialogButtonOptionType::ButtonOne, false, 1},
        {DialogButtonOptionType::ButtonThree, false, 3},
        {DialogButtonOptionType::EdgeAndButtonTwo, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        UIWindowDialogCommon* dialog = UIWindowDialogCommon::Open(c.option, "body", {});
        EXPECT_EQ(dialog->GetEdgeButton()->GetGameObject().IsActiveSelf(), c.edge);
        // Buttons fill from index 0, so EdgeAndButtonTwo shows 0 and 1 and hides the rest. The
        // edge button is separate and does not count towards the number.
        for (int index = 0; index < UIBaseDialogWindow::kButtonCount; ++index)
            EXPECT_EQ(dialog->GetButton(index)->GetGameObject().IsActiveSelf(), index < c.buttons) << index;
        // The first button carries the confirm text by default, even for options that hide it.
        EXPECT_EQ(dialog->GetButtonLabel(0)->GetText(),
                  GameTableManager::GetText(UIBaseDialogWindow::kConfirmText));
        // Closing here keeps the dialogs of successive cases from piling up.
        dialog->OnClose();
    }
}

TEST_F(UIWindowDialogCommonTest, StackedSystemMessagesAnswerThroughTheirOwnButtons) {
    std::vector<DialogButtonClickType> lowerAnswers;
    std::vector<DialogButtonClickType> upperAnswers;
    UIWindowDialogCommon* lower =
        UIWindowDialogCommon::SystemMessageOpen(DialogButtonOptionType::EdgeAndButtonTwo, "lower",
                                                [&](DialogButtonClickType a) { lowerAnswers.push_back(a); });
    UIWindowDialogCommon* upper =
        UIWindowDialogCommon::SystemMessageOpen(DialogButtonOptionType::EdgeAndButtonTwo, "upper",
                                                [&](DialogButtonClickType a) { upperAnswers.push_back(a); });
    // A second system message must get a window of its own. If the first were reused, its text and
    // callback would be replaced and the lower question would go unanswered.
    ASSERT_NE(lower, upper);
    EXPECT_EQ(UIManager::Instance().GetTopUI(), upper);
    StepFrames(1);  // the buttons are wired on the first frame

    upper->GetButton(0)->Click();
    // The first click closes the dialog, so the second must not add an answer.
    upper->GetButton(0)->Click();
    EXPECT_EQ(upperAnswers, std::vector<DialogButtonClickType>{DialogButtonClickType::Confirm})
        << "closed after one";
    EXPECT_TRUE(lower->GetGameObject().IsActiveSelf());
    // Closing the upper message makes the lower one the top window again, still open and with its
    // own callback untouched.
    EXPECT_EQ(UIManager::Instance().GetTopUI(), lower);

    // With these flags a confirm answers but leaves the window open, while a cancel still closes
    // it. The four clicks below therefore give three answers: Confirm twice, then one Cancel,
    // after which the closed window no longer responds.
    lower->SetDontClose(true, false);
    lower->GetButton(0)->Click();
    lower->GetButton(0)->Click();
    lower->GetEdgeButton()->Click();
    lower->GetButton(1)->Click();
    EXPECT_EQ(lowerAnswers, (std::vector<DialogButtonClickType>{DialogButtonClickType::Confirm,
                                                                DialogButtonClickType::Confirm,
                                                                DialogButtonClickType::Cancel}));
    EXPECT_FALSE(lower->GetGameObject().IsActiveSelf());
}

TEST_F(UIWindowDialogCommonTest, TheBackKeyAnswersCancelOnce) {
    int cancels = 0;
    UIWindowDialogCommon::Open(
        DialogButtonOptionType::ButtonOne, "body",
        [&cancels](DialogButtonClickType a) { cancels += a == DialogButtonClickType::Cancel; });
    UIEvent::Invoke<EventEscape>();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true), nullptr);
}

TEST_F(UIWindowDialogCommonTest, TheDownloadQuestionWritesTheSizeWithAtMostTwoDecimals) {
    struct Case {
        float megabytes;
        const char* written;
    };
    // The number is rounded to two decimals and trailing zeros are dropped: 1.236 gives 1.24,
    // 0.004 rounds to 0.00 and is written as 0, and 12.5 does not become 12.50.
    for (const Case c : {Case{12.5f, "12.5"}, Case{3, "3"}, Case{0.004f, "0"}, Case{1.236f, "1.24"}}) {
        EXPECT_EQ(UIWindowDialogUpdate::FormatMegabytes(c.megabytes), c.written) << c.megabytes;
    }
    auto data = std::make_unique<UIWindowDialogUpdateData>();
    data->mButtonOption = DialogButtonOptionType::ButtonOne;
    data->mMbSize = 12.5f;
    data->mVersion = "1.0.3";
    std::vector<DialogButtonClickType> answers;
    data->mCallBack = [&answers](DialogButtonClickType a) { answers.push_back(a); };
    // Ownership of the data moves into the window here, so every field has to be set before this
    // call.
    auto* dialog = UIManager::Instance().OpenModalWindow<UIWindowDialogUpdate>(std::move(data));
    ASSERT_NE(dialog, nullptr);
    // The size sits inside a longer sentence, so it is searched for instead of compared whole.
    EXPECT_NE(dialog->GetDescription().find("12.5"), std::string::npos) << dialog->GetDescription();
    EXPECT_EQ(dialog->GetVersion(), "1.0.3");
    UIEvent::Invoke<EventEscape>();
    EXPECT_EQ(answers, std::vector<DialogButtonClickType>{DialogButtonClickType::Cancel});
}

}  // namespace
