/*
 * Gives each new web view its backend from a factory shared by the process, or a
 * NullWebViewBackend when there is no factory or it returns null; views already made keep theirs.
 */
#include "engine/media/WebView.h"

namespace engine::media {
namespace {

WebView::BackendFactory& Factory() {
    static WebView::BackendFactory factory;
    return factory;
}

}  // namespace

void SystemBrowserWebViewBackend::SetVisibility(bool visible) {
    if (visible && !mUrl.empty())
        UrlOpener::Open(mUrl, mLauncher);
}

void WebView::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

WebView::WebView() {
    if (const BackendFactory& factory = Factory())
        mBackend = factory();
    if (!mBackend)
        mBackend = std::make_unique<NullWebViewBackend>();
}

}  // namespace engine::media
