/*
 * Lends pooled items to messages: SetInfo takes one from the list and EndToast, passed along as
 * its callback, puts it back, so the list size is the number of free items.
 */
#include "screens/lobby/UIWindowStageToast.h"

#include <utility>

void UIWindowStageToast::SetParts(std::vector<UIStageToast*> items, engine::Transform* center,
                                  engine::Transform* top) {
    mPlayToastMessageList.assign(items.begin(), items.end());
    mMaxStackCount = static_cast<int>(items.size());
    // The enum values index a two-slot array, so they must stay 0 and 1.
    mToastPositionList[static_cast<int>(InGameToastPositionType::Center)] = center;
    mToastPositionList[static_cast<int>(InGameToastPositionType::Top)] = top;
}

void UIWindowStageToast::SetInfo(std::unique_ptr<IUIInfoData> record) {
    const auto* toast = dynamic_cast<const UIWindowStageToastData*>(record.get());
    // Copied before the record moves to the base, which may destroy it; after that toast is just
    // tested for null.
    const UIWindowStageToastData message = toast ? *toast : UIWindowStageToastData{};
    UIBaseWindow::SetInfo(std::move(record));
    if (!toast || mPlayToastMessageList.empty()) {
        return;
    }
    engine::Ref<UIStageToast> item = mPlayToastMessageList.back();
    mPlayToastMessageList.pop_back();
    UIStageToast* shown = item.Get();
    if (!shown) {
        return;
    }
    if (const engine::Transform* at = mToastPositionList[static_cast<int>(message.mPositionType)].Get()) {
        shown->GetTransform().SetPosition(at->GetPosition());
        shown->GetTransform().SetLocalPosition(at->GetLocalPosition());
    }
    shown->SetInfo(message, [this](UIStageToast& done) { EndToast(done); });
}

void UIWindowStageToast::EndToast(UIStageToast& item) {
    mPlayToastMessageList.emplace_back(&item);
    // With a pool of 3 and two messages playing, the returns bring the list to 2, then to 3, which
    // closes the window.
    if (static_cast<int>(mPlayToastMessageList.size()) >= mMaxStackCount) {
        Close();
    }
}
