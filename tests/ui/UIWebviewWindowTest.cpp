/*
 * Covers the in-game web window and the link opener behind it: the arithmetic that turns a
 * marker's rectangle into page margins, the checks a link must pass, and what appears without a
 * connection. The window tests open a page through the static OpenWebView and read back what the
 * null backend recorded, using Page. The opener test passes in a recording launcher, so no real
 * browser starts.
 */
#include "ui/UIWebviewWindow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/media/UrlOpener.h"
#include "tests/support/UIFixture.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

using engine::media::NullWebViewBackend;
using engine::media::WebViewMargins;

class OfflineHost : public UIHost {
public:
    bool IsConnectInternet() const override { return false; }
};

class UIWebviewWindowTest : public engine::testing::UIFixture {
protected:
    void TearDown() override {
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        UIFixture::TearDown();
    }

    // The cast is to a reference, so a window with another kind of backend throws std::bad_cast
    // instead of yielding a null.
    static const NullWebViewBackend& Page(const UIWebviewWindow& window) {
        return dynamic_cast<const NullWebViewBackend&>(window.GetWebView()->GetBackend());
    }
};

TEST_F(UIWebviewWindowTest, MarginsFollowTheMarkerOnScreensOfEveryShape) {
    struct Case {
        int width, height;
        engine::Vector2 position, size;
        WebViewMargins margins;
    };
    // Margins run left, top, right, bottom, and the marker's y points up. Second row: 540 + 100 -
    // 400 = 240 on the left and 960 + 50 - 600 = 410 on top. Third row: the scale is 2048 / 1920,
    // so the leftover halves 234.67 and 170.67 are cut to 234 and 170.
    const Case cases[] = {
        {1080, 2340, {0, 0}, {1000, 1600}, {40, 370, 40, 370}},
        {1080, 1920, {100, -50}, {800, 1200}, {240, 410, 40, 310}},
        {1536, 2048, {0, 0}, {1000, 1600}, {234, 170, 234, 170}},  // wide: scaled by the long side
        {2340, 1080, {0, 0}, {1000, 1600}, {40, 370, 40, 370}},    // the short side is the layout's width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(UIWebviewWindow::ComputeMargins(c.width, c.height, c.position, c.size), c.margins);
    }
}

TEST_F(UIWebviewWindowTest, OnlyAWebAddressWithAHostIsLoadedTheWindowOpensEither) {
    struct Case {
        const char* url;
        bool loads;
    };
    for (const Case c : {Case{"https://notice.example/42", true}, Case{"javascript:alert(1)", false},
                         Case{"file:///etc/passwd", false}, Case{"https:///nohost", false}}) {
        SCOPED_TRACE(c.url);
        UIWebviewWindow* window = UIWebviewWindow::OpenWebView(c.url);
        ASSERT_NE(window, nullptr);
        if (c.loads) {
            EXPECT_EQ(Page(*window).url, c.url);
        }
        // A refused link still gives a window with its margins set, but the page in it stays
        // hidden.
        EXPECT_EQ(Page(*window).visible, c.loads);
        EXPECT_EQ(Page(*window).margins, (WebViewMargins{40, 160, 40, 160}));
        window->GetWebView()->SetKeyboardVisible(true);
        // Escape must hide the keyboard and the page at once, before the window's own hide
        // animation has run.
        UIEvent::Invoke<EventEscape>();
        EXPECT_FALSE(Page(*window).keyboardVisible);
        EXPECT_FALSE(Page(*window).visible);
        StepFrames(2);  // the hide animation ends
        EXPECT_FALSE(window->GetGameObject().IsActiveSelf());
    }
    EXPECT_TRUE(Log().Contains(engine::LogType::Warning, "refusing a link"));
}

TEST_F(UIWebviewWindowTest, WithoutInternetTheNetworkErrorPopupShowsInstead) {
    UIHost::Set(std::make_unique<OfflineHost>());
    EXPECT_EQ(UIWebviewWindow::OpenWebView("https://notice.example/"), nullptr);
    const auto* popup = UIManager::Instance().FindUIWindow<UINetworkErrorPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetDescriptionTextId(), 100000094);
}

TEST_F(UIWebviewWindowTest, TheOpenerLaunchesOnlyCheckedLinks) {
    std::vector<std::string> launched;
    const auto launcher = [&launched](const std::string& url) {
        launched.push_back(url);
        return true;
    };
    struct Case {
        const char* url;
        bool opens;
    };
    // Scheme case does not matter, and a numeric host with a port is accepted. Refused are a
    // missing or different scheme, an empty host, and a space or newline anywhere in the link.
    const Case cases[] = {
        {"https://store.example/app?id=1", true},
        {"HTTP://store.example/", true},
        {"http://127.0.0.1:8080/", true},
        {"", false},
        {"store.example/app", false},
        {"ftp://store.example/", false},
        {"--help", false},
        {"http://", false},
        {"https://store.example/a b", false},
        {"https://store.example/\n--new-window", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::media::UrlOpener::Open(c.url, launcher), c.opens);
        if (c.opens)
            expected.emplace_back(c.url);
    }
    // Equality also proves that refused links never reached the launcher and that accepted ones
    // arrived unaltered and in order.
    EXPECT_EQ(launched, expected);

    launched.clear();
    engine::media::SystemBrowserWebViewBackend desktop(launcher);
    desktop.LoadURL("https://notice.example/7");
    desktop.SetVisibility(true);
    // Loading and then showing the page adds up to one launch, not two.
    EXPECT_EQ(launched, std::vector<std::string>{"https://notice.example/7"})
        << "the desktop's page is the browser";
}

}  // namespace
