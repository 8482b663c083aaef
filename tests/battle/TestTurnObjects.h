#pragma once

#include <cstdint>
#include <memory>

#include "battle/BoardUnitBase.h"
#include "battle/Stat.h"
#include "battle/StatManager.h"
#include "battle/UnitBase.h"
#include "engine/core/GameObject.h"

namespace battle_test {

inline void AddPlainStat(StatManager& stats, StatType type, std::int32_t base) {
    stats.AddStat(std::make_shared<Duelframe::Stat>(static_cast<std::int32_t>(type), base, 0, 999));
}

// A turn object with its own stats and a fixed share of the sync value.
class TestTurnObject : public UnitBase {
public:
    std::int32_t GetTurnSpeed() const override { return statManager->GetAgi(); }
    std::int64_t GetSyncData() const override { return syncData; }

    std::int64_t syncData = 0;
};

// A board unit that goes to sleep the way the sleep effect does: a Sleep modifier of value 1.
class TestBoardUnit : public BoardUnitBase {
public:
    TestBoardUnit() { SetDrawsBuffs(true); }

    std::int32_t GetTurnSpeed() const override { return statManager->GetAgi(); }
    std::int64_t GetSyncData() const override { return 0; }
    void AddSleepBuff(std::int32_t duration) override {
        Duelframe::Modifier sleep;
        sleep.value = 1;
        sleep.duration = duration;
        sleep.eSystemEffectType = SystemEffectType::U_Sleep;
        sleep.eBuffDecreaseTimingType = BuffDecreaseTimingType::End_Turn;
        statManager->AddBuff(StatType::Sleep, sleep, nullptr, true);
        ++sleepBuffs;
    }
    void SetAfterAttackEffectEnable(bool enabled) override { afterAttackShown = enabled; }

    int sleepBuffs = 0;
    int buffRedraws = 0;
    bool afterAttackShown = false;

protected:
    void RedrawBuffs() override { ++buffRedraws; }
};

template <class T>
T& MakeTurnObject(const char* name, bool team, std::int32_t agility) {
    T& object = engine::GameObject::Create(name).AddComponent<T>();
    auto stats = std::make_shared<StatManager>();
    AddPlainStat(*stats, StatType::AGI, agility);
    object.SetInfo(team, 0, std::move(stats));
    return object;
}

// A board unit showing a card of that index; its stats are the card's.
inline TestBoardUnit& MakeBoardUnit(const char* name, bool team, const RuntimeCardPtr& card) {
    TestBoardUnit& unit = engine::GameObject::Create(name).AddComponent<TestBoardUnit>();
    unit.runtimeCard = card;
    card->ownerUnit = &unit;
    unit.SetInfo(team, 0, card->statManager);
    return unit;
}

}  // namespace battle_test
