/*
 * Shows one mail and passes its receive button on to whoever filled the row. Of the mail only the
 * id is kept, along with the callback; the title, count and remaining time are written once, so
 * the time does not run down until SetInfo is called again.
 */
#include "screens/progression/UIScrollItemMail.h"

#include <optional>
#include <utility>

#include "foundation/Text.h"
#include "services/TimeManager.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"

using GameCore::Utils::UIUtils;

void UIScrollItemMail::SetInfo(const Mail& info, ReciveCallBack reciveCallBack) {
    mMailID = info.id;
    mReciveCallBack = std::move(reciveCallBack);
    if (mItemIcon) {
        const std::optional<ItemTable> item = GameTableManager::Instance().GetItemTable(info.itemId);
        // Switched both ways, so a reused row shows its icon again after a mail whose item was
        // unknown.
        mItemIcon->GetGameObject().SetActive(item.has_value());
        if (item)
            mItemIcon->SetSpriteName(item->icon);
    }
    if (mTitle)
        mTitle->SetText(TitleTypeString(info));
    if (mRemainTime)
        mRemainTime->SetText(
            UIUtils::GetRemainTime(info.expire - TimeManager::GetCurrentServerTimeLong(), false));
    if (mCount)
        mCount->SetText(UIUtils::GetCountComma(info.quantity));
}

std::string UIScrollItemMail::TitleTypeString(const Mail& info) {
    const GameTableManager& tables = GameTableManager::Instance();
    // Tested first, so a card mail never reaches the season or mission rules. Its title is tried
    // as a card's index and, failing that, read as a text index.
    if (info.itemId == kCardItemIndex) {
        if (const CardWappingTable* card = tables.GetCardWappingTable(info.title))
            return GameCore::Utils::Text::Format(GameTableManager::GetText(kCardTitleText),
                                                 GameTableManager::GetText(card->table.name));
        return GameTableManager::GetText(info.title);
    }
    const std::optional<FEConfiguration>& conf = tables.ContentsConf();
    // The same field serves two kinds of mail: a rank here, a date written as an integer in the
    // next rule.
    if (conf && info.title == conf->seasonRewardMailIndex)
        return GameCore::Utils::Text::Format(GameTableManager::GetText(info.title), info.gm,
                                             UIUtils::GetRankExtraString(info.gm));
    if (conf && info.title == conf->missionRewardMailIndex)
        return GameCore::Utils::Text::Format(GameTableManager::GetText(info.title),
                                             UIUtils::GetStrDateFromIntDate(info.gm));
    // A title of 0 or less is no text index, so the mail's own content is shown.
    return info.title > 0 ? GameTableManager::GetText(info.title) : info.content;
}

void UIScrollItemMail::OnClickRecive() {
    if (mReciveCallBack)
        mReciveCallBack(mMailID);
}
