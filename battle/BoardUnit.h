#pragma once

#include <cstdint>
#include <memory>

#include "battle/BoardUnitBase.h"
#include "battle/IBoardUnitView.h"
#include "battle/MulticastEvent.h"

// A unit of a card on a side's board: a turn object whose stats are its card's, that falls asleep when it
// arrives without a quick action and dies when its hit points reach 0. Its attack is run by the battle's
// board-unit turn actions; how it looks is its view's business.
class BoardUnit : public BoardUnitBase {
public:
    BoardUnit* AsShownUnit() override { return this; }

    static constexpr std::int32_t kFirstTeamTurnBonus = 10000;
    static constexpr std::int32_t kTurnBonus = 1000;

    ~BoardUnit() override;

    void SetView(std::unique_ptr<IBoardUnitView> view);
    IBoardUnitView& GetView() const { return *mView; }

    // Binds the unit to its card: the card's stats become the unit's, and a hit-point drop to 0 kills it.
    // The owner must be set first.
    void Init(const RuntimeCardPtr& card);

    std::int32_t GetTurnSpeed() const override;
    // (HP + ATK + AGI) x slot; 0 while the unit is on no slot.
    std::int64_t GetSyncData() const override;
    void UsedTurn() override;
    void UpdateTurnValue() override;
    void UpdatePreTurnValue() override;

    void AddSleepBuff(std::int32_t duration) override;
    void DrawPassiveUI() override;
    void SetAfterAttackEffectEnable(bool enabled) override;

    // Leaves the board without dying: no death processing, no dead-zone entry.
    void MoveToOtherZone();

    // The slot number the board recorded for the unit; 0 when it stands on none.
    std::int32_t fieldSlotIndex = 0;

protected:
    void OnDying() override;
    void OnDied() override;
    void RedrawBuffs() override;

private:
    std::int32_t NextTurnValue(std::int32_t value) const;
    // An attack change only redraws the unit: it is listened to once the unit has a view that shows it.
    void ListenToAtk();
    void Unsubscribe();
    // What the view shows of the stats and the sleep, read only for a view that shows something.
    void ShowStats();
    void ShowSleeping();

    // The view in use: the shown one the unit owns, or the silent defaults, which hold nothing and are
    // shared by every unit without a view.
    static IBoardUnitView sSilentView;
    std::unique_ptr<IBoardUnitView> mShownView;
    IBoardUnitView* mView = &sSilentView;
    // False while the view is the built-in silent one: the unit then skips the reads that only feed it.
    bool mViewShown = false;
    Duelframe::StatPtr mHpStat;
    Duelframe::StatPtr mAtkStat;
    MulticastEvent<std::int32_t, std::int32_t>::Token mHpToken = 0;
    MulticastEvent<std::int32_t, std::int32_t>::Token mAtkToken = 0;
};
