/*
 * Stands in for the peer's client during unit phases, sending the game server one pass for each
 * peer unit that takes its turn. Each frame it looks up the current actor and waits until no unit
 * battle is running.
 */
#include "tests/battle/online/PeerUnitPhaseWatch.h"

#include "battle/BattleStageManager.h"
#include "battle/BoardUnitBase.h"
#include "battle/Player.h"
#include "tests/battle/online/GameServerStandIn.h"

namespace online_test {

void PeerUnitPhaseWatch::Update() {
    const std::shared_ptr<GameServerStandIn> server = mServer.lock();
    BattleStageManager* driver = BattleStageManager::Instance();
    if (!server || !driver || driver->GetGameOver() || !driver->GetUnitBaseManager()) {
        return;
    }
    const UnitBase* actor = driver->GetUnitBaseManager()->GetCurrentTurnBase();
    if (actor != mWatched) {
        mWatched = actor;
        // A change of actor starts a new phase and allows one more pass.
        mSent = false;
    }
    const auto* unit = dynamic_cast<const BoardUnitBase*>(actor);
    const Duelframe::Player* owner = unit ? unit->ownerPlayer.Get() : nullptr;
    // The local side's units, and actors that are not board units, get no pass from here.
    if (!owner || owner->isMyteam || mSent || driver->GetRunningAIUnitBattle()) {
        return;
    }
    mSent = true;
    GamePlayActionData pass;
    pass.mActionType = GamePlayActionType::PassTurn;
    pass.misPlayerPassTurn = false;
    pass.mPlayerUserKey = owner->playerInfo->userKey;
    server->SendPeerAction(pass);
}

}  // namespace online_test
