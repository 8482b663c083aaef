#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/media/UrlOpener.h"

namespace engine::media {

// Pixel margins of the page, measured inward from each screen edge.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const WebViewMargins&, const WebViewMargins&) = default;
};

// Where a web view's page goes: the backend of the platform.
class WebViewBackend {
public:
    virtual ~WebViewBackend() = default;
    virtual void Init() = 0;
    virtual void SetMargins(const WebViewMargins& margins) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void SetKeyboardVisible(bool visible) = 0;
};

// Shows nothing and records what it was asked, for headless runs and tests.
class NullWebViewBackend final : public WebViewBackend {
public:
    void Init() override { ++initialisations; }
    void SetMargins(const WebViewMargins& value) override { margins = value; }
    void LoadURL(const std::string& value) override { url = value; }
    void SetVisibility(bool value) override { visible = value; }
    void SetKeyboardVisible(bool value) override { keyboardVisible = value; }

    int initialisations = 0;
    WebViewMargins margins;
    std::string url;
    bool visible = false;
    bool keyboardVisible = false;
};

// The desktop has no page inside the window: a page made visible opens in the system browser.
class SystemBrowserWebViewBackend final : public WebViewBackend {
public:
    explicit SystemBrowserWebViewBackend(UrlOpener::Launcher launcher = &UrlOpener::LaunchSystemBrowser)
        : mLauncher(std::move(launcher)) {}

    void Init() override {}
    void SetMargins(const WebViewMargins&) override {}
    void LoadURL(const std::string& url) override { mUrl = url; }
    void SetVisibility(bool visible) override;
    void SetKeyboardVisible(bool) override {}

private:
    UrlOpener::Launcher mLauncher;
    std::string mUrl;
};

// A platform web view over the game. Its backend comes from the factory set for the process (null by
// default).
class WebView : public Behaviour {
public:
    using BackendFactory = std::function<std::unique_ptr<WebViewBackend>()>;
    static void SetBackendFactory(BackendFactory factory);

    WebView();

    void Init() { mBackend->Init(); }
    void SetMargins(const WebViewMargins& margins) { mBackend->SetMargins(margins); }
    void LoadURL(const std::string& url) { mBackend->LoadURL(url); }
    void SetVisibility(bool visible) {
        mVisible = visible;
        mBackend->SetVisibility(visible);
    }
    bool GetVisibility() const { return mVisible; }
    void SetKeyboardVisible(bool visible) {
        mKeyboardVisible = visible;
        mBackend->SetKeyboardVisible(visible);
    }
    bool IsKeyboardVisible() const { return mKeyboardVisible; }

    WebViewBackend& GetBackend() const { return *mBackend; }

private:
    std::unique_ptr<WebViewBackend> mBackend;
    bool mVisible = false;
    bool mKeyboardVisible = false;
};

}  // namespace engine::media
