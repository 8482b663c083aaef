/*
 * Shows one day's pot reward in detail: the world totals, the player's power and reward, and what
 * became of the reward. SetInfo copies the detail out of the record and DrawUI fills the labels
 * from that copy. The receive state then selects which of three status labels appears, two of them
 * with the local receive time.
 */
#include "screens/progression/UIWindowPotRewardDetailPopup.h"

#include <chrono>

#include "engine/core/Application.h"
#include "foundation/Text.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"
#include "ui/UIInfoPotRewardDetailData.h"

using GameCore::Utils::Text;
using GameCore::Utils::UIUtils;

namespace {
// These three values are compared with the record's receive field, so they have to match the
// numbers the data carries.
constexpr std::int32_t kClaimed = 1;
constexpr std::int32_t kInMailbox = 0;
constexpr std::int32_t kDeleted = 2;

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Show(const engine::Ref<engine::ui::Label>& label, bool shown) {
    if (label)
        label->GetGameObject().SetActive(shown);
}

// The receive time in the device's local time, "yyyy.MM.dd HH:mm:ss".
std::string LocalReceiveTime(std::int64_t unixSeconds) {
    // The clock's UTC offset is added before formatting: with an offset of nine hours, Unix time 0
    // reads 1970.01.01 09:00:00.
    const auto local = UIUtils::GetUnixTime(unixSeconds) + engine::Application::GetClock().LocalUtcOffset();
    return UIUtils::GetStrDateFromDateTime(local, GameCore::Utils::TimeStringType::LongTimePattern4);
}
}  // namespace

void UIWindowPotRewardDetailPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    // A record of another type, or none, leaves the earlier data and labels untouched. The copy is
    // taken before the record is moved to the base class.
    if (const auto* detail = dynamic_cast<const UIInfoPotRewardDetailData*>(record.get())) {
        mRewardData = detail->rewardDetailData;
        DrawUI();
    }
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowPotRewardDetailPopup::DrawUI() {
    const MyPotRewardHistoryDetailData& data = mRewardData;
    SetText(mDateText, UIUtils::GetStrDateFromIntDate(data.date));
    SetText(mWorldPotText, UIUtils::GetCountComma(data.totalPotAmount));
    SetText(mWorldPowerText, UIUtils::GetCountComma(data.totalWorldPower));
    SetText(mMyMainPowerText, UIUtils::GetCountComma(data.mainPower));
    SetText(mMySubPowerText,
            UIUtils::GetCountComma(static_cast<std::int64_t>(data.mainPower) + data.subPower));
    SetText(mMyRewardText, UIUtils::GetCountComma(data.rewardAmount));
    SetText(mMySubBonusPercentText,
            Text::Format(GameTableManager::GetText(kBonusPercentText), data.subBonusPercent));
    // All three status labels are hidden first, so a label left from an earlier record cannot stay
    // beside the new one.
    Show(mClaimedText, false);
    Show(mInMailBoxText, false);
    Show(mDeleteText, false);
    switch (data.receive) {
        case kDeleted:
            Show(mDeleteText, true);
            SetText(mDeleteText, Text::Format(GameTableManager::GetText(kDeletedText),
                                              LocalReceiveTime(data.receiveDate)));
            break;
        case kClaimed:
            Show(mClaimedText, true);
            SetText(mClaimedText, Text::Format(GameTableManager::GetText(kClaimedText),
                                               LocalReceiveTime(data.receiveDate)));
            break;
        case kInMailbox:
            Show(mInMailBoxText, true);
            // A reward still in the mailbox has no receive time to show, so its text is used
            // unformatted.
            SetText(mInMailBoxText, GameTableManager::GetText(kInMailboxText));
            break;
        // An unknown state leaves all three labels hidden.
        default:
            break;
    }
}

bool UIWindowPotRewardDetailPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
