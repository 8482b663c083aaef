/*
 * Builds a small two-sided battle for effect tests, with rule rows, cards, slots and a step clock
 * that the test controls. RuleTables replaces the installed rule source for as long as it lives,
 * and RecordingPresenter turns each presentation call into a line of text that a test can compare.
 * EffectTestBattle owns the slots and makes sides, cards and units; summons pick their slots
 * through the random rows, so a test decides the outcome by setting a rate. EffectFixture creates
 * the battle after the engine and takes it down before it.
 */
#include "tests/battle/effects/EffectTestBattle.h"

#include "battle/IBattleHost.h"
#include "engine/core/GameObject.h"
#include "tables/EnumNames.h"

namespace effect_test {

// Each value tells the row and column it was read from: row 16 holds 16, 1016 and 2016 in its
// three rates.
RuleTables::RuleTables() {
    for (std::int32_t row = 1; row <= RandomSyncReader::kRowCount; ++row) {
        mRandomRows[row] = RandomSyncTable{row, row, 1000 + row, 2000 + row};
    }
    // The source installed before is kept and put back by the destructor, so nested instances must
    // end in the reverse order of their creation.
    mPrevious = Install(this);
}

RuleTables::~RuleTables() {
    Install(mPrevious);
}

// Asking again for an index returns the row already there with its settings, not a fresh one.
CardFilterTable& RuleTables::AddFilter(std::int32_t index) {
    CardFilterTable& row = mFilters[index];
    row.index = index;
    return row;
}

// Changes the first rate only; the other two keep their 1000 and 2000 based values. Rows count
// from 1 to kRowCount.
void RuleTables::SetRandomRate(std::int32_t row, std::int32_t rate1) {
    mRandomRows[row].rate1 = rate1;
}

const CardFilterTable* RuleTables::GetCardFilter(std::int32_t index) const {
    const auto found = mFilters.find(index);
    return found == mFilters.end() ? nullptr : &found->second;
}

const RandomSyncTable* RuleTables::GetRandomSync(std::int32_t index) const {
    const auto found = mRandomRows.find(index);
    return found == mRandomRows.end() ? nullptr : &found->second;
}

namespace {

std::string SideName(bool isMyteam) {
    return isMyteam ? "my" : "other";
}

std::string Seconds(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

template <class E>
std::string NameOf(E value) {
    return std::string(EnumName(value));
}

std::string VfxName(InGameCommonVFXType type) {
    switch (type) {
        case InGameCommonVFXType::AURA_BLUE:
            return "AURA_BLUE";
        case InGameCommonVFXType::AURA_GREEN:
            return "AURA_GREEN";
        case InGameCommonVFXType::AURA_RED:
            return "AURA_RED";
        case InGameCommonVFXType::SHIELD:
            return "SHIELD";
        case InGameCommonVFXType::COPY_UNIT_CHIP:
            return "COPY_UNIT_CHIP";
        case InGameCommonVFXType::REMOVE_UNIT_CHIP:
            return "REMOVE_UNIT_CHIP";
        case InGameCommonVFXType::COPY_CARD:
            return "COPY_CARD";
        case InGameCommonVFXType::REMOVE_CARD:
            return "REMOVE_CARD";
        case InGameCommonVFXType::CREATE_CARD:
            return "CREATE_CARD";
        case InGameCommonVFXType::USE_HAND_CARD:
            return "USE_HAND_CARD";
        case InGameCommonVFXType::MOVE_TO_CREATE_CARD:
            return "MOVE_TO_CREATE_CARD";
        case InGameCommonVFXType::CREATE_DECK_CARD:
            return "CREATE_DECK_CARD";
        case InGameCommonVFXType::USE_DECK_CARD:
            return "USE_DECK_CARD";
        case InGameCommonVFXType::REMOVE_DECK_CARD:
            return "REMOVE_DECK_CARD";
    }
    // A type without a case still leaves a readable line instead of an empty name.
    return "?";
}

// Uses the instance id rather than the card index, so that two copies of one card stay distinct,
// as in "#12@my".
std::string CardName(const Duelframe::Player& side, const RuntimeCard& card) {
    return "#" + std::to_string(card.instanceId) + "@" + SideName(side.isMyteam);
}

}  // namespace

std::string RecordingPresenter::Name(const UnitBase& target) const {
    // A side has no slot number and would otherwise read as "my/0", so it is told apart first and
    // named by its team alone. A unit on slot 3 reads "my/3"; one that stands on no slot of its
    // team gets 0.
    if (dynamic_cast<const Duelframe::Player*>(&target)) {
        return SideName(target.isMyteam);
    }
    return SideName(target.isMyteam) + "/" +
           std::to_string(mSlots.FindUnitTouchPointIndex(target.isMyteam, &target));
}

void RecordingPresenter::ShowEffect(InGameCommonVFXType type, const UnitBase& target) {
    lines.push_back(VfxName(type) + "@" + Name(target));
}
void RecordingPresenter::ShowBuffIconEffect(SystemEffectType type, const UnitBase& target) {
    lines.push_back("icon:" + NameOf(type) + "@" + Name(target));
}
void RecordingPresenter::ShakePosition(const UnitBase& target) {
    lines.push_back("shake@" + Name(target));
}
void RecordingPresenter::ShowHandCardEffect(InGameCommonVFXType type, const Duelframe::Player& side,
                                            const RuntimeCard& card) {
    // No "@" is added here because CardName brings its own "#" and side: "USE_HAND_CARD#12@my".
    lines.push_back(VfxName(type) + CardName(side, card));
}
void RecordingPresenter::ShowHandCardBuffIconEffect(SystemEffectType type, const Duelframe::Player& side,
                                                    const RuntimeCard& card) {
    lines.push_back("icon:" + NameOf(type) + CardName(side, card));
}
void RecordingPresenter::SetHandCardVisible(const Duelframe::Player& side, const RuntimeCard& card) {
    lines.push_back("visible" + CardName(side, card));
}
void RecordingPresenter::DestroyHandCardView(const Duelframe::Player& side, const RuntimeCard& card) {
    lines.push_back("destroyed" + CardName(side, card));
}
void RecordingPresenter::DelayShowDeckEffect(InGameCommonVFXType type, const Duelframe::Player& side,
                                             float delay) {
    // The delay is part of the line, for example "deck:USE_DECK_CARD@my+0.2", so a changed delay
    // fails a comparison just as a changed effect does.
    lines.push_back("deck:" + VfxName(type) + "@" + SideName(side.isMyteam) + "+" + Seconds(delay));
}
void RecordingPresenter::SetPlayerMana(bool bMyteam, std::int32_t mana, bool) {
    lines.push_back("mana@" + SideName(bMyteam) + "=" + std::to_string(mana));
}
// The text and the last duration are left out of the line, so tests comparing it see only the side
// and the start delay.
void RecordingPresenter::OpenStageToast(const std::string&, bool isMyteam, float startDelay, float) {
    lines.push_back("toast@" + SideName(isMyteam) + "+" + Seconds(startDelay));
}

// The driver as the sides see it: units leaving the board free their slots.
class UnitsHost final : public IBattleHost {
public:
    // Holds a reference to the battle's registry, so the host may be called only while that battle
    // exists.
    explicit UnitsHost(BoardSlotRegistry& slots) : mSlots(slots) {}
    // Key 1 is the one SetUpSides gives to the local side, which makes that side the first team.
    bool CheckFirstTeam(std::int64_t userKey) const override { return userKey == 1; }
    void RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit) override { mSlots.RemoveUnitBaseOnSpawnPoint(unit); }
    std::int32_t GetCurrentPlayStageIndex() const override { return kStage; }
    StageModeType GetCurrentPlayStageMode() const override { return StageModeType::PVE; }

    static constexpr std::int32_t kStage = 7;

private:
    BoardSlotRegistry& mSlots;
};

EffectTestBattle::EffectTestBattle() : mHost(std::make_shared<UnitsHost>(mSlots)) {
    tables.AddCard(kUnitA, CardType::unit, 2, 3, 5, 1);
    tables.AddCard(kUnitB, CardType::unit, 4, 2, 4, 2);
    tables.AddCard(kMagic, CardType::magic, 3, 0, 0, 0);
    tables.AddCard(kUnitC, CardType::unit, 1, 1, 1, 1);
    // The stage row must carry the number the host reports as current, or a look-up by that number
    // would miss these settings.
    StageTable& stage = tables.AddStage(UnitsHost::kStage);
    stage.stageMode = StageModeType::PVE;
    stage.startMana = 3;
    stage.startManaLater = 3;
    tables.Configuration().systemEffectStartDeley = 0.2f;
    tables.Configuration().systemEffectStartEndDeley = 0.4f;
    tables.Configuration().cardHandToDeckDelay = 0.1f;
    tables.Configuration().cardDeckToHandDelay = 0.2f;
    // A fixed seed index makes the random choices predictable: offset 0 reads row kSeedIndex + 1,
    // offset 1 the row after it.
    turns.Init(nullptr, kSeedIndex);
    mSlots.BuildStandardLayout(tables.Configuration().slotMax);
    // The clock is a component on a game object, so stepping the engine's frames is what runs the
    // deferred steps.
    mClock = &engine::GameObject::Create("effect clock").AddComponent<EffectStepScheduler>();
}

EffectTestBattle::~EffectTestBattle() = default;

void EffectTestBattle::SetUpSides(const std::vector<std::int64_t>& myDeck,
                                  const std::vector<std::int64_t>& otherDeck) {
    const auto deckOf = [this](const std::vector<std::int64_t>& indexes) {
        std::vector<CardData> deck;
        for (const std::int64_t index : indexes) {
            const auto row = tables.GetCard(index);
            CardData data;
            // Taken before the card is pushed, so the serial numbers follow the deck positions
            // from 1: a deck of three gets 1, 2 and 3.
            data.mCardSN = static_cast<std::int64_t>(deck.size()) + 1;
            data.mIndex = index;
            // An index with no card row still makes a card, with 0 attack and 0 health.
            data.mAtk = row ? row->table.atk : 0;
            data.mHP = row ? row->table.hp : 0;
            deck.push_back(data);
        }
        return deck;
    };
    for (const bool local : {true, false}) {
        Duelframe::Player& side =
            engine::GameObject::Create(local ? "my" : "other").AddComponent<Duelframe::Player>();
        side.Bind(mHost, nullptr);
        side.SetInfo(local, local ? 1 : 2, static_cast<std::int32_t>(BattleTestTables::kAvatar),
                     deckOf(local ? myDeck : otherDeck), local ? 1000 : 2000);
        mSlots.SetPlayerOnSpawnPoint(local, side);
        (local ? mMy : mOther) = &side;
    }
}

// My side comes first, then the other. A side not yet set up or already destroyed is left out, so
// the result may hold fewer than two.
BattleSides EffectTestBattle::GetPlayers() const {
    BattleSides sides;
    for (Duelframe::Player* side : {mMy.Get(), mOther.Get()}) {
        if (side) {
            sides.Add(side);
        }
    }
    return sides;
}

void EffectTestBattle::Defer(float delaySeconds, std::function<void()>&& step) {
    // Once the clock's object is destroyed the step is dropped without running. With a delay of 0
    // the step still waits for the next frame and does not run inside this call.
    if (EffectStepScheduler* clock = mClock.Get()) {
        clock->Schedule(delaySeconds, std::move(step));
    }
}

// The card belongs to no zone yet; AddToZone or PlaceCardOnSlot puts it into one. Its instance id
// comes from the side's own player info, so each call takes a new id.
RuntimeCardPtr EffectTestBattle::MakeCard(Duelframe::Player& side, std::int64_t cardIndex) {
    auto card = RuntimeCard::Create();
    const auto row = tables.GetCard(cardIndex);
    CardData data;
    data.mIndex = cardIndex;
    data.mAtk = row ? row->table.atk : 0;
    data.mHP = row ? row->table.hp : 0;
    card->SetInfo(data, side.playerInfo->TakeCardInstanceId(), side.playerInfo);
    return card;
}

RuntimeCardPtr EffectTestBattle::AddToZone(Duelframe::Player& side, CardZoneType zone,
                                           std::int64_t cardIndex) {
    RuntimeCardPtr card = MakeCard(side, cardIndex);
    side.GetZone(zone)->AddCard(card, false);
    return card;
}

bool EffectTestBattle::PlaceCardOnSlot(Duelframe::Player& side, const RuntimeCardPtr& card, BoardSlot& slot) {
    // Checked before anything is made or changed, so a refused card leaves the zone, the unit list
    // and the slot as they were.
    if (slot.currentOnUnitBaseObject) {
        return false;
    }
    // The counter is shared by both sides, so no two units of a battle get the same name: "my unit
    // 1" may be followed by "other unit 2".
    const std::string name = (side.isMyteam ? "my unit " : "other unit ") + std::to_string(++mUnitsMade);
    battle_test::TestBoardUnit& unit = battle_test::MakeBoardUnit(name.c_str(), side.isMyteam, card);
    unit.ownerPlayer = &side;
    // The unit has to be known in three places: its card in the Board zone, which SummonUnit
    // counts, the side's list of board units, and the slot. Leaving one out would make them
    // disagree about what is on the board.
    side.GetZone(CardZoneType::Board)->AddCard(card, false);
    side.playerBoardCards.emplace_back(&unit);
    mSlots.SetUnitBaseOnSpawnPoint(slot, unit);
    return true;
}

// The slot number must exist on that side and the slot must be empty. The new unit is then reached
// through its card's ownerUnit, and the cast holds because PlaceCardOnSlot makes only
// TestBoardUnit objects.
battle_test::TestBoardUnit& EffectTestBattle::PlaceUnit(Duelframe::Player& side, std::int64_t cardIndex,
                                                        std::int32_t slot) {
    BoardSlot* place = mSlots.FindUnitTouchPoint(side.isMyteam, slot);
    RuntimeCardPtr card = MakeCard(side, cardIndex);
    PlaceCardOnSlot(side, card, *place);
    return static_cast<battle_test::TestBoardUnit&>(*card->ownerUnit.Get());
}

BoardUnitBase* EffectTestBattle::UnitOnSlot(bool team, std::int32_t slot) {
    BoardSlot* place = mSlots.FindUnitTouchPoint(team, slot);
    // Null stands for a number the team does not have as well as for an empty slot.
    return place ? dynamic_cast<BoardUnitBase*>(place->currentOnUnitBaseObject.Get()) : nullptr;
}

std::int32_t EffectTestBattle::SummonUnit(Duelframe::Player& side, const RuntimeCardPtr&,
                                          std::int64_t cardIndex, std::int32_t summonCount) {
    const auto row = tables.GetCard(cardIndex);
    if (!row || row->table.type != CardType::unit) {
        return 0;
    }
    const auto boardCount = static_cast<std::int32_t>(side.GetZone(CardZoneType::Board)->GetCards().size());
    // The free room caps the request: with slotMax 5, four cards on the board and three units
    // asked for, min(5 - 4, 3) places one.
    const std::int32_t toPlace = std::min(tables.Configuration().slotMax - boardCount, summonCount);
    for (std::int32_t i = 0; i < toPlace; ++i) {
        // The loop index serves as random offset, so each unit reads a row of its own; the seed
        // index itself does not move between the choices.
        BoardSlot* slot = mSlots.FindRandomEmptySpawnPoint(side.isMyteam, i);
        if (!slot) {
            break;
        }
        PlaceCardOnSlot(side, MakeCard(side, cardIndex), *slot);
    }
    // A negative request or a board count above slotMax makes toPlace negative; the loop then does
    // not run and the caller gets 0.
    return std::max(toPlace, 0);
}

void EffectTestBattle::FromCardsToFieldSummonUnit(Duelframe::Player& side, float delay,
                                                  std::vector<RuntimeCardPtr> cards) {
    // The step runs later, so it holds the side by a Ref, which reads null if the side has been
    // destroyed by then, and owns the card list it was given. The battle is captured by pointer
    // and must still exist when the step runs.
    Defer(delay, [this, sideRef = engine::Ref<Duelframe::Player>(&side), cards = std::move(cards)] {
        Duelframe::Player* summoner = sideRef.Get();
        for (std::size_t i = 0; summoner && i < cards.size(); ++i) {
            BoardSlot* slot =
                mSlots.FindRandomEmptySpawnPoint(summoner->isMyteam, static_cast<std::int32_t>(i));
            if (!slot) {
                // With no empty slot left, the remaining cards are dropped; the units already
                // placed stay.
                return;
            }
            auto copy = RuntimeCard::Create();
            // The source card stays untouched: the unit gets a copy with a new instance id that
            // belongs to the summoner, whichever side the source came from.
            copy->SetInfo(*cards[i], summoner->playerInfo->TakeCardInstanceId(), summoner->playerInfo);
            PlaceCardOnSlot(*summoner, copy, *slot);
        }
    });
}

std::vector<std::int64_t> EffectTestBattle::CardIndexes(Duelframe::Player& side, CardZoneType zone) {
    std::vector<std::int64_t> indexes;
    for (const RuntimeCardPtr& card : side.GetZone(zone)->GetCards()) {
        indexes.push_back(card->cardIndex);
    }
    return indexes;
}

// Tells apart copies that share a card index, so a test can check which card moved and not only
// which kind. The ids follow the zone's own order.
std::vector<std::int32_t> EffectTestBattle::InstanceIds(Duelframe::Player& side, CardZoneType zone) {
    std::vector<std::int32_t> ids;
    for (const RuntimeCardPtr& card : side.GetZone(zone)->GetCards()) {
        ids.push_back(card->instanceId);
    }
    return ids;
}

void EffectFixture::SetUp() {
    // The engine must be up first because the battle creates game objects, and effects is built on
    // the battle. TearDown runs the same chain backwards, so nothing outlives what it refers to.
    EngineFixture::SetUp();
    battle.emplace();
    battle->SetUpSides({}, {});
    effects.emplace(*battle);
}

void EffectFixture::TearDown() {
    effects.reset();
    battle.reset();
    EngineFixture::TearDown();
}

SystemEffectData EffectFixture::Record(SystemEffectType type, std::int32_t value1, std::int32_t value2,
                                       float delay) {
    SystemEffectData data;
    data.eSystemEffectType = type;
    data.nValue1 = value1;
    data.nValue2 = value2;
    data.nEffectDelayTime = delay;
    // The same for each record; a test that needs another duration sets it on the returned data.
    data.nDuration = 2;
    return data;
}

std::vector<std::string> EffectFixture::TakeLines() {
    std::vector<std::string> lines;
    // The swap leaves the presenter's list empty, so the next call returns only what was shown
    // after this one.
    lines.swap(battle->mPresenter.lines);
    return lines;
}

// The cards come back in the order of the indexes, so the second result is the card made for the
// second index, also when an index is repeated.
std::vector<RuntimeCardPtr> EffectFixture::Fill(Duelframe::Player& side, CardZoneType zone,
                                                const std::vector<std::int64_t>& indexes) {
    std::vector<RuntimeCardPtr> cards;
    for (const std::int64_t index : indexes) {
        cards.push_back(battle->AddToZone(side, zone, index));
    }
    return cards;
}

std::vector<std::string> EffectFixture::NamesOf(const std::vector<UnitBase*>& targets) const {
    std::vector<std::string> names;
    for (const UnitBase* target : targets) {
        names.push_back(NameOf(*target));
    }
    return names;
}

}  // namespace effect_test
