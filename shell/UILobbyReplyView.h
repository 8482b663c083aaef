#pragma once

#include <functional>

#include "net/LobbyReplyView.h"

class PlayerStateHost;

// What the lobby replies show, answered by the window manager: modal windows open by their registered
// class names (an unregistered class opens nothing), and the lobby's redraws go through the player
// state's host.
class UILobbyReplyView final : public LobbyReplyView {
public:
    static constexpr const char* kGachaWindow = "UIWindowGacha";
    static constexpr const char* kGachaResultWindow = "UIWindowGachaResult";
    static constexpr const char* kRewardPopup = "UIWindowRewardPopup";
    static constexpr const char* kCardInfoPopup = "UIWindowCardInfoPopup";
    static constexpr const char* kPotRewardDetailPopup = "UIWindowPotRewardDetailPopup";
    static constexpr const char* kDeckInfoPopup = "UIWindowDeckInfoPopup";
    static constexpr const char* kDailyQuestWindow = "UIWindowDailyQuest";

    // The host of the lobby's redraws; none skips them.
    using HostSource = std::function<PlayerStateHost*()>;

    explicit UILobbyReplyView(HostSource host) : mHost(std::move(host)) {}

    void ShowGachaResult(const std::vector<CardData>& newCards) override;
    void ShowReward(const Inventory& reward, int32_t descTextId) override;
    void ShowCardInfo(const CardData& card) override;
    void ShowPotRewardDetail(const MyPotRewardHistoryDetailData& detail) override;
    void ShowDeckInfo(int16_t userTierPoint, const UserDeckInfoData& deck) override;
    void RedrawLobbyHead() override;
    void RedrawLobbyBadge() override;
    void RedrawDailyQuest() override;

private:
    HostSource mHost;
};
