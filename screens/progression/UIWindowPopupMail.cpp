/*
 * Lists the mails held in the player state and requests the opening of one when its button is
 * tapped. The reply runs MakeList again, so the list follows whatever the player state then holds.
 */
#include "screens/progression/UIWindowPopupMail.h"

#include <utility>
#include "screens/progression/WindowReply.h"

#include "net/WebManager.h"
#include "screens/progression/BoundList.h"
#include "screens/progression/UIScrollItemMail.h"
#include "shell/UserManager.h"

namespace {
// Returns the player state's own list by reference; the window keeps no copy that could fall
// behind.
const std::vector<Mail>& Mails() {
    return UserManager::Instance().mUserData.mMail.mMailList;
}
}  // namespace

void UIWindowPopupMail::SetInfo(std::unique_ptr<IUIInfoData> data) {
    UIBaseWindow::SetInfo(std::move(data));
    MakeList();
}

void UIWindowPopupMail::MakeList() {
    if (!mMailListView)
        return;
    FillBoundList<UIScrollItemMail>(
        *this, mListRefresh, *mMailListView, []() -> const auto& { return Mails(); },
        [this](UIScrollItemMail& item, const Mail& mail) {
            item.SetInfo(mail, [this](std::int64_t mailID) { OnClickReward(mailID); });
        },
        {.emptyText = mEmptyText.Get()});
}

void UIWindowPopupMail::OnClickReward(std::int64_t mailID) {
    if (!WebManager::IsInstance())
        return;
    // Nothing is removed from the list here; the rows change only with the refill after the reply.
    WebManager::Instance()->RequestMailOpen(mailID, WindowReply(*this, &UIWindowPopupMail::MakeList));
}

bool UIWindowPopupMail::OnKeyEscapeExcute() {
    Close();
    return true;
}
