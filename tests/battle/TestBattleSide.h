#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/IBattleHost.h"
#include "battle/IPlayerView.h"
#include "battle/Player.h"

namespace battle_test {

// The driver as a side sees it: a fixed stage and mode, the first mover by user key.
class TestBattleHost final : public IBattleHost {
public:
    bool CheckFirstTeam(std::int64_t userKey) const override { return userKey == firstUserKey; }
    void DeadPlayer(Duelframe::Player&) override { ++deadReports; }
    void RemoveUnitBaseOnSpawnPoint(BoardUnitBase&) override { ++unitsRemoved; }
    std::int32_t GetCurrentPlayStageIndex() const override { return stageIndex; }
    StageModeType GetCurrentPlayStageMode() const override { return mode; }
    bool IsPlayStatus() const override { return playStatus; }
    std::int32_t GetTurnOverRemainTime() const override { return turnSeconds; }

    std::int64_t firstUserKey = 1;
    bool playStatus = true;
    std::int32_t turnSeconds = 0;
    std::int32_t stageIndex = 7;
    StageModeType mode = StageModeType::PVE;
    int deadReports = 0;
    int unitsRemoved = 0;
};

// What the side showed, as far as the tests look.
struct ViewLog {
    std::vector<std::int32_t> toasts;
    std::vector<float> burnDelays;
    std::int32_t roundMaxMana = -1;
    int handViews = 0;
    // The hand's layout count of every card shown entering it and of every rearrangement, in order.
    std::vector<std::int32_t> handLayouts;
    std::vector<std::int32_t> turnCountdowns;
    std::vector<std::int32_t> shownHp;
    bool arrowLoads = true;
    // By card instance id: the last highlight shown, lit for the active side and playable.
    std::map<std::int32_t, std::pair<bool, bool>> handHighlights;
};

class TestPlayerView final : public IPlayerView {
public:
    explicit TestPlayerView(std::shared_ptr<ViewLog> log) : mLog(std::move(log)) {}
    bool LoadTargetArrow() override { return mLog->arrowLoads; }
    void ShowRoundMaxMana(std::int32_t slots, bool) override { mLog->roundMaxMana = slots; }
    void ShowStageToast(std::int32_t textId, std::int32_t, float, float) override {
        mLog->toasts.push_back(textId);
    }
    void ShowBurnEffect(float delay) override { mLog->burnDelays.push_back(delay); }
    void AddCardToHand(const RuntimeCardPtr&, bool, std::int32_t layoutCount) override {
        ++mLog->handViews;
        mLog->handLayouts.push_back(layoutCount);
    }
    void RearrangeHand(const RuntimeCard*, std::int32_t layoutCount) override {
        mLog->handLayouts.push_back(layoutCount);
    }
    void StartTurnCountdown(std::int32_t seconds) override { mLog->turnCountdowns.push_back(seconds); }
    void ShowHp(std::int32_t hpWithShield) override { mLog->shownHp.push_back(hpWithShield); }
    void SetHandCardHighlight(const RuntimeCardPtr& card, bool active, bool playable) override {
        mLog->handHighlights[card->instanceId] = {active, playable};
    }

private:
    std::shared_ptr<ViewLog> mLog;
};

inline std::vector<CardData> Deck(const std::vector<std::int64_t>& cardIndexes) {
    std::vector<CardData> deck;
    for (const std::int64_t index : cardIndexes) {
        CardData data;
        data.mCardSN = static_cast<std::int64_t>(deck.size()) + 1;
        data.mIndex = index;
        data.mAtk = 1;
        data.mHP = 2;
        deck.push_back(data);
    }
    return deck;
}

}  // namespace battle_test
