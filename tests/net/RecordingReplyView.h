/*
 * Logs the name of each view call in shown, so comparing the whole list checks which calls came
 * and in what order. The data passed along is kept beside it for closer checks, and assigning a
 * new object clears everything at once.
 */
#pragma once

#include <string>
#include <vector>

#include "net/LobbyReplyView.h"

// What the replies showed, in order.
struct RecordingReplyView final : LobbyReplyView {
    std::vector<std::string> shown;
    std::vector<CardData> gachaCards;
    std::vector<Inventory> rewards;
    std::vector<CardData> cardInfos;
    UserDeckInfoData deckInfo;
    int16_t deckInfoTierPoint = 0;

    void ShowGachaResult(const std::vector<CardData>& newCards) override {
        shown.emplace_back("GachaResult");
        // Holds the latest result only, while rewards and cardInfos grow with each call.
        gachaCards = newCards;
    }
    // The second argument is not recorded.
    void ShowReward(const Inventory& reward, int32_t) override {
        shown.emplace_back("Reward");
        rewards.push_back(reward);
    }
    void ShowCardInfo(const CardData& card) override {
        shown.emplace_back("CardInfo");
        cardInfos.push_back(card);
    }
    void ShowPotRewardDetail(const MyPotRewardHistoryDetailData&) override {
        shown.emplace_back("PotRewardDetail");
    }
    void ShowDeckInfo(int16_t userTierPoint, const UserDeckInfoData& deck) override {
        shown.emplace_back("DeckInfo");
        // Tier point and deck are overwritten together, so they belong to the same, latest call.
        deckInfoTierPoint = userTierPoint;
        deckInfo = deck;
    }
    void RedrawLobbyHead() override { shown.emplace_back("LobbyHead"); }
    void RedrawLobbyBadge() override { shown.emplace_back("LobbyBadge"); }
    void RedrawDailyQuest() override { shown.emplace_back("DailyQuest"); }
};
