/*
 * Runs deck editing over three panes: the owned-card grid, the slot row and the edit list.
 * OnClickEditDeck() stores the deck key, which is what marks edit mode, and the add and remove
 * handlers then change the deck and keep the panes in step. EditDeckListClose() leads to
 * OnClickSave() or OnClickCancel(), and both finish in OnCloseEditDeckList(), where a waiting
 * follow-up runs. OnDisable() is the other way out and asks nothing. Server replies can outlive
 * the screen, so their handlers hold a reference and test it before touching a pane.
 */
#include "screens/cards/UIWindowDeck.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/Text.h"
#include "net/WebManager.h"
#include "screens/cards/CardViewTemplates.h"
#include "screens/cards/DeckRules.h"
#include "screens/cards/UIWindowChangeDeckNamePopup.h"
#include "services/TimeManager.h"
#include "shell/GameSceneManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

using GameCore::Utils::Text;
using GameCore::Utils::UIUtils;

constexpr float kToastSeconds = 1;
constexpr const char* kDeselectedParameter = "_deselected";
constexpr int32_t kAnimatedSlots = 6;

void Toast(const std::string& message) {
    UIWindowToast::Open(message, kToastSeconds);
}

std::vector<int64_t> AllOwnedCardSNs() {
    std::vector<int64_t> serials;
    const auto& cards = UserManager::Instance().mUserData.mUserCards.Datas;
    serials.reserve(cards.size());
    for (const auto& [cardSN, card] : cards)
        serials.push_back(cardSN);
    return serials;
}

UserCardDeckDatas::RecordPtr DeckOf(int32_t deckKey) {
    return UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(deckKey);
}

int32_t DeckCount(const UserCardDeckData& deck) {
    return deck.GetDeckCount(UserManager::Instance().mUserData.mUserCards);
}

// Reduces the dialog's click types to yes or no: whatever is not Confirm counts as a refusal, so
// callers need not tell the other clicks apart.
void OpenDialog(int32_t textId, std::function<void(bool confirmed)> answer) {
    UIWindowDialogCommon::Open(
        DialogButtonOptionType::EdgeAndButtonTwo, textId,
        [answer = std::move(answer)](DialogButtonClickType click) {
            answer(click == DialogButtonClickType::Confirm);
        },
        static_cast<int>(SortingLayerType::Top), static_cast<int>(LayerInOrderType::Front));
}

}  // namespace

void UIWindowDeck::Awake() {
    UIBaseWindow::Awake();
    // The same string names this message and the repeating timer in OnEnable(); if the two
    // differed, the timer would no longer reach DrawRefreshBtn().
    RegisterMessage(kRefreshCheck, [this] { DrawRefreshBtn(); });
    if (UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get()) {
        pane->SetHandlers([this](const CardData& card) { RemoveCardDeckFromEditSlot(card); },
                          [this](const CardData& card) { SelectCardkFromEditSlot(card); });
    }
}

void UIWindowDeck::OnEnable() {
    UIBaseWindow::OnEnable();
    // The first check runs without delay and then once a second. The guard keeps a second timer
    // from being added to a running one.
    if (!IsInvoking(kRefreshCheck))
        InvokeRepeating(kRefreshCheck, 0, kRefreshCheckSeconds);
}

void UIWindowDeck::OnDisable() {
    CancelInvoke(kRefreshCheck);
    // Hidden while editing (the lobby's compose road drops the window): unsaved edits must not stay in the
    // player's deck.
    if (IsEditMode()) {
        // The pane restores the deck it was last filled with, so its key must match the one being
        // edited; otherwise the wrong deck would be put back.
        if (UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get();
            pane && pane->GetDeckKey() == selectUserCardDeckData)
            pane->RestoreDeck();
        selectUserCardDeckData = 0;
        bModifyEdit = false;
        // Dropped without being run: an action waiting for this edit to end must not fire when
        // some later edit is left.
        mAfterLeavingEdit = nullptr;
        if (UICardDeck_Card_List* grid = MyCardListUI.Get())
            grid->SetSelectDeck(0);
    }
}

void UIWindowDeck::SetInfo(std::unique_ptr<IUIInfoData> record) {
    CardViewTemplates::Ensure();
    UIBaseWindow::SetInfo(std::move(record));
    bModifyEdit = false;
    UserManager::Instance().ReviseCardDeck();
    if (UICardDeck_Card_List* grid = MyCardListUI.Get()) {
        grid->Init(
            AllOwnedCardSNs(), [this](const CardData& card) { AddCardDeckFromCardListSlot(card); },
            [this](const CardData& card) { RemoveCardDeckFromCardListSlot(card); });
        // A pooled screen is shown before it is filled: the grid's own rebuild saw the last opening's cards.
        grid->RefreshList();
    }
    // The screen opens in browsing mode, with the slot row shown and the edit list hidden until a
    // deck is picked.
    if (UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get())
        pane->GetGameObject().SetActive(false);
    if (UICardDeck_SaveDeck_List* slots = SaveDeckListUI.Get()) {
        slots->GetGameObject().SetActive(true);
        slots->Init([this](int32_t key) { OnClickEditDeck(key); },
                    [this](int32_t key) { OnClickOpenDeck(key); });
    }
}

// Enters edit mode. A key without a deck is ignored, so edit mode does not start on an unopened
// slot. The grid learns the key before it refreshes, so that its cells are redrawn for this deck.
void UIWindowDeck::OnClickEditDeck(int32_t deckKey) {
    if (!DeckOf(deckKey))
        return;
    selectUserCardDeckData = deckKey;
    if (UICardDeck_Card_List* grid = MyCardListUI.Get()) {
        grid->SetSelectDeck(deckKey);
        grid->RefreshList();
    }
    bModifyEdit = false;
    UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get();
    if (pane)
        pane->Init(deckKey, SaveDeckListUI ? SaveDeckListUI->GetSaveDeck(deckKey) : nullptr);
    PlayEditDeckAnimation(true, deckKey);
}

void UIWindowDeck::OnClickOpenDeck(int32_t deckKey) {
    const UserManager& user = UserManager::Instance();
    // Nothing is bought when the deck count has reached the maximum or the slot already holds a
    // deck. With a maximum of 6 and 6 decks, the click ends here without a message.
    if (static_cast<int32_t>(user.mUserData.mUserCardDeckDatas.Datas.size()) >= DeckRules::SlotMax() ||
        DeckOf(deckKey))
        return;
    if (user.GetGold() < DeckRules::SlotAddCost()) {
        Toast(GameTableManager::GetText(kNotEnoughGoldToast));
        return;
    }
    engine::Ref<UIWindowDeck> self(this);
    OpenDialog(kBuySlotDialog, [self, deckKey](bool confirmed) {
        WebManager* web = WebManager::Instance();
        if (!confirmed || !web)
            return;
        // The purchase waits twice, for the dialog and then for the server. The success toast
        // comes before the test of self, so the player is told even if the screen has gone
        // meanwhile.
        web->RequestCardDeckSlotOpen(deckKey, [self, deckKey](const RSCallBackData& reply) {
            if (!reply.success) {
                UIUtils::ErrPopup(reply.code);
                return;
            }
            Toast(GameTableManager::GetText(kSlotOpenedToast));
            if (!self)
                return;
            if (UICardDeck_SaveDeck_List* slots = self->SaveDeckListUI.Get())
                slots->Draw();
            // The new slot goes straight into editing, which needs its deck to be in the user data
            // by now, because OnClickEditDeck() looks it up.
            self->OnClickEditDeck(deckKey);
        });
    });
}

void UIWindowDeck::RedrawGridCells(int64_t cardSN, bool bMove) {
    if (UICardDeck_Card_List* grid = MyCardListUI.Get())
        grid->RefreshCardSlot(cardSN, bMove);
}

// Adds a card picked in the grid to the deck being edited. A full deck is refused silently, too
// many equal cards with a toast; that count comes from the edit pane. With a limit of 3, the third
// copy sees a count of 2 and passes, and the fourth sees 3 and is refused.
void UIWindowDeck::AddCardDeckFromCardListSlot(const CardData& card) {
    const auto deck = DeckOf(selectUserCardDeckData);
    if (!deck || DeckCount(*deck) >= DeckRules::MaxCard())
        return;
    UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get();
    const int32_t limit = DeckRules::SameCardLimit();
    if (pane && pane->GetEqualBaseIdCount(card) >= limit) {
        Toast(Text::Format(GameTableManager::GetText(kSameCardLimitToast), limit));
        return;
    }
    // The list changes before the redraws, so a cell that looks up the deck finds the new card in
    // it.
    deck->mDeckCardList.push_back(card.mCardSN);
    RedrawGridCells(card.mCardSN, false);
    if (pane)
        pane->OnAddEditCard(card);
    bModifyEdit = true;
}

void UIWindowDeck::RemoveCardDeckFromCardListSlot(const CardData& card) {
    const auto deck = DeckOf(selectUserCardDeckData);
    if (!deck || DeckCount(*deck) <= 0)
        return;
    auto& list = deck->mDeckCardList;
    // A serial may be missing from the list, and erasing at end() would be undefined behaviour.
    if (const auto found = std::find(list.begin(), list.end(), card.mCardSN); found != list.end())
        list.erase(found);
    RedrawGridCells(card.mCardSN, false);
    if (UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get())
        pane->RemoveEditCard(card, true);
    bModifyEdit = true;
}

// Handler for a removal in the edit pane. It redraws the grid cell and marks the edit, but does
// not touch the deck's list, unlike the grid's own removal above.
void UIWindowDeck::RemoveCardDeckFromEditSlot(const CardData& card) {
    RedrawGridCells(card.mCardSN, true);
    bModifyEdit = true;
}

void UIWindowDeck::SelectCardkFromEditSlot(const CardData& card) {
    if (UICardDeck_Card_List* grid = MyCardListUI.Get())
        grid->SelectCardFocus(card.mCardSN);
}

void UIWindowDeck::EditDeckListClose(std::function<void()> afterLeaving) {
    if (!ScrollEditDeckListUI)
        return;
    // Parked here because leaving may have to wait for the dialog and the save reply;
    // OnCloseEditDeckList() picks it up.
    mAfterLeavingEdit = std::move(afterLeaving);
    if (!bModifyEdit) {
        // With no changes there is nothing to ask, and the cancel path puts back an equal list.
        OnClickCancel();
        return;
    }
    engine::Ref<UIWindowDeck> self(this);
    OpenDialog(kSaveDialog, [self](bool confirmed) {
        if (!self)
            return;
        if (confirmed)
            self->OnClickSave();
        else
            self->OnClickCancel();
    });
}

void UIWindowDeck::OnClickSave() {
    const auto deck = DeckOf(selectUserCardDeckData);
    WebManager* web = WebManager::Instance();
    if (!deck || !web)
        return;
    engine::Ref<UIWindowDeck> self(this);
    web->RequestCardDeckSlotSave(*deck, [self](const RSCallBackData& reply) {
        // A failed save stays in edit mode with the edits intact, so the player can try again or
        // cancel.
        if (!reply.success) {
            UIUtils::ErrPopup(reply.code);
            return;
        }
        if (self)
            self->OnCloseEditDeckList();
    });
}

void UIWindowDeck::OnClickCancel() {
    // Restores only while the pane's deck still exists in the user data; edit mode is left in
    // either case.
    if (UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get(); pane && DeckOf(pane->GetDeckKey()))
        pane->RestoreDeck();
    OnCloseEditDeckList();
}

// Common end of saving and cancelling. The key is cleared first, so IsEditMode() is already false
// when the follow-up runs at the end.
void UIWindowDeck::OnCloseEditDeckList() {
    selectUserCardDeckData = 0;
    if (UICardDeck_Card_List* grid = MyCardListUI.Get()) {
        grid->SetSelectDeck(0);
        grid->RefreshList();
    }
    PlayEditDeckAnimation(false, 0);
    if (UICardDeck_SaveDeck_List* slots = SaveDeckListUI.Get())
        slots->Draw();
    // Taken out of the member before the call, so the follow-up may register a new one without
    // losing it. The explicit reset is needed because a moved-from std::function is left in an
    // unspecified state.
    if (auto after = std::move(mAfterLeavingEdit)) {
        mAfterLeavingEdit = nullptr;
        after();
    }
}

void UIWindowDeck::PlayEditDeckAnimation(bool bEnterEditDeck, int32_t deckKey) {
    // The edit pane shows while a deck is edited; the animator only moves the panes.
    if (UIScrollEditDeckList* pane = ScrollEditDeckListUI.Get())
        pane->GetGameObject().SetActive(bEnterEditDeck);
    engine::Animator* animator = uiAnimator.Get();
    if (!animator)
        return;
    animator->SetBool(kDeselectedParameter, !bEnterEditDeck);
    // Key 3 fires "_deck3Selected". The key 0 passed on leaving, or one above 6, fires no trigger,
    // and the bool alone drives the animator.
    if (deckKey >= 1 && deckKey <= kAnimatedSlots)
        animator->SetTrigger(Text::Format("_deck{0}Selected", deckKey));
}

void UIWindowDeck::OnClickChangeDeckName() {
    if (!IsEditMode())
        return;
    engine::Ref<UIWindowDeck> self(this);
    UIWindowChangeDeckNamePopup::OpenFor(selectUserCardDeckData, [self] {
        if (self && self->ScrollEditDeckListUI)
            self->ScrollEditDeckListUI->DrawDeckName();
    });
}

void UIWindowDeck::DrawRefreshBtn() {
    if (engine::ui::AtlasSprite* icon = refreshIcon.Get())
        icon->SetAlpha(UserManager::Instance().CheckMyCardListRefresh() ? 1 : kRefreshDimmedAlpha);
}

void UIWindowDeck::OnClickRefresh() {
    // The same test dims the icon in DrawRefreshBtn(), so a click on a dimmed icon ends in this
    // toast.
    if (!UserManager::Instance().CheckMyCardListRefresh()) {
        Toast(GameTableManager::GetText(kResyncNotYetToast));
        return;
    }
    // The reply replaces the decks: an edit in progress is left the usual way first.
    if (IsEditMode()) {
        engine::Ref<UIWindowDeck> self(this);
        EditDeckListClose([self] {
            if (self)
                self->Resync();
        });
        return;
    }
    Resync();
}

void UIWindowDeck::Resync() {
    WebManager* web = WebManager::Instance();
    if (!web)
        return;
    engine::Ref<UIWindowDeck> self(this);
    web->RequestGetAllCardList(UserManager::Instance().GetUserKey(), [self](const RSCallBackData& reply) {
        if (!reply.success) {
            UIUtils::ErrPopup(reply.code);
            return;
        }
        // Despite its name the field gets a time ahead: a reply at server second 1000 stores 1060.
        // It is set before self is tested, so the wait also holds when the screen has closed.
        UserManager::Instance().mLastSendPacketTime_CardRefresh =
            TimeManager::Instance()->GetRealServerTimeLong() + kResyncIntervalSeconds;
        if (!self)
            return;
        // Without a record, SetInfo() still rebuilds the grid from the cards now in the user data
        // and returns to the slot row.
        self->SetInfo(nullptr);
        // Hidden and shown again so that every pane redraws.
        engine::GameObject& object = self->GetGameObject();
        object.SetActive(false);
        object.SetActive(true);
    });
}

void UIWindowDeck::OnClickClose() {
    if (IsEditMode()) {
        // In edit mode the click leaves the edit and keeps the screen open; closing takes another
        // click.
        EditDeckListClose();
        return;
    }
    Close();
    GameSceneManager* root = GameSceneManager::FindRoot();
    if (root)
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true, nullptr);
}

bool UIWindowDeck::OnKeyEscapeExcute() {
    if (IsEditMode()) {
        EditDeckListClose();
        return true;
    }
    // Hidden by hand before the screen closes, so the grade popup is not left open over the lobby.
    if (UICardDeck_Card_List* grid = MyCardListUI.Get())
        grid->HideGradePopup();
    OnClickClose();
    return true;
}
