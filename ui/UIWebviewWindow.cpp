/*
 * Shows a web page over a marker widget in a modal window and hides the page when the window
 * closes. OpenWebView checks the connection, opens the window and passes the link to LoadPage,
 * which places the web view with ComputeMargins before it loads and shows anything. In a
 * development build the window opens without a page.
 */
#include "ui/UIWebviewWindow.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

constexpr int32_t kNetworkTitleText = 100000099;
constexpr int32_t kNetworkMessageText = 100000094;
constexpr int32_t kNetworkButtonText = 100000079;
constexpr float kLayoutShortSide = 1080;
constexpr float kLayoutLongSide = 1920;

}  // namespace

UIWebviewWindow* UIWebviewWindow::OpenWebView(const std::string& url) {
    if (!UIHost::Get().IsConnectInternet()) {
        UINetworkErrorPopup::OpenModal(kNetworkTitleText, kNetworkMessageText, kNetworkButtonText, nullptr);
        return nullptr;
    }
    UIWebviewWindow* window = UIManager::Instance().OpenModalWindow<UIWebviewWindow>();
    if (window && !UIHost::Get().IsDevelopmentBuild())
        window->LoadPage(url);
    return window;
}

engine::media::WebViewMargins UIWebviewWindow::ComputeMargins(int screenWidth, int screenHeight,
                                                              engine::Vector2 position,
                                                              engine::Vector2 size) {
    // The sides are sorted, so a screen gives the same margins whichever way it is turned.
    const float shortSide = static_cast<float>(std::min(screenWidth, screenHeight));
    const float longSide = static_cast<float>(std::max(screenWidth, screenHeight));
    const float sx = shortSide / kLayoutShortSide;
    const float sy = longSide / kLayoutLongSide;
    // This picks the smaller of the two scales, so the marker keeps its proportions and fits: at
    // 1536 x 2048, sx is 1.42 and sy 1.07, and sy is used. Positions below still scale by their
    // own axis.
    const float scale = shortSide / longSide > kLayoutShortSide / kLayoutLongSide ? sy : sx;
    const float hx = (shortSide - scale * size.x) / 2;
    const float hy = (longSide - scale * size.y) / 2;
    // On a 1080 x 1920 screen, a 1000 x 1500 marker at (0, 50) has hx 40 and hy 210, which gives
    // 40, 160, 40, 260: moving up shrinks the second margin and widens the fourth.
    return {static_cast<int>(hx + sx * position.x), static_cast<int>(hy - sy * position.y),
            static_cast<int>(hx - sx * position.x), static_cast<int>(hy + sy * position.y)};
}

// Both parts must be set before LoadPage runs, which does nothing if either is missing.
void UIWebviewWindow::SetParts(engine::media::WebView* webView, engine::ui::Widget* marker) {
    mWebViewObject = webView;
    mWebViewWidget = marker;
}

void UIWebviewWindow::LoadPage(const std::string& url) {
    engine::media::WebView* webView = mWebViewObject.Get();
    const engine::ui::Widget* marker = mWebViewWidget.Get();
    if (!webView || !marker)
        return;
    const engine::Vector3 position = marker->GetTransform().GetLocalPosition();
    webView->Init();
    webView->SetMargins(ComputeMargins(engine::Screen::Width(), engine::Screen::Height(),
                                       {position.x, position.y}, marker->GetSize()));
    // The link comes from server data: only a web address reaches the platform.
    if (!engine::media::UrlOpener::IsOpenableURL(url)) {
        engine::Debug::LogWarning("UIWebviewWindow: refusing a link that is not http or https with a host");
        // The web view is initialised and placed by now, but stays without this page and is not
        // made visible.
        return;
    }
    webView->LoadURL(url);
    webView->SetVisibility(true);
}

void UIWebviewWindow::OnClose() {
    if (engine::media::WebView* webView = mWebViewObject.Get()) {
        if (webView->IsKeyboardVisible())
            webView->SetKeyboardVisible(false);
        webView->SetVisibility(false);
    }
    Close();
}

// Takes the same way out as OnClose, so the page and keyboard are hidden too.
bool UIWebviewWindow::OnKeyEscapeExcute() {
    OnClose();
    return true;
}
