/*
 * Answers the start of a unit's turn by immediately reporting its end to the driver, with the unit
 * as sender.
 */
#include "battle/IBoardUnitTurnActions.h"

#include "battle/BattleStageManager.h"
#include "battle/BoardUnitBase.h"

void IBoardUnitTurnActions::OnStartTurn(BattleStageManager& driver, BoardUnitBase& unit) {
    driver.SendTurnEnd(&unit);
}
