#include "screens/progression/UIWindowPopupMail.h"

#include <utility>
#include "screens/progression/WindowReply.h"

#include "net/WebManager.h"
#include "screens/progression/UIScrollItemMail.h"
#include "shell/UserManager.h"

namespace {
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
    mMailListView->OnUpdateItem = [this](int index, engine::GameObject& row) { BindRow(index, row); };
    StartCoroutine(
        mListRefresh.Run(*mMailListView, static_cast<int>(Mails().size()), mEmptyText.Get(), false));
}

void UIWindowPopupMail::BindRow(int index, engine::GameObject& row) {
    auto* item = row.GetComponent<UIScrollItemMail>();
    const std::vector<Mail>& mails = Mails();
    if (!item || index < 0 || index >= static_cast<int>(mails.size()))
        return;
    item->SetInfo(mails[static_cast<std::size_t>(index)],
                  [this](std::int64_t mailID) { OnClickReward(mailID); });
    row.SetActive(true);
}

void UIWindowPopupMail::OnClickReward(std::int64_t mailID) {
    if (!WebManager::IsInstance())
        return;
    WebManager::Instance()->RequestMailOpen(mailID, WindowReply(*this, &UIWindowPopupMail::MakeList));
}

bool UIWindowPopupMail::OnKeyEscapeExcute() {
    Close();
    return true;
}
