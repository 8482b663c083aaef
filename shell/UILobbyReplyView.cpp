#include "shell/UILobbyReplyView.h"

#include <memory>
#include <utility>

#include "shell/PlayerStateHost.h"
#include "ui/UIGachaCardData.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIInfoDeckInfoPopupData.h"
#include "ui/UIInfoPotRewardDetailData.h"
#include "ui/UIManager.h"
#include "ui/UIRewardInventoryPopUpData.h"
#include "ui/UIWindowCallBackData.h"

void UILobbyReplyView::ShowGachaResult(const std::vector<CardData>& newCards) {
    UIManager& windows = UIManager::Instance();
    if (UIBaseWindow* shop = windows.FindUIWindow(kGachaWindow, false)) {
        shop->Close();
    }
    auto info = std::make_unique<UIGachaCardData>();
    info->mGachaCardData = newCards;
    windows.OpenModalWindow(kGachaResultWindow, std::move(info));
}

void UILobbyReplyView::ShowReward(const Inventory& reward, int32_t descTextId) {
    auto info = std::make_unique<UIRewardInventoryPopUpData>();
    info->mReward = reward;
    info->mDescKey = descTextId;
    UIManager::Instance().OpenModalWindow(kRewardPopup, std::move(info));
}

void UILobbyReplyView::ShowCardInfo(const CardData& card) {
    auto info = std::make_unique<UIInfoCardPopupData>();
    info->mCardData = card;
    UIManager::Instance().OpenModalWindow(kCardInfoPopup, std::move(info));
}

void UILobbyReplyView::ShowPotRewardDetail(const MyPotRewardHistoryDetailData& detail) {
    auto info = std::make_unique<UIInfoPotRewardDetailData>();
    info->rewardDetailData = detail;
    UIManager::Instance().OpenModalWindow(kPotRewardDetailPopup, std::move(info));
}

void UILobbyReplyView::ShowDeckInfo(int16_t userTierPoint, const UserDeckInfoData& deck) {
    auto info = std::make_unique<UIInfoDeckInfoPopupData>();
    info->mUserTierPoint = userTierPoint;
    info->mUserDeckInfoData = deck;
    UIManager::Instance().OpenModalWindow(kDeckInfoPopup, std::move(info));
}

void UILobbyReplyView::RedrawLobbyHead() {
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
    if (UIBaseWindow* window = UIManager::Instance().FindUIWindow(kDailyQuestWindow, true)) {
        window->SetInfo(std::make_unique<UIWindowCallBackData>());
    }
}
