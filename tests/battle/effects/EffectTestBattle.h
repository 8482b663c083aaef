#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRuleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/EffectStepScheduler.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/Player.h"
#include "battle/RandomSyncReader.h"
#include "battle/SystemEffect.h"
#include "battle/UnitBaseManager.h"
#include "engine/core/Ref.h"
#include "tests/battle/BattleTestTables.h"
#include "tests/battle/TestTurnObjects.h"
#include "tests/support/EngineFixture.h"

namespace effect_test {

// Filter rows and random-sync rows. Row r of the random-sync table reads rate1 r, rate2 1000 + r and
// rate3 2000 + r, so a test can tell the value it expects: rate1 = (offsets + seed index) % 200 + 1.
class RuleTables final : public BattleRuleTables {
public:
    RuleTables();
    ~RuleTables() override;
    RuleTables(const RuleTables&) = delete;
    RuleTables& operator=(const RuleTables&) = delete;

    CardFilterTable& AddFilter(std::int32_t index);
    void SetRandomRate(std::int32_t row, std::int32_t rate1);

    const CardFilterTable* GetCardFilter(std::int32_t index) const override;
    const RandomSyncTable* GetRandomSync(std::int32_t index) const override;

private:
    std::map<std::int32_t, CardFilterTable> mFilters;
    std::map<std::int32_t, RandomSyncTable> mRandomRows;
    const BattleRuleTables* mPrevious = nullptr;
};

// Everything shown, one line each: "AURA_RED@my/2" (a unit by side and slot), "SHIELD@other" (a side),
// "CREATE_CARD#7@my" (a hand card by instance id), "deck:USE_DECK_CARD@my+0.25", "toast@my+0.5", ...
class RecordingPresenter final : public ISystemEffectPresenter {
public:
    explicit RecordingPresenter(const BoardSlotRegistry& slots) : mSlots(slots) {}

    void ShowEffect(InGameCommonVFXType type, const UnitBase& target) override;
    void ShowBuffIconEffect(SystemEffectType type, const UnitBase& target) override;
    void ShakePosition(const UnitBase& target) override;
    void ShowHandCardEffect(InGameCommonVFXType type, const Duelframe::Player& side,
                            const RuntimeCard& card) override;
    void ShowHandCardBuffIconEffect(SystemEffectType type, const Duelframe::Player& side,
                                    const RuntimeCard& card) override;
    void SetHandCardVisible(const Duelframe::Player& side, const RuntimeCard& card) override;
    void DestroyHandCardView(const Duelframe::Player& side, const RuntimeCard& card) override;
    void DelayShowDeckEffect(InGameCommonVFXType type, const Duelframe::Player& side, float delay) override;
    void SetPlayerMana(bool bMyteam, std::int32_t mana, bool bMagicEffect) override;
    void OpenStageToast(const std::string& text, bool isMyteam, float startDelay, float duration) override;

    std::string Name(const UnitBase& target) const;
    std::vector<std::string> lines;

private:
    const BoardSlotRegistry& mSlots;
};

class UnitsHost;

// Two sides (the local one first) with known decks, a board of five slots each, a fixed seed index and the
// effect clock, standing in for the battle driver.
class EffectTestBattle final : public ISystemEffectBattle {
public:
    static constexpr std::int32_t kSeedIndex = 10;
    static constexpr std::int64_t kUnitA = 101;  // cost 2, 3 attack, 5 hit points
    static constexpr std::int64_t kUnitB = 102;  // cost 4, 2 attack, 4 hit points
    static constexpr std::int64_t kMagic = 103;  // cost 3
    static constexpr std::int64_t kUnitC = 104;  // cost 1, 1 attack, 1 hit point

    EffectTestBattle();
    ~EffectTestBattle() override;

    // Both decks hold these cards, the first on top.
    void SetUpSides(const std::vector<std::int64_t>& myDeck, const std::vector<std::int64_t>& otherDeck);

    BattleSides GetPlayers() const override;
    const RandomSyncReader& GetRandomSync() const override { return mRandom; }
    BoardSlotRegistry& GetTouchPointManager() override { return mSlots; }
    ISystemEffectPresenter& GetPresenter() override { return mPresenter; }
    void Defer(float delaySeconds, std::function<void()>&& step) override;
    std::int32_t SummonUnit(Duelframe::Player& side, const RuntimeCardPtr& attackerRuntimeCard,
                            std::int64_t cardIndex, std::int32_t summonCount) override;
    void FromCardsToFieldSummonUnit(Duelframe::Player& side, float delay,
                                    std::vector<RuntimeCardPtr> cards) override;

    Duelframe::Player& My() { return *mMy; }
    Duelframe::Player& Other() { return *mOther; }

    // A new card of that index for the side (its next instance id), in no zone yet.
    RuntimeCardPtr MakeCard(Duelframe::Player& side, std::int64_t cardIndex);
    RuntimeCardPtr AddToZone(Duelframe::Player& side, CardZoneType zone, std::int64_t cardIndex);
    // A unit of a new card on that slot of the side's board.
    battle_test::TestBoardUnit& PlaceUnit(Duelframe::Player& side, std::int64_t cardIndex, std::int32_t slot);
    // Puts a unit of that card on a given slot; false when the slot is taken or missing.
    bool PlaceCardOnSlot(Duelframe::Player& side, const RuntimeCardPtr& card, BoardSlot& slot);
    BoardUnitBase* UnitOnSlot(bool team, std::int32_t slot);
    std::vector<std::int64_t> CardIndexes(Duelframe::Player& side, CardZoneType zone);
    std::vector<std::int32_t> InstanceIds(Duelframe::Player& side, CardZoneType zone);

    BattleTestTables tables;
    RuleTables rules;
    UnitBaseManager turns;
    RandomSyncReader mRandom{turns};
    BoardSlotRegistry mSlots{mRandom};
    RecordingPresenter mPresenter{mSlots};

private:
    std::shared_ptr<UnitsHost> mHost;
    engine::Ref<Duelframe::Player> mMy;
    engine::Ref<Duelframe::Player> mOther;
    engine::Ref<EffectStepScheduler> mClock;
    int mUnitsMade = 0;
};

// A fresh battle of two sides with empty decks on every test, and the effect engine over it.
class EffectFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    static SystemEffectData Record(SystemEffectType type, std::int32_t value1 = 0, std::int32_t value2 = 0,
                                   float delay = 0.5f);
    // The presenter's lines since the last call.
    std::vector<std::string> TakeLines();
    std::string NameOf(const UnitBase& target) const { return battle->mPresenter.Name(target); }
    std::vector<std::string> NamesOf(const std::vector<UnitBase*>& targets) const;

    Duelframe::Player& My() { return battle->My(); }
    Duelframe::Player& Other() { return battle->Other(); }
    // New cards of those indexes added to the zone in order.
    std::vector<RuntimeCardPtr> Fill(Duelframe::Player& side, CardZoneType zone,
                                     const std::vector<std::int64_t>& indexes);
    std::vector<std::int64_t> Zone(Duelframe::Player& side, CardZoneType zone) {
        return battle->CardIndexes(side, zone);
    }

    std::optional<EffectTestBattle> battle;
    std::optional<SystemEffect> effects;
};

}  // namespace effect_test
