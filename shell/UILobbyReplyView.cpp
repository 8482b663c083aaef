/*
 * Turns lobby replies into windows and redraws. Each Show method copies its reply data into a
 * fresh record and passes the record's ownership to OpenRegistered, which opens the window or
 * drops the record. The lobby redraws take another path: they ask the host source for the current
 * host and act only while the lobby window is open. The daily quest is redrawn through the window
 * manager instead.
 */
#include "shell/UILobbyReplyView.h"

#include <memory>
#include <utility>

#include "engine/core/Resources.h"
#include "shell/PlayerStateHost.h"
#include "ui/UIGachaCardData.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIInfoDeckInfoPopupData.h"
#include "ui/UIInfoPotRewardDetailData.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"
#include "ui/UIRewardInventoryPopUpData.h"
#include "ui/UIWindowCallBackData.h"

namespace {

// Opens the window of a class whose template is registered; a run without that window opens nothing.
void OpenRegistered(const char* windowClass, std::unique_ptr<IUIInfoData> info) {
    // Both the registration and its template file must exist. If either is missing, the record is
    // freed when this function returns, and the caller isn't told.
    const std::shared_ptr<const iUIPrefab> row = UIResource::GetPrefabData(windowClass);
    if (row && engine::Resources::HasTemplate(row->GetPath())) {
        UIManager::Instance().OpenModalWindow(windowClass, std::move(info));
    }
}

}  // namespace

void UILobbyReplyView::ShowGachaResult(const std::vector<CardData>& newCards) {
    UIManager& windows = UIManager::Instance();
    // The shop closes before the result opens, and it closes even when the result window turns out
    // not to be registered.
    if (UIBaseWindow* shop = windows.FindUIWindow(kGachaWindow, false)) {
        shop->Close();
    }
    auto info = std::make_unique<UIGachaCardData>();
    info->mGachaCardData = newCards;
    OpenRegistered(kGachaResultWindow, std::move(info));
}

void UILobbyReplyView::ShowReward(const Inventory& reward, int32_t descTextId) {
    auto info = std::make_unique<UIRewardInventoryPopUpData>();
    info->mReward = reward;
    info->mDescKey = descTextId;
    OpenRegistered(kRewardPopup, std::move(info));
}

void UILobbyReplyView::ShowCardInfo(const CardData& card) {
    auto info = std::make_unique<UIInfoCardPopupData>();
    info->mCardData = card;
    OpenRegistered(kCardInfoPopup, std::move(info));
}

void UILobbyReplyView::ShowPotRewardDetail(const MyPotRewardHistoryDetailData& detail) {
    auto info = std::make_unique<UIInfoPotRewardDetailData>();
    info->rewardDetailData = detail;
    OpenRegistered(kPotRewardDetailPopup, std::move(info));
}

void UILobbyReplyView::ShowDeckInfo(int16_t userTierPoint, const UserDeckInfoData& deck) {
    auto info = std::make_unique<UIInfoDeckInfoPopupData>();
    info->mUserTierPoint = userTierPoint;
    info->mUserDeckInfoData = deck;
    OpenRegistered(kDeckInfoPopup, std::move(info));
}

void UILobbyReplyView::RedrawLobbyHead() {
    // The source is tested first because calling an empty std::function throws. The host is
    // fetched again for each redraw and not kept, so a host that has gone or been replaced is
    // never reached through an old pointer.
    if (PlayerStateHost* host = mHost ? mHost() : nullptr; host && host->IsLobbyWindowOpen()) {
        host->RedrawLobbyHead();
    }
}

void UILobbyReplyView::RedrawLobbyBadge() {
    if (PlayerStateHost* host = mHost ? mHost() : nullptr; host && host->IsLobbyWindowOpen()) {
        host->RedrawLobbyBadge();
    }
}

// Setting its record again redraws the daily-quest window.
void UILobbyReplyView::RedrawDailyQuest() {
    // A closed window needs no redraw, so nothing is created when the search finds none.
    if (UIBaseWindow* window = UIManager::Instance().FindUIWindow(kDailyQuestWindow, true)) {
        window->SetInfo(std::make_unique<UIWindowCallBackData>());
    }
}
