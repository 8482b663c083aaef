/*
 * Takes the sorted banners from the player state, lists them and acts on a tapped one.
 * OnClickAcion chooses by the banner's action between the web view, the system browser and closing
 * the board. Both page routes get their link through GetOpenURL and do nothing when it is empty.
 */
#include "screens/progression/UIWindowNoticePopup.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/media/UrlOpener.h"
#include "screens/progression/BannerLanguage.h"
#include "screens/progression/BoundList.h"
#include "screens/progression/SystemBrowser.h"
#include "screens/progression/UIScrollItemNotice.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "ui/UIWebviewWindow.h"

void UIWindowNoticePopup::SetInfo(std::unique_ptr<IUIInfoData> data) {
    // Must come before MakeList, which fills the list from this member.
    mBannerData = UserManager::Instance().GetSortBannerData();
    MakeList();
    UIBaseWindow::SetInfo(std::move(data));
}

void UIWindowNoticePopup::MakeList() {
    if (!mBoardListView)
        return;
    FillBoundList<UIScrollItemNotice>(
        *this, mListRefresh, *mBoardListView, [this]() -> const auto& { return mBannerData; },
        [this](UIScrollItemNotice& item, const BannerData& banner) {
            // The item hands back a reference, while OnClickAcion takes a pointer and ignores
            // null.
            item.SetInfo(banner, [this](const BannerData& clicked) { OnClickAcion(&clicked); });
        },
        {.emptyText = mEmptyText.Get()});
}

void UIWindowNoticePopup::OnClickAcion(const BannerData* data) {
    if (!data)
        return;
    switch (data->action) {
        case OpenInWebView:
            ShowWebView(*data);
            break;
        case OpenInBrowser:
            OpenURL(*data);
            break;
        case CloseBoard:
        case CloseBoardToo:
            Close();
            break;
        // An action outside the four known values leaves the board open and does nothing.
        default:
            break;
    }
}

void UIWindowNoticePopup::ShowWebView(const BannerData& data) {
    // A copy, not a reference as in OpenURL, because the coupon parameter may be appended and the
    // banner's own link must stay unchanged.
    std::string link = GetOpenURL(data);
    if (link.empty())
        return;
    if (data.name == kCouponBannerName)
        link += "?name=" + GameCore::Utils::UIUtils::GetURLEncoding(UserManager::Instance().GetUserName());
    // The web view would open on a refused page; a link that cannot load opens nothing.
    if (!engine::media::UrlOpener::IsOpenableURL(link)) {
        engine::Debug::LogWarning("UIWindowNoticePopup: refused the link of banner " +
                                  std::to_string(data.id));
        return;
    }
    UIWebviewWindow::OpenWebView(link);
}

void UIWindowNoticePopup::OpenURL(const BannerData& data) {
    const std::string& link = GetOpenURL(data);
    if (!link.empty())
        SystemBrowser::Open(link);
}

const std::string& UIWindowNoticePopup::GetOpenURL(const BannerData& data) {
    return BannerLanguage::Link(data);
}

bool UIWindowNoticePopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
