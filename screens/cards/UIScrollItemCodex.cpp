/*
 * Fills one codex cell from a table row and the player's collection. SetInfo works out which card
 * to display and whether the family counts as held, then draws everything. After that, only the
 * selection mark is redrawn, each time a select event arrives while the cell is enabled.
 */
#include "screens/cards/UIScrollItemCodex.h"

#include <algorithm>
#include <utility>

#include "battle_view/TemplateParts.h"
#include "battle_view/UICardIcons.h"
#include "screens/cards/UIWindowLibrary_Codex.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/CodexTable.h"
#include "tables/GameTableManager.h"

using GameCore::Utils::UICard2dFrameType;
using GameCore::Utils::UIUtils;

void UIScrollItemCodex::SetInfo(UIWindowLibrary_Codex* page, int32_t codexIndex,
                                std::function<void(int32_t)> callClick) {
    mUIWindowLibraryCodex = page;
    mCodexIndex = codexIndex;
    onSelectCodex = std::move(callClick);
    const CodexTable* codex = GameTableManager::Instance().FindRow<CodexTable>(codexIndex);
    if (!codex)
        return;
    // A blank card with just its index set: it serves the thumbnail and is not one of the player's
    // cards.
    mCardData = {};
    mCardData.mIndex = UIWindowLibrary_Codex::DisplayCard(*codex);
    const CollectionDatas& collected = UserManager::Instance().mUserData.mCollectionData;
    // One collected card is enough: with three cards in the family and only the last collected,
    // the family is held. An empty family is not.
    mHave = std::any_of(codex->cardList.begin(), codex->cardList.end(),
                        [&collected](int64_t card) { return collected.GetData(card) != nullptr; });
    DrawUI();
}

void UIScrollItemCodex::DrawUI() {
    if (UICardItem2D_Icon* icon = mCardItem.Get()) {
        icon->Init(mCardData);
        // Both cases are set on every draw, so a cell given another family does not keep the
        // previous look.
        icon->SetMaterial(mHave ? nullptr : mDisableMaterial);
        icon->SetGradeColor(UIUtils::GetDisible_GradeFrameColor(mHave ? UICard2dFrameType::Enable
                                                                      : UICard2dFrameType::Disable));
    }
    if (engine::ui::AtlasSprite* frame = frameBG.Get()) {
        const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(mCardData.mIndex);
        frame->SetColor(row && mHave ? UIUtils::GetCardGradeFrameColor(row->table.grade) : kNotHeldFrame);
    }
    DrawSelect();
}

void UIScrollItemCodex::DrawSelect() {
    const UIWindowLibrary_Codex* page = mUIWindowLibraryCodex.Get();
    // The page owns the choice and the cell only compares indexes; without a page the mark is
    // hidden.
    TemplateParts::SetShown(selectUI, page && page->GetSelectCodex() == mCodexIndex);
}

void UIScrollItemCodex::OnClickCodex() {
    if (onSelectCodex)
        onSelectCodex(mCodexIndex);
}

void UIScrollItemCodex::OnEnable() {
    // The event's content is ignored and the choice is read from the page, so the page must store
    // its new choice before sending the event. OnDisable drops the subscription, which holds a
    // bare this.
    mSelectSlot = UIEvent::AddEvent<EventSelectSlot>([this](const IEvent*) { DrawSelect(); });
}

void UIScrollItemCodex::OnDisable() {
    UIEvent::RemoveEvent<EventSelectSlot>(mSelectSlot);
}
