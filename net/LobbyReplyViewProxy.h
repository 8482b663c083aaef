/*
 * Passes each view call on to one current target, so callers can hold this object while the UI's
 * view comes and goes. The target is either the installed view or a silent base view, and
 * installing null goes back to the silent one; mTarget is therefore never null and the forwarding
 * methods call it unchecked.
 */
#pragma once

#include "net/LobbyReplyView.h"

// Forwards to the view the UI installs; shows nothing while none is installed.
class LobbyReplyViewProxy final : public LobbyReplyView {
public:
    // Not owned; must outlive its installation.
    void SetTarget(LobbyReplyView* target) { mTarget = target ? target : &mSilent; }

    void ShowGachaResult(const std::vector<CardData>& newCards) override {
        mTarget->ShowGachaResult(newCards);
    }
    void ShowReward(const Inventory& reward, int32_t descTextId) override {
        mTarget->ShowReward(reward, descTextId);
    }
    void ShowCardInfo(const CardData& card) override { mTarget->ShowCardInfo(card); }
    void ShowPotRewardDetail(const MyPotRewardHistoryDetailData& detail) override {
        mTarget->ShowPotRewardDetail(detail);
    }
    void ShowDeckInfo(int16_t userTierPoint, const UserDeckInfoData& deck) override {
        mTarget->ShowDeckInfo(userTierPoint, deck);
    }
    void RedrawLobbyHead() override { mTarget->RedrawLobbyHead(); }
    void RedrawLobbyBadge() override { mTarget->RedrawLobbyBadge(); }
    void RedrawDailyQuest() override { mTarget->RedrawDailyQuest(); }

private:
    // A plain base view, whose methods have empty bodies.
    LobbyReplyView mSilent;
    LobbyReplyView* mTarget = &mSilent;
};
