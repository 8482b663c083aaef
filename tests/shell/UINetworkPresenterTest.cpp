#include "shell/UINetworkPresenter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

class UINetworkPresenterTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIManager::Instance().Initialize();
    }
    void TearDown() override {
        UIManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    UINetworkPresenter MakePresenter() {
        return UINetworkPresenter([this](const std::string& url) {
            mLaunched.push_back(url);
            return true;
        });
    }

    static UIWindowDialogCommon* ShowingDialog() {
        return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    }

    std::vector<std::string> mLaunched;
};

TEST_F(UINetworkPresenterTest, OnlyHttpAndHttpsLinksReachTheBrowser) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://store.example/app?id=1", true},
        {"HTTP://store.example/", true},
        {"http://127.0.0.1:8080/page", true},
        {"", false},
        {"store.example/app", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://store.example/", false},
        {"--help", false},
        {"http://", false},
        {"https:///no-host", false},
        {"https://store.example/a b", false},
        {"https://store.example/\n--new-window", false},
    };
    UINetworkPresenter presenter = MakePresenter();
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(UINetworkPresenter::IsOpenableURL(c.url), c.opens);
        presenter.OpenURL(c.url);
        if (c.opens) {
            expected.emplace_back(c.url);
        }
    }
    EXPECT_EQ(mLaunched, expected);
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

    dialog->OnClickButton(DialogButtonClickType::Confirm);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(ShowingDialog(), nullptr);
}

TEST_F(UINetworkPresenterTest, ADialogThatStaysComesBackAfterEveryPress) {
    UINetworkPresenter presenter = MakePresenter();
    int pressed = 0;
    presenter.SystemMessageOpen(
        NetworkDialogButtons::ButtonOne, "update the client", [&] { ++pressed; }, true);

    for (int press = 1; press <= 2; ++press) {
        UIWindowDialogCommon* dialog = ShowingDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDescription(), "update the client");
        dialog->OnClickButton(DialogButtonClickType::Confirm);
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
    EXPECT_EQ(popup->GetDescriptionTextId(), 100001106) << "a second failure must not replace the open popup";

    popup->OnClickConfirm();
    presenter.OpenNetworkErrorPopup(1, 100000058, 3);
    popup = UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDescriptionTextId(), 100000058);
}

TEST_F(UINetworkPresenterTest, TheIndicatorHidesItselfAfterItsTimeOut) {
    UINetworkPresenter presenter = MakePresenter();
    presenter.StartIndicator(true, 2.0, NetworkPresenter::kIndicatorTextId);
    EXPECT_TRUE(presenter.IsIndicate());
    StepSeconds(1.9);
    EXPECT_TRUE(presenter.IsIndicate());
    StepSeconds(0.2);
    EXPECT_FALSE(presenter.IsIndicate());

    presenter.StartIndicator(false, 0.0, NetworkPresenter::kIndicatorTextId);
    EXPECT_TRUE(presenter.IsIndicate()) << "no time-out given: the configured one applies";
    presenter.StopIndicator();
    EXPECT_FALSE(presenter.IsIndicate());
}

TEST_F(UINetworkPresenterTest, ToastsReachTheLog) {
    UINetworkPresenter presenter = MakePresenter();
    presenter.OpenToast("enter your account id", 1.0f);
    EXPECT_TRUE(Log().Contains("enter your account id"));
}

}  // namespace
