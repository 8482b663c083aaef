/*
 * Runs the card upgrade window: the player picks a target card, then resource cards of the same
 * grade, and pays a fee for a chance to raise the target. mSelection holds the choice and is
 * shared by pointer with the card grid, while the resource slots mirror it.
 * CheckUpgradeNoticePopup tests the conditions and asks for confirmation, PlayUpgrade locks the
 * window, and SendUpgrade posts the request. The reply goes through OnUpgradeReply to
 * FinishUpgrade, which shows the result, sends again when retry is on, or stops. StopUpgrade
 * unlocks the window again.
 */
#include "screens/cards/UIWindowUpgradeCard.h"

#include <algorithm>
#include <cstdint>

#include "foundation/Text.h"
#include "net/CardPacketBodies.h"
#include "net/WebManager.h"
#include "screens/cards/CardViewTemplates.h"
#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "screens/cards/UpgradeCardView.h"
#include "shell/CardResync.h"
#include "shell/GameSceneManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogPay.h"
#include "ui/UIWindowToastBase.h"

namespace {

using GameCore::Utils::Text;
using GameCore::Utils::UIUtils;

constexpr float kToastSeconds = 1;

void Toast(int32_t textId) {
    UIWindowToast::Open(GameTableManager::GetText(textId), kToastSeconds);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

CardDatas::RecordPtr OwnedCard(int64_t cardSN) {
    return UserManager::Instance().mUserData.mUserCards.GetData(cardSN);
}

// Accepts null, so RowOf(OwnedCard(...)) gives null both for a card the user does not own and for
// one without a table row.
const CardTable* RowOf(const CardDatas::RecordPtr& card) {
    const CardWappingTable* row =
        card ? GameTableManager::Instance().GetCardWappingTable(card->mIndex) : nullptr;
    return row ? &row->table : nullptr;
}

std::vector<int64_t> AllOwnedCardSNs() {
    std::vector<int64_t> serials;
    for (const auto& [cardSN, card] : UserManager::Instance().mUserData.mUserCards.Datas)
        serials.push_back(cardSN);
    return serials;
}

}  // namespace

void UIWindowUpgradeCard::OnEnable() {
    UIBaseWindow::OnEnable();
    DrawUI();
}

// Keeps the switch for the next opening, where SetInfo restores it.
void UIWindowUpgradeCard::OnDisable() {
    UserManager::Instance().mLastAutoRetryUpgradeCard = RetrySwitchValue();
}

bool UIWindowUpgradeCard::RetrySwitchValue() const {
    const engine::ui::Toggle* toggle = mUIRetryToggle.Get();
    return toggle ? toggle->GetValue() : mReTry;
}

void UIWindowUpgradeCard::SetInfo(std::unique_ptr<IUIInfoData> record) {
    CardViewTemplates::Ensure();
    const auto* data = dynamic_cast<const UIInfoUpgradeCardData*>(record.get());
    // Read before the record moves into the window.
    const std::int64_t targetSN = data && data->upgradeCardData ? data->upgradeCardData->mCardSN : 0;
    UIBaseWindow::SetInfo(std::move(record));
    isPlaying = false;
    const bool retry = UserManager::Instance().mLastAutoRetryUpgradeCard;
    if (engine::ui::Toggle* toggle = mUIRetryToggle.Get())
        toggle->Set(retry);
    mReTry = retry;
    mCheckSoundReTry = retry;
    // Without upgrade data the switch is restored but selection and grid stay untouched. After the
    // move, data is only tested for null.
    if (!data)
        return;
    mSelection.sUpgradeTargetCardSN = targetSN;
    mSelection.mResourceCardList.clear();
    InitGrid();
    DrawUI();
}

// The grid gets the address of mSelection, not a copy, so the selection has to be up to date
// before the grid is asked to redraw. The two callbacks turn clicks in the grid into an add or a
// removal here.
void UIWindowUpgradeCard::InitGrid() {
    UICardDeck_Card_List* grid = MyCardListUI.Get();
    if (!grid)
        return;
    grid->Init(
        AllOwnedCardSNs(), [this](const CardData& card) { AddCardFromCardListSlot(card); },
        [this](const CardData& card) { RemoveCardFromCardListSlot(card); });
    grid->SetUpgradeSelection(&mSelection);
    grid->RefreshList();
}

void UIWindowUpgradeCard::DrawUI() {
    ShowUpgradeTargetCard(mSelection.HasTarget());
    if (mSelection.HasTarget()) {
        // Drops a target draw still waiting from an earlier call, so one remains. It also ends a
        // running FinishUpgrade; the add, remove and stop steps redraw through DrawGlowUI, which
        // leaves coroutines alone.
        StopAllCoroutines();
        engine::Ref<UIWindowUpgradeCard> self(this);
        if (GetGameObject().IsActiveInHierarchy()) {
            // The window is passed as a parameter because a coroutine keeps its parameters in its
            // own frame, while captures would die with the temporary lambda at the end of this
            // statement. It is tested after the two frames since it may be gone by then.
            StartCoroutine([](engine::Ref<UIWindowUpgradeCard> window) -> engine::Routine {
                co_await engine::NextFrame{};
                co_await engine::NextFrame{};
                if (window)
                    window->DrawTargetView();
            }(self));
        }
    }
    const auto& list = mSelection.mResourceCardList;
    for (std::size_t i = 0; i < mResourceCardIconList.size(); ++i) {
        UIUpgradeCard_ResouceItem* slot = mResourceCardIconList[i].Get();
        if (!slot)
            continue;
        if (i < list.size())
            slot->SetInfo(list[i], [this](int32_t key) { RemoveCardFromResouceSlot(key); });
        else
            EmptySlot(*slot);
    }
    DrawGlowUI();
}

void UIWindowUpgradeCard::EmptySlot(UIUpgradeCard_ResouceItem& slot) {
    slot.SetInfo(0, nullptr);
}

void UIWindowUpgradeCard::DrawTargetView() {
    if (!mUpgradeCardTargetDataUI)
        mUpgradeCardTargetDataUI = UpgradeCardView::BuildUnder(mUpgradeCardTargetHolder.Get());
    if (UICardItem3D* view = mUpgradeCardTargetDataUI.Get()) {
        const auto card = OwnedCard(mSelection.sUpgradeTargetCardSN);
        view->Init(card ? std::optional<CardData>(*card) : std::nullopt);
    }
}

std::string UIWindowUpgradeCard::DollarText(int64_t fee) const {
    return Text::Format("(${0:0.00})", UIUtils::GetMetalToUSD(fee));
}

// Switches the target-dependent parts on or off, then fills fee and rate from the price entry for
// the target's grade. Without such an entry the fee panel is hidden again.
void UIWindowUpgradeCard::ShowUpgradeTargetCard(bool bEnable) {
    SetShown(mFeePanel, bEnable);
    if (UICardItem3D* view = mUpgradeCardTargetDataUI.Get())
        view->GetGameObject().SetActive(bEnable);
    SetShown(mResetBtnOn, bEnable);
    SetShown(mUpgradeCardTargetGlow, !bEnable);
    SetShown(mResetBtnOff, !bEnable);
    if (!bEnable || !mSelection.HasTarget())
        return;
    const CardTable* row = RowOf(OwnedCard(mSelection.sUpgradeTargetCardSN));
    if (!row)
        return;
    const auto price = UserManager::Instance().mUpgradeCardProbabilityData.GetData(row->grade);
    if (!price) {
        SetShown(mFeePanel, false);
        return;
    }
    // The price is in dollars and the fee in the unit that GetGold is compared with; DollarText
    // converts the fee back for the label.
    const int64_t fee = UIUtils::GetUSDToMetal(static_cast<float>(price->price));
    if (engine::ui::Label* label = mFeeText.Get())
        label->SetText(UIUtils::GetCountComma(fee));
    if (engine::ui::Label* label = mUSDText.Get())
        label->SetText(DollarText(fee));
    if (engine::ui::Label* label = mRateText.Get()) {
        // Probability is in thousandths: 250 gives 25 percent.
        const float percent = static_cast<float>(price->probability) / 1000.0f * 100.0f;
        label->SetText(Text::Format(GameTableManager::GetText(kRateText), percent));
    }
}

// Lights the first empty slot and no other, as lit turns true there: with slot 0 filled and 1 and
// 2 empty, slot 1 glows. The upgrade button needs a target and no empty slot.
void UIWindowUpgradeCard::DrawGlowUI() {
    const bool hasTarget = mSelection.HasTarget();
    ShowUpgradeTargetCard(hasTarget);
    bool lit = false;
    bool anyEmpty = false;
    for (const auto& slotRef : mResourceCardIconList) {
        UIUpgradeCard_ResouceItem* slot = slotRef.Get();
        if (!slot)
            continue;
        const bool glow = hasTarget && !lit && slot->IsEmpty();
        lit = lit || glow;
        anyEmpty = anyEmpty || slot->IsEmpty();
        slot->SetGlow(glow);
    }
    const bool usable = hasTarget && !anyEmpty;
    SetShown(mUpgradeBtnOn, usable);
    SetShown(mUpgradeBtnOff, !usable);
}

// One click handler for both roles: without a target the card becomes the target, otherwise it is
// a candidate resource. An NFT is refused in either role, while a locked card can be a target,
// since the lock is tested after that branch.
void UIWindowUpgradeCard::AddCardFromCardListSlot(const CardData& card) {
    if (card.mNFT) {
        Toast(kCannotUseToast);
        return;
    }
    if (!mSelection.HasTarget()) {
        UIHost::Get().PlaySound(kTargetSound);
        mSelection.sUpgradeTargetCardSN = card.mCardSN;
        ShowUpgradeTargetCard(true);
        DrawTargetView();
        if (UICardDeck_Card_List* grid = MyCardListUI.Get())
            grid->MakeFilterListAfterRedrawCardListUI();
        DrawGlowUI();
        return;
    }
    auto& list = mSelection.mResourceCardList;
    if (static_cast<int>(list.size()) >= UpgradeCardSelectResourceData::kMaxResourceCount)
        return;
    if (card.mCardLock) {
        Toast(kCannotUseToast);
        return;
    }
    // Grades are compared on the owned cards' table rows, so a card missing from the user's data
    // cannot be added; neither can one of another grade or one already chosen.
    const CardTable* row = RowOf(OwnedCard(card.mCardSN));
    const CardTable* targetRow = RowOf(OwnedCard(mSelection.sUpgradeTargetCardSN));
    if (!row || !targetRow || row->grade != targetRow->grade || mSelection.HasResource(card.mCardSN))
        return;
    // Added before RefreshCardSlot, so the selection the grid points to already holds the card
    // when its slot is refreshed.
    list.push_back(card.mCardSN);
    for (const auto& slotRef : mResourceCardIconList) {
        UIUpgradeCard_ResouceItem* slot = slotRef.Get();
        if (!slot || !slot->IsEmpty())
            continue;
        slot->SetInfo(card.mCardSN, [this](int32_t key) { RemoveCardFromResouceSlot(key); });
        if (UICardDeck_Card_List* grid = MyCardListUI.Get())
            grid->RefreshCardSlot(card.mCardSN, false);
        UIHost::Get().PlaySound(kResourceSound);
        break;
    }
    DrawGlowUI();
}

void UIWindowUpgradeCard::RemoveCardFromResouceSlot(int32_t slotKey) {
    if (!mSelection.HasTarget()) {
        Toast(kChooseTargetToast);
        return;
    }
    const auto found =
        std::find_if(mResourceCardIconList.begin(), mResourceCardIconList.end(),
                     [slotKey](const auto& slot) { return slot && slot->mSlotKey == slotKey; });
    if (found == mResourceCardIconList.end() || (*found)->IsEmpty())
        return;
    UIHost::Get().PlaySound(kRemoveSound);
    RemoveCardFromCardListSlot(*OwnedCard((*found)->GetCardSN()));
}

// Removes the card from list and slot together and does not close the gap. After A, B, C, removing
// B and adding D leaves the slots as A, D, C but the list as A, C, D.
void UIWindowUpgradeCard::RemoveCardFromCardListSlot(const CardData& card) {
    const auto found = std::find_if(
        mResourceCardIconList.begin(), mResourceCardIconList.end(),
        [&card](const auto& slot) { return slot && !slot->IsEmpty() && slot->GetCardSN() == card.mCardSN; });
    if (found == mResourceCardIconList.end())
        return;
    auto& list = mSelection.mResourceCardList;
    list.erase(std::remove(list.begin(), list.end(), card.mCardSN), list.end());
    EmptySlot(**found);
    if (UICardDeck_Card_List* grid = MyCardListUI.Get())
        grid->RefreshCardSlot(card.mCardSN, false);
    DrawGlowUI();
}

void UIWindowUpgradeCard::ResetTargetCard() {
    UIHost::Get().PlaySound(kResetSound);
    mSelection.sUpgradeTargetCardSN = 0;
    mSelection.mResourceCardList.clear();
    ShowUpgradeTargetCard(false);
    if (UICardItem3D* view = mUpgradeCardTargetDataUI.Get())
        view->Init(std::nullopt);
    for (const auto& slot : mResourceCardIconList) {
        if (slot)
            EmptySlot(*slot);
    }
    if (UICardDeck_Card_List* grid = MyCardListUI.Get()) {
        grid->SetUpgradeSelection(&mSelection);
        grid->MakeFilterListAfterRedrawCardListUI();
    }
    DrawGlowUI();
}

void UIWindowUpgradeCard::OnClickRemoveUpgradeTargetCard() {
    if (mSelection.HasTarget())
        ResetTargetCard();
}

// True means the conditions held and the upgrade went on to the dialog, or with bPopup false
// straight to SendUpgrade. FinishUpgrade uses the second form for a retry, so cards and gold are
// tested again before each attempt.
bool UIWindowUpgradeCard::CheckUpgradeNoticePopup(bool bPopup) {
    if (!mSelection.HasTarget() || static_cast<int>(mSelection.mResourceCardList.size()) <
                                       UpgradeCardSelectResourceData::kMaxResourceCount)
        return false;
    const CardTable* row = RowOf(OwnedCard(mSelection.sUpgradeTargetCardSN));
    if (!row || row->nextGrade == 0)
        return false;
    for (const int64_t cardSN : mSelection.mResourceCardList) {
        const auto card = OwnedCard(cardSN);
        // A card can be locked or lost after it was picked, so the owned record is read again.
        if (!card || card->mCardLock) {
            Toast(kResourceMissingToast);
            return false;
        }
    }
    const auto price = UserManager::Instance().mUpgradeCardProbabilityData.GetData(row->grade);
    if (!price)
        return false;
    const int64_t fee = UIUtils::GetUSDToMetal(static_cast<float>(price->price));
    if (UserManager::Instance().GetGold() < fee) {
        Toast(kNotEnoughGoldToast);
        return false;
    }
    if (!bPopup) {
        SendUpgrade();
        return true;
    }
    const std::string rate = mRateText ? mRateText->GetText() : std::string{};
    engine::Ref<UIWindowUpgradeCard> self(this);
    UIWindowDialogPay* dialog = UIWindowDialogPay::Open(
        DialogButtonOptionType::EdgeAndButtonTwo, GameTableManager::GetText(kDialogTitle),
        Text::Format(GameTableManager::GetText(kDialogDescription), rate),
        GameTableManager::GetText(kDialogSubDescription),
        [self](DialogButtonClickType click) {
            if (click != DialogButtonClickType::Confirm || !self)
                return;
            // Locked before sending, so the window is already in its playing state when the reply
            // arrives.
            self->PlayUpgrade();
            self->SendUpgrade();
        },
        static_cast<int>(SortingLayerType::Top), static_cast<int>(LayerInOrderType::Front));
    if (dialog) {
        dialog->SetButtonText(0, UIUtils::GetCountComma(fee));
        dialog->SetButtonComfirmSubText(DollarText(fee));
    }
    return true;
}

// Locks the window: the mask goes up, isPlaying blocks closing, and the toggle is frozen. mReTry
// takes the toggle's value for this run and picks between the upgrade and the cancel-retry panel.
void UIWindowUpgradeCard::PlayUpgrade() {
    SetShown(mUpgradeAniMaskPanel, true);
    isPlaying = true;
    if (engine::ui::Toggle* toggle = mUIRetryToggle.Get())
        toggle->SetEnabled(false);
    mReTry = RetrySwitchValue();
    SetShown(mUpgradeBtnPanel, !mReTry);
    SetShown(mUpgradeRetryCancelBtnPanel, mReTry);
    SetShown(mUpgradeBtnOn, false);
    SetShown(mUpgradeBtnOff, true);
}

void UIWindowUpgradeCard::SendUpgrade() {
    const auto target = OwnedCard(mSelection.sUpgradeTargetCardSN);
    WebManager* web = WebManager::Instance();
    if (!target || !web)
        return;
    // Kept before the request so ShowUpgradeResult can pair the card as it was with the card
    // afterwards.
    mBeforeCardData = *target;
    engine::Ref<UIWindowUpgradeCard> self(this);
    web->RequestCardUpgrade(target->mCardSN, mSelection.mResourceCardList,
                            [self](const RSCallBackData& reply) {
                                if (self)
                                    self->OnUpgradeReply(reply);
                            });
}

// Two kinds of failure are told apart: reply.success false means the request failed, while
// body->result false is an upgrade that was carried out and did not succeed.
void UIWindowUpgradeCard::OnUpgradeReply(const RSCallBackData& reply) {
    if (!reply.success) {
        StopUpgrade();
        // The sync error gets no popup here: a resync is requested instead, and when it succeeds
        // the selection is dropped and the grid rebuilt, as the old serials may no longer be
        // owned.
        if (reply.code != kSyncErrorCode) {
            UIUtils::ErrPopup(reply.code);
            return;
        }
        WebManager* web = WebManager::Instance();
        if (!web)
            return;
        engine::Ref<UIWindowUpgradeCard> self(this);
        CardResync::Request(*web, reply.code, [self](const RSCallBackData& resync) {
            if (!resync.success || !self)
                return;
            self->ResetTargetCard();
            self->InitGrid();
        });
        return;
    }
    const auto body = reply.GetBody<RSCardUpgradPacketBody>();
    if (!body)
        return;
    SetShown(body->result ? mVFXSucess : mVFXFail, true);
    StartCoroutine(FinishUpgrade(body->result));
}

// Waits for the effect, then settles the attempt. mReTry is read after the wait, so a cancel
// during the effect still prevents the next attempt.
engine::Routine UIWindowUpgradeCard::FinishUpgrade(bool success) {
    co_await engine::WaitForSeconds{kEffectSeconds};
    if (success) {
        SetShown(mVFXSucess, false);
        ResetTargetCard();
        if (UICardDeck_Card_List* grid = MyCardListUI.Get()) {
            grid->Init(
                AllOwnedCardSNs(), [this](const CardData& card) { AddCardFromCardListSlot(card); },
                [this](const CardData& card) { RemoveCardFromCardListSlot(card); });
            grid->SetUpgradeSelection(&mSelection);
            grid->RefreshList();
        }
        // Works after the reset because it looks the card up through mBeforeCardData, not
        // mSelection.
        ShowUpgradeResult();
        StopUpgrade();
        co_return;
    }
    SetShown(mVFXFail, false);
    if (mReTry) {
        // When the retry goes ahead the window stays locked, and the next reply starts this
        // coroutine anew.
        if (CheckUpgradeNoticePopup(false))
            co_return;
        mReTry = false;
    }
    StopUpgrade();
}

// Undoes PlayUpgrade. DrawGlowUI works out again the upgrade button that PlayUpgrade had forced
// off. Clearing mReTry does not move the toggle, so the player's setting survives.
void UIWindowUpgradeCard::StopUpgrade() {
    SetShown(mUpgradeAniMaskPanel, false);
    isPlaying = false;
    if (engine::ui::Toggle* toggle = mUIRetryToggle.Get())
        toggle->SetEnabled(true);
    mReTry = false;
    SetShown(mUpgradeBtnPanel, true);
    SetShown(mUpgradeRetryCancelBtnPanel, false);
    DrawGlowUI();
}

// Stops further attempts but not the one in progress: mask and isPlaying stay until that attempt
// ends.
void UIWindowUpgradeCard::CancelRetryUpgrade() {
    mReTry = false;
    SetShown(mUpgradeBtnPanel, true);
    SetShown(mUpgradeRetryCancelBtnPanel, false);
}

void UIWindowUpgradeCard::OnClickCancelReTry() {
    const bool value = RetrySwitchValue();
    if (value != mCheckSoundReTry)
        UIHost::Get().PlaySound(kRetrySwitchSound);
    mCheckSoundReTry = value;
    CancelRetryUpgrade();
}

void UIWindowUpgradeCard::ShowUpgradeResult() {
    if (!mBeforeCardData)
        return;
    const auto after = OwnedCard(mBeforeCardData->mCardSN);
    if (!after)
        return;
    auto data = std::make_unique<UIInfoCardUpgradeResultData>();
    data->mPreView = false;
    data->mBeforeCardData = mBeforeCardData;
    data->mAfterCardData = *after;
    UIManager::Instance().OpenModalWindow<UIWindowUpgradeCardResult>(std::move(data));
}

void UIWindowUpgradeCard::OnClickClose() {
    if (isPlaying)
        return;
    Close();
    if (GameSceneManager* root = GameSceneManager::FindRoot())
        root->ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true, nullptr);
}

// Escape closes the window when nothing is playing, cancels the retry during a retrying attempt,
// and changes nothing during a single one.
bool UIWindowUpgradeCard::OnKeyEscapeExcute() {
    if (!isPlaying) {
        if (UICardDeck_Card_List* grid = MyCardListUI.Get())
            grid->HideGradePopup();
        OnClickClose();
    } else if (mReTry) {
        CancelRetryUpgrade();
    }
    return true;
}
