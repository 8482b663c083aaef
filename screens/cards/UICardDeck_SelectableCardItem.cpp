/*
 * Draws one recycled grid cell for a card and handles its add, remove, info, lock and focus
 * actions. SetInfo rebinds the cell to a serial and redraws everything; the record is looked up
 * again for each draw and click, so the cell follows the player's current data. Add and remove
 * only call the host, while locking goes to the server and redraws on the reply.
 */
#include "screens/cards/UICardDeck_SelectableCardItem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "battle_view/CardArtDrawing.h"
#include "battle_view/UICardIcons.h"
#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/cards/CardListFilter.h"
#include "screens/cards/CardViewPanelOrder.h"
#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "services/TimeManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

using GameCore::Utils::Text;
using GameCore::Utils::UIUtils;

// The name ties RegisterMessage, IsInvoking and Invoke together, so all three must use the same
// one.
constexpr const char* kFocusMessage = "PlayFocused";
constexpr const char* kCardInfoPopup = "UIWindowCardInfoPopup";
constexpr int64_t kSecondsPerHour = 3600;
constexpr float kSecondsPerDay = 86400;
constexpr engine::Color kLockedColor{1, 192.0f / 255.0f, 0, 1};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

// Returns a pointer into the game table, or null when the card's index has no row.
const CardTable* RowOf(const CardData& card) {
    const CardWappingTable* row = GameTableManager::Instance().GetCardWappingTable(card.mIndex);
    return row ? &row->table : nullptr;
}

}  // namespace

void UICardDeck_SelectableCardItem::SetInfo(CardListType page, int64_t cardSN, int32_t deckKey,
                                            const UpgradeCardSelectResourceData* upgradeSlotData,
                                            CardCallback callFuncAdd, CardCallback callFuncRemove) {
    mCardListType = page;
    mCardSN = cardSN;
    mDeckKey = deckKey;
    mUpgradeSlotData = upgradeSlotData;
    onCardAdded = std::move(callFuncAdd);
    onCardRemoved = std::move(callFuncRemove);
    DrawUI();
}

// Null once the player no longer has the card; every caller tests for that.
CardDatas::RecordPtr UICardDeck_SelectableCardItem::Card() const {
    return UserManager::Instance().mUserData.mUserCards.GetData(mCardSN);
}

void UICardDeck_SelectableCardItem::DrawUI() {
    const CardDatas::RecordPtr card = Card();
    // Without a record the cell keeps what it showed before.
    if (!card)
        return;
    DrawThumbnail(*card);
    DrawRow(*card);
    DrawMarks(*card);
    DrawCountdown(*card);
    DrawButtons();
}

void UICardDeck_SelectableCardItem::DrawThumbnail(const CardData& card) {
    engine::GameObject* holder = cardItem2DHolder.Get();
    if (!holder)
        return;
    // One thumbnail per cell, drawn again for each card the recycled cell shows.
    if (!mThumbnail) {
        engine::GameObject* view = CardArtDrawing::InstantiateUnder(*holder, UICardItem2D_Icon::kTemplate);
        mThumbnail = view ? view->GetComponent<UICardItem2D_Icon>() : nullptr;
    }
    if (UICardItem2D_Icon* icon = mThumbnail.Get()) {
        icon->Init(card);
        // The band may have been renumbered since the cell was built.
        CardViewPanelOrder::Take(icon->GetGameObject());
    }
}

// Cost, type and stars come from the table row, while attack and health come from the player's own
// card record. The type decides which stat panel shows, and a type that is neither unit nor magic
// shows neither.
void UICardDeck_SelectableCardItem::DrawRow(const CardData& card) {
    const CardTable* row = RowOf(card);
    if (!row)
        return;
    if (engine::ui::Label* label = manaCostText.Get())
        label->SetText(std::to_string(row->cost));
    SetShown(unitStatPanel, row->type == CardType::unit);
    if (row->type == CardType::unit) {
        if (engine::ui::Label* label = atkText.Get())
            label->SetText(std::to_string(card.mAtk));
        if (engine::ui::Label* label = hpText.Get())
            label->SetText(std::to_string(card.mHP));
    }
    SetShown(magicStatPanel, row->type == CardType::magic);
    // The background row of stars shows the highest grade and the lit row the current one: grade 2
    // of 5 uses "star_off_5" and "star_on_2".
    if (engine::ui::AtlasSprite* sprite = starBG.Get())
        sprite->SetSpriteName(Text::Format("star_off_{0}", row->gradeMax));
    if (engine::ui::AtlasSprite* sprite = starIcon.Get())
        sprite->SetSpriteName(Text::Format("star_on_{0}", row->grade));
    // The frame needs at least three sprites, though only the first takes the grade's color.
    const bool framed = frameBG.size() > 2;
    SetShown(frameBGPanel, framed);
    if (framed) {
        if (engine::ui::AtlasSprite* first = frameBG.front().Get())
            first->SetColor(UIUtils::GetCardGradeFrameColor(row->grade));
    }
}

void UICardDeck_SelectableCardItem::DrawMarks(const CardData& card) {
    // This looks through all of the player's decks, unlike DrawButtons, which asks only the deck
    // being edited.
    SetShown(deckIcon, UserManager::Instance().mUserData.mUserCardDeckDatas.FindDeckCard(card.mCardSN) > 0);
    SetShown(mNFT, card.mNFT);
    if (engine::ui::AtlasSprite* lock = mLockIcon.Get()) {
        lock->SetColor(card.mCardLock ? kLockedColor : engine::Color{1, 1, 1, kUnlockedAlpha});
    }
}

void UICardDeck_SelectableCardItem::DrawCountdown(const CardData& card) {
    const int64_t now = TimeManager::Instance()->GetRealServerTimeLong();
    const bool waiting = CardListFilter::IsNotAvailable(card, now);
    SetShown(mTimerPanel, waiting);
    if (!waiting)
        return;
    const int64_t remain = card.mLimitedTime - now;
    const bool hours = remain >= kSecondsPerHour;
    if (engine::ui::Label* label = mTimerLabel.Get()) {
        const auto wholeHours =
            static_cast<int64_t>(std::floor(static_cast<float>(remain) / kSecondsPerHour));
        label->SetText(hours ? std::to_string(wholeHours) : std::string("1"));
    }
    SetShown(mHourText, hours);
    SetShown(mUnderHourText, !hours);
    if (engine::ui::BasicSprite* icon = mTimerIcon.Get())
        icon->SetFillAmount(std::min(static_cast<float>(remain) / kSecondsPerDay, 1.0f));
}

// On the deck page a card offers remove if the edited deck holds it and add otherwise; with no
// deck found for the key, neither shows. On the upgrade page remove needs both a chosen target and
// this card among the resources, so before a target is chosen each card offers add. Other pages
// show no buttons, info included.
void UICardDeck_SelectableCardItem::DrawButtons() {
    bool add = false;
    bool remove = false;
    if (mCardListType == CardListType::MyCardList_Page) {
        if (const auto deck = UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(mDeckKey)) {
            remove = deck->FindDeckCard(mCardSN) != 0;
            add = !remove;
        }
    } else if (mCardListType == CardListType::CardGradeUp_Page && mUpgradeSlotData) {
        remove = mUpgradeSlotData->HasTarget() && mUpgradeSlotData->HasResource(mCardSN);
        add = !remove;
    }
    const bool info =
        mCardListType == CardListType::MyCardList_Page || mCardListType == CardListType::CardGradeUp_Page;
    SetShown(addBtn, info && add);
    SetShown(removeBtn, info && remove);
    SetShown(infoBtn, info);
}

void UICardDeck_SelectableCardItem::OnClickAdd() {
    const CardDatas::RecordPtr card = Card();
    if (!card)
        return;
    // Checked at the click, against the current server time, because the countdown was drawn
    // earlier and may be out of date. A card still waiting gets a toast and never reaches the
    // host.
    if (CardListFilter::IsNotAvailable(*card, TimeManager::Instance()->GetRealServerTimeLong())) {
        UIWindowToast::Open(GameTableManager::GetText(kNotAvailableToast), 1);
        return;
    }
    if (onCardAdded)
        onCardAdded(*card);
}

void UICardDeck_SelectableCardItem::OnClickRemoveBtn() {
    if (const CardDatas::RecordPtr card = Card(); card && onCardRemoved)
        onCardRemoved(*card);
}

void UICardDeck_SelectableCardItem::OnClickInfoBtn() {
    const CardDatas::RecordPtr card = Card();
    if (!card)
        return;
    const CardTable* row = RowOf(*card);
    // A nonzero nextGrade means there is an upgrade to preview; a card without one falls through
    // to the ordinary info popup.
    if (mCardListType == CardListType::CardGradeUp_Page && row && row->grade != 0 && row->nextGrade != 0) {
        auto preview = std::make_unique<UIInfoCardUpgradeResultData>();
        preview->mPreView = true;
        preview->mBeforeCardData = *card;
        // Only the index is filled in, as the upgraded card does not exist yet and has no record
        // of its own.
        CardData after;
        after.mIndex = row->nextGrade;
        preview->mAfterCardData = after;
        UIManager::Instance().OpenModalWindow<UIWindowUpgradeCardResult>(std::move(preview));
        return;
    }
    auto info = std::make_unique<UIInfoCardPopupData>();
    info->mCardData = *card;
    info->mShowQuickBtn = true;
    UIManager::Instance().OpenModalWindow(kCardInfoPopup, std::move(info));
}

void UICardDeck_SelectableCardItem::OnClickLock() {
    const CardDatas::RecordPtr card = Card();
    WebManager* web = WebManager::Instance();
    if (!card || !web)
        return;
    // The reply arrives later, so it goes through a Ref. The cell may have been bound to another
    // card by then; DrawUI uses the current serial and so still draws the right one.
    engine::Ref<UICardDeck_SelectableCardItem> self(this);
    // Asks for the opposite of the recorded flag. The lock icon does not change until the server
    // has agreed.
    web->RequestCardLock(card->mCardSN, !card->mCardLock, [self](const RSCallBackData& reply) {
        if (!reply.success) {
            UIUtils::ErrPopup(reply.code);
            return;
        }
        // The reply stored the new flag in the record; the shown list stays until its next rebuild.
        if (self)
            self->DrawUI();
    });
}

// Plays the focus flash now, or after a delay for a cell that has only just been bound.
void UICardDeck_SelectableCardItem::PlaySelectAnimation(float delay) {
    engine::Ref<engine::Animator> animator = mSelectFrame;
    if (delay <= 0) {
        if (animator)
            animator->SetTrigger(kFocusedTrigger);
        return;
    }
    // One delayed flash at a time: a second request is dropped and the first keeps its time.
    if (IsInvoking(kFocusMessage))
        return;
    // Cells are recycled, so the handler is registered once and used again. It captures the
    // animator's Ref, not the cell.
    if (!HasMessage(kFocusMessage)) {
        RegisterMessage(kFocusMessage, [animator] {
            if (animator)
                animator->SetTrigger(kFocusedTrigger);
        });
    }
    Invoke(kFocusMessage, delay);
}
