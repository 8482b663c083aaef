#pragma once

#include <cstdint>
#include <vector>

#include "net/CardData.h"
#include "net/Inventory.h"
#include "net/MyPotRewardHistoryDetailData.h"
#include "net/UserDeckInfoData.h"

// What the lobby replies show: the windows they open, close or redraw. The UI side answers for it; this
// base shows nothing, for runs without windows.
class LobbyReplyView {
public:
    static constexpr int32_t kRewardDescTextId = 1001040;

    virtual ~LobbyReplyView() = default;

    // Closes the card-pack shop when it is open, then opens the opening window with the new cards.
    virtual void ShowGachaResult(const std::vector<CardData>& /*newCards*/) {}
    // The reward popup with the reward record and the description text.
    virtual void ShowReward(const Inventory& /*reward*/, int32_t /*descTextId*/) {}
    // The card information popup, without its quick button.
    virtual void ShowCardInfo(const CardData& /*card*/) {}
    virtual void ShowPotRewardDetail(const MyPotRewardHistoryDetailData& /*detail*/) {}
    virtual void ShowDeckInfo(int16_t /*userTierPoint*/, const UserDeckInfoData& /*deck*/) {}

    // Redraws of open, active windows: the lobby's head area and badges, and the daily-quest window.
    virtual void RedrawLobbyHead() {}
    virtual void RedrawLobbyBadge() {}
    virtual void RedrawDailyQuest() {}
};
