/*
 * Shows a drawn card as a thumbnail with a grade-coloured frame and opens its information on a
 * tap. SetInfo keeps a copy of the card, which OnClickInfo later puts into the popup's record.
 */
#include "screens/cards/UICardGachaResultItem.h"

#include <memory>

#include "battle_view/UICardIcons.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIManager.h"

using GameCore::Utils::UICard2dFrameType;
using GameCore::Utils::UIUtils;

namespace {

constexpr const char* kCardInfoPopup = "UIWindowCardInfoPopup";

}  // namespace

void UICardGachaResultItem::SetInfo(const CardData& gachaCard) {
    mCardData = gachaCard;
    if (UICardItem2D_Icon* icon = mCardItem.Get()) {
        icon->Init(gachaCard);
        icon->SetGradeColor(UIUtils::GetDisible_GradeFrameColor(UICard2dFrameType::Enable));
    }
    // A card without a row leaves the frame in the colour it had.
    if (const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(gachaCard.mIndex)) {
        if (engine::ui::AtlasSprite* frame = frameBG.Get())
            frame->SetColor(UIUtils::GetCardGradeFrameColor(row->table.grade));
    }
}

void UICardGachaResultItem::OnClickInfo() {
    // Empty until SetInfo has run, so a tap on an unfilled cell opens nothing.
    if (!mCardData)
        return;
    auto info = std::make_unique<UIInfoCardPopupData>();
    info->mCardData = *mCardData;
    info->mShowQuickBtn = false;
    UIManager::Instance().OpenModalWindow(kCardInfoPopup, std::move(info));
}
