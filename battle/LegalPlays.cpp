/*
 * Works out which hand cards a side could play at this moment and where each may be released. Of
 * checks the state of the battle and the turn, then sends each payable card by its type to the
 * unit or magic search, which collect points from the battle's slot registry. The points returned
 * are pointers into that registry, not copies, and the occupancy they were chosen by holds only
 * until the board changes.
 */
#include "battle/LegalPlays.h"

#include "battle/BattleStageManager.h"
#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/Player.h"
#include "battle/RuntimeZone.h"
#include "battle/TargetSelection.h"

using Duelframe::Player;

std::vector<LegalPlay> LegalPlays::Of(const Player& side) const {
    std::vector<LegalPlay> plays;
    const UnitBaseManager* turns = mBattle.GetUnitBaseManager();
    // The turn holder is compared by address, so the list is also empty while a unit, not the side
    // itself, has the turn.
    if (!turns || mBattle.GetGameOver() || !mBattle.CheckValidGamePlayStatus() ||
        turns->GetCurrentTurnBase() != &side) {
        return plays;
    }
    const Duelframe::RuntimeZone* hand = side.GetZone(CardZoneType::Hand);
    if (!hand) {
        return plays;
    }
    for (const RuntimeCardPtr& card : hand->GetCards()) {
        const auto row = card->Row();
        if (!row || !side.CanPlayCard(*card)) {
            continue;
        }
        std::vector<BoardSlot*> points;
        if (row->table.type == CardType::unit) {
            points = UnitCardPoints(side);
        } else if (row->table.type == CardType::magic) {
            points = MagicCardPoints(*card, *row);
        }
        // A playable card with nowhere to go is left out, so a listed play has at least one point;
        // card types other than unit and magic end here too.
        if (!points.empty()) {
            plays.push_back({card, std::move(points)});
        }
    }
    return plays;
}

std::vector<BoardSlot*> LegalPlays::UnitCardPoints(const Player& side) const {
    std::vector<BoardSlot*> points;
    // The limit counts entries of the board list, not occupied slots: with slotMax 5 and five
    // entries, no point is offered even if a slot looks empty.
    if (static_cast<std::int32_t>(side.playerBoardCards.size()) >= BattleTables::GetSystemConf().slotMax) {
        return points;
    }
    for (BoardSlot& slot : mBattle.GetTouchPointManager().GetUnitTouchPoints()) {
        if (slot.bIsMyTeam == side.isMyteam &&
            slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot &&
            !slot.currentOnUnitBaseObject) {
            points.push_back(&slot);
        }
    }
    return points;
}

std::vector<BoardSlot*> LegalPlays::MagicCardPoints(const RuntimeCard& card,
                                                    const CardWappingTable& row) const {
    // These two ranges are settled before Select is looked at, so such a card gets its field
    // points even when it has selectable effects.
    switch (row.eTargetRangeType) {
        case TargetRangeType::All_Board_Field:
            return FieldPoints(InGameTouchPointAreaType::Board_Zone);
        case TargetRangeType::All_Field:
            return FieldPoints(InGameTouchPointAreaType::AllField);
        default:
            break;
    }
    // A card that aims at nothing is released on the whole field.
    if (row.Select == 0 || row.lSelectCardMagicSystemEffectData.empty()) {
        return FieldPoints(InGameTouchPointAreaType::AllField);
    }
    std::vector<UnitBase*> targets;
    TargetSelection(mBattle).FindMagicTargetClickRange(row.eTargetRangeType, card, targets);
    BoardSlotRegistry& slots = mBattle.GetTouchPointManager();
    std::vector<BoardSlot*> points;
    for (UnitBase* target : targets) {
        // A side stands on its single point, index 0, while a unit is first looked up for its slot
        // index within its own team.
        BoardSlot* point =
            EffectTargetKinds::AsPlayer(target)
                ? slots.FindTouchPoint(InGameTouchPointAreaType::Player_Slot, target->isMyteam, 0)
                : slots.FindUnitTouchPoint(target->isMyteam,
                                           slots.FindUnitTouchPointIndex(target->isMyteam, target));
        // Keeps the point only when the target really stands on it, which drops targets without a
        // slot and slots held by something else.
        if (point && point->currentOnUnitBaseObject.Get() == target) {
            points.push_back(point);
        }
    }
    return points;
}

std::vector<BoardSlot*> LegalPlays::FieldPoints(InGameTouchPointAreaType area) const {
    std::vector<BoardSlot*> points;
    for (BoardSlot& point : mBattle.GetTouchPointManager().GetFieldTouchPoints()) {
        if (point.eTouchPointAreaType == area) {
            points.push_back(&point);
        }
    }
    return points;
}
