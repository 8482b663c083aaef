/*
 * Builds the setting for the play tests: scripted sides, extra table rows and shortcuts that put
 * cards in the hand or units on the board. A test first calls EnterLocalTurn, which installs the
 * side factory, enters the stage and steps to the local turn. The other helpers work on the driver
 * and sides that exist from then on. The table edits supply the card that is laid at its targets.
 */
#include "tests/battle/play/PlayTestFixture.h"

#include <algorithm>

#include "battle/Player.h"

namespace play_test {

namespace {

class ScriptedHooks final : public ISideTurnHooks {
public:
    explicit ScriptedHooks(PlaySideFactory::TurnLogic logic) : mLogic(std::move(logic)) {}
    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override {
        // An empty function is allowed and means that the side does nothing at its turn start, so
        // it waits for the test to act.
        if (mLogic) {
            mLogic(driver, side);
        }
    }

private:
    PlaySideFactory::TurnLogic mLogic;
};

void Pass(BattleStageManager& driver, Duelframe::Player& side) {
    driver.SendTurnEnd(&side);
}

}  // namespace

BattleSideFactory::Side PlaySideFactory::CreateSide(bool bIsMyteam, bool bComputer) {
    Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
    TurnLogic logic = bIsMyteam ? mLocal : mComputer;
    // Only the computer gets a default. Without it the turn would never come back to the local
    // side by itself.
    if (!logic && bComputer) {
        logic = Pass;
    }
    side.hooks = std::make_unique<ScriptedHooks>(std::move(logic));
    return side;
}

std::string PlayFixture::EditTable(std::string_view path, std::string text) {
    text = DriverTestFixture::EditTable(path, std::move(text));
    // Appends a changed copy of a row and leaves the original in place. The prefix only finds the
    // row; the copy then loses as many leading characters as from has, so from must match the
    // row's start. A given field must occur in the row, or replace throws.
    const auto copyRow = [&text](const std::string& prefix, const std::string& from, const std::string& to,
                                 const std::string& field, const std::string& replacement) {
        // With the newline in front, 3001 can't match in the middle of a row or inside a longer
        // number.
        const std::size_t at = text.find("\n" + prefix);
        if (at == std::string::npos) {
            return;
        }
        std::string row = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        row.replace(0, from.size(), to);
        if (!field.empty()) {
            row.replace(row.find(field), field.size(), replacement);
        }
        text += row + "\n";
    };
    if (path == "tables/card.csv") {
        // Card 3099 is card 3001 with its reference to 8001 turned into 8099, the magic row added
        // below, which in turn starts its own settings with 99, the direction row.
        copyRow("3001,", "3001,", "3099,", ",8001,", ",8099,");
    } else if (path == "tables/magic.csv") {
        // Laid at each enemy unit, with its own direction row.
        copyRow("8001,", "8001,1,0,0,1,11,", "8099,99,0,0,1,2,", "", "");
    } else if (path == "tables/effectDirection.csv") {
        text += "99,5,0,0.3,0.2,lay,6,9,102,none,0,0,0.3,0,0,0.2,0.2\n";
    }
    return text;
}

void PlayFixture::EnterLocalTurn(PlaySideFactory::TurnLogic computerLogic) {
    // Set before Enter, so that the sides made for the stage come from this factory. The local
    // logic is null, which leaves the local turn open until the test ends it.
    driver->SetSideFactory(std::make_unique<PlaySideFactory>(nullptr, std::move(computerLogic)));
    Enter(driver_test::kLocalFirstStage);
    StepSeconds(kToFirstPlayerTurn);
}

RuntimeCardPtr PlayFixture::AddToHand(Duelframe::Player& side, std::int64_t cardIndex) {
    RuntimeCardPtr card = RuntimeCard::Create();
    // The instance id comes from the side's own counter, so two cards with the same index remain
    // distinct.
    card->SetInfo(cardIndex, side.playerInfo->TakeCardInstanceId(), side.playerInfo);
    side.GetZone(CardZoneType::Hand)->AddCard(card, false);
    return card;
}

BoardUnit& PlayFixture::PlaceUnit(Duelframe::Player& side, std::int64_t cardIndex, std::int32_t slot) {
    RuntimeCardPtr card = RuntimeCard::Create();
    card->SetInfo(cardIndex, side.playerInfo->TakeCardInstanceId(), side.playerInfo);
    // The card enters the Board zone before its unit is made, so zone and unit list agree. The
    // slot is looked up with the side's own team flag; it must exist on the board.
    side.GetZone(CardZoneType::Board)->AddCard(card, true);
    BoardUnit* unit = side.AddUnitToPlayerBoardZone(
        nullptr, card, &Slot(InGameTouchPointAreaType::Unit_Slot, side.isMyteam, slot));
    return *unit;
}

BoardSlot& PlayFixture::Slot(InGameTouchPointAreaType area, bool team, std::int32_t slot) {
    return *driver->GetTouchPointManager().FindTouchPoint(area, team, slot);
}

void PlayFixture::Play(Duelframe::Player& side, const RuntimeCardPtr& card, const BoardSlot& touchPoint) {
    // Goes straight to the driver without selecting or touching anything. The driver still decides
    // whether the play is allowed, so callers must check the outcome themselves.
    driver->RequestGamePlayAction(driver->MakePlayCardAction(side, *card, touchPoint));
}

bool PlayFixture::IsTurnObject(const UnitBase& object) const {
    const auto& objects = driver->GetUnitBaseManager()->GetUnitBaseObjects();
    // Compares addresses only, so it also works for a unit that has died, as long as its object
    // still exists.
    return std::ranges::any_of(objects, [&object](const auto& held) { return held.Get() == &object; });
}

}  // namespace play_test
