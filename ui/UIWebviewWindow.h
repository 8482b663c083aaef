#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/WebView.h"
#include "engine/ui/Widget.h"
#include "ui/UIBaseWindow.h"

// A web page in the platform web view, over the window's marker widget.
class UIWebviewWindow : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWebviewWindow";
    static constexpr const char* kTemplatePath = "UI/UIWebviewWindow";

    // Without internet the network error popup shows instead. A link that is not http or https with a
    // host is refused with a log line; the window still opens.
    static UIWebviewWindow* OpenWebView(const std::string& url);
    // The page's margins for the marker's layout position and size on a screen of that many pixels.
    static engine::media::WebViewMargins ComputeMargins(int screenWidth, int screenHeight,
                                                        engine::Vector2 position, engine::Vector2 size);

    void SetParts(engine::media::WebView* webView, engine::ui::Widget* marker);
    engine::media::WebView* GetWebView() const { return mWebViewObject.Get(); }

    void OnClose();
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

private:
    void LoadPage(const std::string& url);

    engine::Ref<engine::media::WebView> mWebViewObject;
    engine::Ref<engine::ui::Widget> mWebViewWidget;
};
