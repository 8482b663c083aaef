/*
 * Calls the presenter and checks what the player would see: the common dialog, the network error
 * popup, the busy indicator and the toast, along with the links that are let through. Each window
 * is looked up in UIManager after the call, since the presenter returns none. Links end in a list
 * kept by the fixture instead of a browser.
 */
#include "shell/UINetworkPresenter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

class UINetworkPresenterTest : public engine::testing::UIFixture {
protected:
    void SetUp() override { UIFixture::SetUp(); }
    void TearDown() override {
        // Goes before the base fixture, so that windows a test left open do not turn up in the
        // next one.
        UIManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    // The launcher captures the fixture, so the presenter must not outlive the test. It returns
    // true to report a successful launch.
    UINetworkPresenter MakePresenter() {
        return UINetworkPresenter([this](const std::string& url) {
            mLaunched.push_back(url);
            return true;
        });
    }

    // Null when no dialog is showing, which is how the tests see that a press has closed it.
    static UIWindowDialogCommon* ShowingDialog() {
        return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    }

    std::vector<std::string> mLaunched;
};

TEST_F(UINetworkPresenterTest, LinksGoThroughTheCheckedOpener) {
    UINetworkPresenter presenter = MakePresenter();
    // A script link is refused with a warning and never reaches the launcher, so only the https
    // link is recorded.
    presenter.OpenURL("javascript:alert(1)");
    presenter.OpenURL("https://store.example/app?id=1");
    EXPECT_EQ(mLaunched, std::vector<std::string>{"https://store.example/app?id=1"});
    EXPECT_TRUE(Log().Contains(engine::LogType::Warning, "refusing to open"));
}

TEST_F(UINetworkPresenterTest, SystemMessagesOpenTheCommonDialogOnTheTopLayer) {
    UINetworkPresenter presenter = MakePresenter();
    int pressed = 0;
    presenter.SystemMessageOpen(NetworkDialogButtons::EdgeAndButtonOne, "closed for today",
                                [&] { ++pressed; });

    UIWindowDialogCommon* dialog = ShowingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), "closed for today");
    EXPECT_EQ(dialog->GetButtonOption(), DialogButtonOptionType::EdgeAndButtonOne);
    EXPECT_EQ(dialog->GetCurrentLayer(), SortingLayerType::Top);

    dialog->OnConfirmClick();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ShowingDialog(), nullptr);
}

TEST_F(UINetworkPresenterTest, ADialogThatStaysComesBackAfterEveryPress) {
    UINetworkPresenter presenter = MakePresenter();
    int pressed = 0;
    // The last argument makes the dialog stay; without it, as in the test above, one press closes
    // it.
    presenter.SystemMessageOpen(
        NetworkDialogButtons::ButtonOne, "update the client", [&] { ++pressed; }, true);

    for (int press = 1; press <= 2; ++press) {
        // Looked up again for each press, since a pointer from before the press need not be the
        // dialog that came back.
        UIWindowDialogCommon* dialog = ShowingDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDescription(), "update the client");
        dialog->OnConfirmClick();
        EXPECT_EQ(pressed, press);
    }
    EXPECT_NE(ShowingDialog(), nullptr);
}

TEST_F(UINetworkPresenterTest, TheNetworkErrorPopupOpensOnceUntilConfirmed) {
    UINetworkPresenter presenter = MakePresenter();
    presenter.OpenNetworkErrorPopup(1, 100001106, 3);
    UINetworkErrorPopup* popup = UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDescriptionTextId(), 100001106);

    presenter.OpenNetworkErrorPopup(1, 100000058, 3);
    // The second call is dropped, not queued: the popup keeps the first text id, and the other one
    // shows only when asked for again after the confirm.
    EXPECT_EQ(popup->GetDescriptionTextId(), 100001106) << "a second failure must not replace the open popup";

    popup->OnConfirm();
    presenter.OpenNetworkErrorPopup(1, 100000058, 3);
    popup = UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDescriptionTextId(), 100000058);
}

TEST_F(UINetworkPresenterTest, TheIndicatorHidesItselfAfterItsTimeOut) {
    UINetworkPresenter presenter = MakePresenter();
    presenter.StartIndicator(true, 2.0, NetworkPresenter::kIndicatorTextId);
    EXPECT_TRUE(presenter.IsIndicate());
    // The time-out is 2.0 seconds: at 1.9 the indicator still shows, and 0.2 more makes 2.1, just
    // past the limit.
    StepSeconds(1.9);
    EXPECT_TRUE(presenter.IsIndicate());
    StepSeconds(0.2);
    EXPECT_FALSE(presenter.IsIndicate());

    presenter.StartIndicator(false, 0.0, NetworkPresenter::kIndicatorTextId);
    EXPECT_TRUE(presenter.IsIndicate()) << "no time-out given: the configured one applies";
    // An explicit stop hides the indicator at once, whatever is left of the time-out.
    presenter.StopIndicator();
    EXPECT_FALSE(presenter.IsIndicate());
}

TEST_F(UINetworkPresenterTest, ToastsOpenTheToastWindow) {
    UINetworkPresenter presenter = MakePresenter();
    presenter.OpenToast("enter your account id", 1.0f);
    const auto* toast = UIManager::Instance().FindUIWindow<UIWindowToast>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetLabel()->GetText(), "enter your account id");
}

}  // namespace
