/*
 * Runs one battle from entering the scene to reporting the result. OnEnterScene builds the
 * scheduler, random reader and slot registry, and StartGame makes both sides and gives the first
 * actor its turn. From there control circles through coroutines: StartTurnOf starts a unit's or a
 * side's turn, SendTurnEnd closes it, and TurnEndSystemEffect settles its end effects and picks
 * the next actor. Card plays enter as actions, run on the board points and are recorded.
 * m_bGameOver, mTurnEnding and mPlayerTurnSerial stop waiting routines and late passes from acting
 * on a turn that is over.
 */
#include "battle/BattleStageManager.h"

#include <algorithm>
#include <string>

#include "battle/BattleStageHost.h"
#include "battle/BattleTables.h"
#include "battle/BoardUnit.h"
#include "battle/BoardUnitAttack.h"
#include "battle/EffectTargetKinds.h"
#include "battle/IBattleFeedback.h"
#include "battle/Player.h"
#include "battle/StageDeckBuilder.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SmallObjectPool.h"
#include "tables/GameTableManager.h"

using Duelframe::Player;

namespace {

const FEConfiguration kUnloadedContentsConf{};

const FEConfiguration& ContentsConf() {
    if (!GameTableManager::IsInstance() || !GameTableManager::Instance().ContentsConf()) {
        return kUnloadedContentsConf;
    }
    return *GameTableManager::Instance().ContentsConf();
}

const TierTable* FindTierByPoint(std::int32_t arenaPoint) {
    if (!GameTableManager::IsInstance()) {
        return nullptr;
    }
    return GameTableManager::Instance().FindCurrentTierByPoint(arenaPoint);
}

}  // namespace

// Each collaborator starts as a default object, and the setters below turn null back into that
// default, so the battle code calls them without null checks.
BattleStageManager::BattleStageManager()
    : mView(std::make_unique<IBattleStageView>()),
      mSideFactory(std::make_unique<BattleSideFactory>()),
      mUnitActions(std::make_unique<BoardUnitAttack>(*this)),
      mPresenter(std::make_unique<ISystemEffectPresenter>()) {}

void BattleStageManager::SetStageView(std::unique_ptr<IBattleStageView> view) {
    mView = view ? std::move(view) : std::make_unique<IBattleStageView>();
}

void BattleStageManager::SetSideFactory(std::unique_ptr<BattleSideFactory> factory) {
    mSideFactory = factory ? std::move(factory) : std::make_unique<BattleSideFactory>();
}

void BattleStageManager::SetBoardUnitActions(std::unique_ptr<IBoardUnitTurnActions> actions) {
    mUnitActions = actions ? std::move(actions) : std::make_unique<BoardUnitAttack>(*this);
}

void BattleStageManager::SetPresenter(std::unique_ptr<ISystemEffectPresenter> presenter) {
    mPresenter = presenter ? std::move(presenter) : std::make_unique<ISystemEffectPresenter>();
}

std::int32_t BattleStageManager::GetCurrentPlayStageIndex() const {
    return mUserState ? mUserState->mCurrentPlayStageIndex : 0;
}

StageModeType BattleStageManager::GetCurrentPlayStageMode() const {
    return mUserState ? mUserState->mCurrentPlayStageMode : StageModeType::PVE;
}

bool BattleStageManager::IsTutorialStage(const StageTable& stage) {
    return stage.stageMode == StageModeType::Tutorial;
}

bool BattleStageManager::IsStageGame() const {
    return mUserState && !mUserState->IsNeworkGame() && !mUserState->IsReplayGame();
}

// ---------------------------------------------------------------------------------------------- set-up

void BattleStageManager::OnEnterScene() {
    // The state, the stage row and, online, the login are checked before anything is torn down, so
    // a refused entry leaves the battle set up so far as it was.
    if (!mUserState) {
        engine::Debug::LogError("BattleStageManager.OnEnterScene: no player state to set the battle up from");
        return;
    }
    const std::int32_t stageIndex = mUserState->mCurrentPlayStageIndex;
    const auto stage = BattleTables::FindStage(stageIndex);
    if (!stage) {
        engine::Debug::LogError("OnEnterScene NotFound StageIndex :" + std::to_string(stageIndex));
        return;
    }
    // Online both peers start the shared random table where the game server says.
    const GameServerLogin* login = IsNetworkGame() ? FindGameServerLogin() : nullptr;
    if (IsNetworkGame() && !login) {
        return;
    }
    // A battle left without its scene exit goes first.
    OnExitScene();
    m_bPause = false;
    mView->Init();
    mView->SetEndTurnButtonEnabled(false);
    mView->Show(false);

    if (!mHost) {
        mHost = std::make_shared<BattleStageHost>(*this);
    }
    unitBaseManager = std::make_unique<UnitBaseManager>();
    // A click on a target marker does nothing: card play aims through the board points.
    std::int32_t seedIndex = 0;
    // The seed index chooses where the battle's random table starts. Online it follows from the
    // login's randomIndex so that both peers agree, a stage start may prescribe it, and otherwise
    // one is picked at random.
    if (login) {
        seedIndex = static_cast<std::int32_t>(login->randomIndex % UnitBaseManager::kRandomSeedCount);
    } else if (IsStageGame() && mStageBattleStart.randomSeedIndex) {
        seedIndex = *mStageBattleStart.randomSeedIndex;
    } else {
        seedIndex = engine::Random::Range(1, UnitBaseManager::kRandomSeedCount);
    }
    unitBaseManager->Init(nullptr, seedIndex);
    // Keyed on the stage, not the play mode: a replay of a tutorial battle must draw the same values.
    mRandomSync = std::make_unique<RandomSyncReader>(*unitBaseManager, IsTutorialStage(*stage));
    // The registry is built on the reader and the reader on the scheduler, so the order of the
    // three is fixed.
    touchPointManager = std::make_unique<BoardSlotRegistry>(*mRandomSync);
    touchPointManager->BuildStandardLayout(BattleTables::GetSystemConf().slotMax);
    if (!mEffectClock) {
        // Kept from the last battle on this object: the search casts each of its components.
        mEffectClock = &GetGameObject().GetOrAddComponent<EffectStepScheduler>();
    }
    gameState = std::make_unique<Duelframe::GameState>();
    // OnExitScene leaves this flag and the action count alone, so a new battle must clear them
    // here; a game-over flag left set would make StartGame return at once.
    m_bGameOver = false;
    mLastCompleteActionNumber = 0;
    initPVPData();
    m_turnOverUse = stage->turnOverUse > 0;

    if (IsNetworkGame()) {
        SetUpNetworkGame();
        return;
    }
    if (IsReplayGame()) {
        SetUpReplayGame();
        return;
    }
    if (!IsStageGame()) {
        engine::Debug::LogWarning(
            "BattleStageManager.OnEnterScene: online games and replays are not set up yet");
        return;
    }
    SetUpStageGame(*stage);
}

// Settles who moves first, fills both player records and prepares the decks, then leaves the start
// to the mulligan window or to a short delay. The first mover is decided before PrepareStageDecks,
// which asks CheckFirstTeam whose deck gets the extra card.
void BattleStageManager::SetUpStageGame(const StageTable& stage) {
    const std::int64_t userKey = mUserState->userKey;
    if (mStageBattleStart.localMovesFirst) {
        firstAttackPlayerUserKey = *mStageBattleStart.localMovesFirst ? userKey : 0;
    } else if (stage.firstTurn == 1) {
        firstAttackPlayerUserKey = 0;
    } else if (stage.firstTurn == 2) {
        firstAttackPlayerUserKey = userKey;
    } else {
        // The draw decides by parity: 7 gives the first move to the computer's key 0, 8 to the
        // local player, and so does the 0 read from a missing row.
        firstAttackPlayerUserKey = GetRandomSeedValue(RandomSeedType::Basic, 0, 0) % 2 != 0 ? 0 : userKey;
    }

    auto& other = mUserState->mBattleOtherUserCardData;
    if (!other) {
        other.emplace();
    }
    const TierTable* aiTier = GameTableManager::GetRow<TierTable>(stage.AiTierId);
    if (!aiTier) {
        return;
    }
    // The computer is the side of key 0; a key left from an earlier match would make it answer to that
    // match's first-mover test instead.
    other->usn = 0;
    // Exactly the number CreateSide asks of a ranked record, so the computer's tier is looked up
    // from wpMin and not from 0 points.
    other->totalplaycount = ContentsConf().seasonStartGames;
    other->arenaPoint = aiTier->wpMin;

    auto& mine = mUserState->mBattleMyUserCardData;
    if (!mine) {
        mine.emplace();
    }
    mine->usn = 0;
    mine->arenaPoint = mUserState->GetArenaPoint();
    mine->totalplaycount = mUserState->GetCurrentSeasonPlayCount();
    PrepareStageDecks(stage);
    // The real key goes in before the battle can start, since StartGame reads it from this record
    // to tell whether the local side moves first.
    mine->usn = userKey;

    if (stage.mulligan > 0) {
        OpenMulligan();
        return;
    }
    StartCoroutine(DelayStartGame());
}

// The lists are edited in place in the player state, where CreateSide later reads them. Shuffling
// comes before cutting so that which cards drop out is left to chance, and the extra card comes
// last so that the cut cannot take it: with a maxCard of 30, a deck of 34 becomes 30 and the
// second mover's then 31.
void BattleStageManager::PrepareStageDecks(const StageTable& stage) {
    std::vector<CardData>& mine = mUserState->mBattleMyUserCardData->cardlist;
    std::vector<CardData>& other = mUserState->mBattleOtherUserCardData->cardlist;
    const StageDeckBuilder decks(stage.index);
    decks.PlayerDeckSetting(false, other);
    mine.clear();
    if (stage.deckUser <= 0) {
        mUserState->GetLastSelectDeckCardList(mine);
    } else {
        decks.PlayerDeckSetting(true, mine);
    }
    if (stage.shuffle > 0) {
        StageDeckBuilder::ShuffleCardDeck(mine);
        StageDeckBuilder::ShuffleCardDeck(other);
    }
    const std::int32_t maxCard = BattleTables::GetSystemConf().maxCard;
    StageDeckBuilder::CutToCount(other, maxCard);
    StageDeckBuilder::CutToCount(mine, maxCard);
    // The second mover starts with the extra card.
    decks.MakeAdVantageCard(CheckFirstTeam(mUserState->userKey) ? other : mine);
}

void BattleStageManager::ShuffleCardDeck(std::vector<CardData>& lSelectUserDeckCardDatas) {
    StageDeckBuilder::ShuffleCardDeck(lSelectUserDeckCardDatas);
}

// Opens the card exchange window and returns; the battle goes on from its callback. The window
// works on its own copy of the deck, and offline the deck it hands back replaces the stored one
// before StartGame builds the sides from it.
void BattleStageManager::OpenMulligan() {
    if (!mUserState || !mUserState->mBattleMyUserCardData) {
        return;
    }
    UIMulliganPopupData data;
    data.lMulliganCardData = mUserState->mBattleMyUserCardData->cardlist;
    data.firstAttackTeam = CheckFirstTeam(mUserState->userKey);
    // This is a point in server time, not a duration: at server time 1000 with a configured 30 it
    // is 1030, and online the login's own limit wins when it is earlier, such as 1020.
    data.mulliganTime =
        (mServer ? mServer->GetRealServerTimeLong() : 0) + BattleTables::GetSystemConf().mulliganTime;
    const bool network = IsNetworkGame();
    const GameServerLogin* login = network ? FindGameServerLogin() : nullptr;
    if (network) {
        ScheduleOnlineWatch();
    }
    if (login) {
        data.mulliganTime = std::min<std::int64_t>(data.mulliganTime, login->mulliganSelectTime);
    }
    // Online the window sends the choice to the game server, whose start notice starts the battle.
    mView->OpenMulligan(
        data, [self = engine::Ref<BattleStageManager>(this), network](std::vector<CardData> deck) {
            BattleStageManager* driver = self.Get();
            if (network || !driver || !driver->mUserState || !driver->mUserState->mBattleMyUserCardData) {
                return;
            }
            driver->mUserState->mBattleMyUserCardData->cardlist = std::move(deck);
            driver->StartGame();
        });
    if (login && GetCurrentPlayStageMode() == StageModeType::PVP) {
        mUserState->SetLastPVPRoomID(login->roomid);
    }
}

engine::Routine BattleStageManager::DelayCloseGamesceneLoading(float nLoadTime) {
    const auto minTime = static_cast<float>(ContentsConf().gameLoadingMinTime);
    if (nLoadTime <= minTime) {
        co_await WaitModeDelay(minTime - nLoadTime);
    }
    mView->EndSceneLoading();
}

engine::Routine BattleStageManager::DelayStartGame() {
    co_await WaitModeDelay(kStartGameDelay);
    StartGame();
}

// Can be reached from the mulligan callback or the start delay. A battle that already has sides or
// is over is left alone, so a second call cannot create the players twice.
void BattleStageManager::StartGame() {
    if (!unitBaseManager || !mUserState || !mUserState->mBattleMyUserCardData || mSideCount > 0 ||
        m_bGameOver) {
        return;
    }
    mView->Show(true);
    if (IsNetworkGame()) {
        // The start notice has replaced the players with their decks after the mulligan.
        InitUserDataSetting();
    }
    BeginBattleRecord();
    CreatePlayer();
    CreateOtherPlayer();
    InitPlayerShiledHP();

    m_bAttackTeamFlag = CheckFirstTeam(mUserState->mBattleMyUserCardData->usn);
    currentRound = 0;
    unitBaseManager->ResetUsedTurn(true, false);
    UnitBase* actor = unitBaseManager->UpdateCurrentTurn(m_bAttackTeamFlag);
    if (!actor) {
        return;
    }
    actor->InitTurnValue = actor->TurnValue;
    mView->PlaySound(kFirstStartSound + engine::Random::Range(0, kStartSoundCount));
    mView->MoveCameraToCenter();
    StartTurnOf(*actor, false, false, true);
}

void BattleStageManager::CreatePlayer() {
    if (!mUserState->mBattleMyUserCardData) {
        return;
    }
    const Duelframe::GameUserInfo& record = *mUserState->mBattleMyUserCardData;
    // In a replay the viewer need not be the recorded player, so the side answers to the recorded
    // key, by which the recorded actions name it.
    CreateSide(true, record, mUserState->IsReplayGame() ? record.usn : mUserState->userKey);
}

void BattleStageManager::CreateOtherPlayer() {
    if (!mUserState->mBattleOtherUserCardData) {
        return;
    }
    const Duelframe::GameUserInfo& record = *mUserState->mBattleOtherUserCardData;
    CreateSide(false, record, record.usn);
}

// Makes one side and enters it in lPlayer, the turn order and the slot registry. On false nothing
// has been entered: the list was full, no tier row was found or the factory made no player.
bool BattleStageManager::CreateSide(bool bIsMyteam, const Duelframe::GameUserInfo& record,
                                    std::int64_t userKey) {
    if (mSideCount == lPlayer.size()) {
        return false;
    }
    // Until a player has played enough season games its points do not count and the tier of 0
    // points is used: with a threshold of 10, a record of 4 games and 1500 points looks up 0.
    const bool ranked = record.totalplaycount >= ContentsConf().seasonStartGames;
    const TierTable* tier = FindTierByPoint(ranked ? record.arenaPoint : 0);
    if (!tier) {
        return false;
    }
    BattleSideFactory::Side made = mSideFactory->CreateSide(bIsMyteam, !bIsMyteam && IsStageGame());
    Player* side = made.player.Get();
    if (!side) {
        return false;
    }
    side->Bind(mHost, std::move(made.view));
    side->SetInfo(bIsMyteam, userKey, static_cast<std::int32_t>(tier->cardId), record.cardlist,
                  bIsMyteam ? kLocalInstanceId : kOtherInstanceId);
    // A replay drops the factory's turn logic for its own, since the recorded actions move both
    // sides. The entry below gets a plain hook object if none was made, so a listed side is never
    // without one.
    std::unique_ptr<ISideTurnHooks> hooks = IsReplayGame() ? MakeReplayTurnHooks() : std::move(made.hooks);
    lPlayer[mSideCount++] = {made.player, hooks ? std::move(hooks) : std::make_unique<ISideTurnHooks>()};
    unitBaseManager->AddTurnBaseObjet(*side);
    touchPointManager->SetPlayerOnSpawnPoint(bIsMyteam, *side);
    return true;
}

// Evens out the start: the side with fewer hit points gets the difference as a shield. At 30
// against 25 the second gets 5; equal sides get none, and tutorial stages are left as they are.
void BattleStageManager::InitPlayerShiledHP() {
    const auto stage = BattleTables::FindStage(GetCurrentPlayStageIndex());
    if (stage && IsTutorialStage(*stage)) {
        return;
    }
    std::int32_t highest = 0;
    for (Player* side : GetPlayers()) {
        highest = std::max(highest, side->statManager->GetHp());
    }
    engine::Ref<Player> lastShielded;
    for (Player* side : GetPlayers()) {
        const std::int32_t hitPoints = side->statManager->GetHp();
        if (hitPoints < highest) {
            side->playerInfo->statManager.AddPlayerShiledHP(highest - hitPoints);
            side->GetView().ShowShieldPanel(false);
            lastShielded = side;
        }
    }
    if (lastShielded) {
        DelayAction(kShieldPanelDelay, [lastShielded] {
            if (Player* side = lastShielded.Get()) {
                side->GetView().ShowShieldPanel(true);
            }
        });
    }
}

// Leaves the battle and makes the driver ready for another. Routines and delayed calls stop first,
// so none can resume on the sides and managers released below; the sides go before the managers.
// Parts that were never built are skipped, which lets OnEnterScene call this on a fresh driver.
void BattleStageManager::OnExitScene() {
    StopAllCoroutines();
    CancelInvoke();
    if (mUserState) {
        mUserState->SetLastPVPRoomID(0);
    }
    initPVPData();
    mReConnectVaildTime = 0;
    // Pending effect steps belong to the battle being left.
    if (EffectStepScheduler* clock = mEffectClock.Get()) {
        clock->Clear();
    }
    for (BattleSide& entry : lPlayer) {
        if (Player* side = entry.player.Get()) {
            mSideFactory->DestroySide(*side);
        }
    }
    lPlayer = {};
    mSideCount = 0;
    if (unitBaseManager) {
        unitBaseManager->OnExitScene();
    }
    unitBaseManager.reset();
    touchPointManager.reset();
    mRandomSync.reset();
    gameState.reset();
    lCurrentActionDeadUnit.clear();
    m_sCurrentPlayer = nullptr;
    turnCoroutine = {};
    firstAttackPlayerUserKey = 0;
    mTurnEnding = false;
    m_eGamePlayStatus = GamePlayStutas::NoTouch;
}

// ------------------------------------------------------------------------------------------- turn loop

void BattleStageManager::StartTurnOf(UnitBase& actor, bool bPrevIsPlayerTurn, bool bPrevIsMyteam,
                                     bool bStartGame) {
    // The turn's own routine is started directly: a board unit's turn or a side's.
    if (auto* boardUnit = EffectTargetKinds::AsBoardUnit(&actor)) {
        // The routine gets a handle to the actor, since the unit can vanish during its waits. The
        // two flags about the previous turn serve the turn display alone.
        StartCoroutine(BoardUnitTurnStart(engine::Ref<BoardUnitBase>(boardUnit), bPrevIsPlayerTurn,
                                          bPrevIsMyteam, bStartGame));
    } else if (auto* side = EffectTargetKinds::AsPlayer(&actor)) {
        StartCoroutine(
            PlayerTurnStart(engine::Ref<Player>(side), bPrevIsPlayerTurn, bPrevIsMyteam, bStartGame));
    } else if (!IsDestroyed() && GetGameObject().IsActiveInHierarchy()) {
        BeginTurn(false);
    }
}

// Opens a new turn by clearing what the last one left: its dead units, the pass lock and the
// current side. Until mTurnEnding is cleared here, SendTurnEnd refuses every pass.
void BattleStageManager::BeginTurn(bool bBoardUnit) {
    lCurrentActionDeadUnit.clear();
    mTurnEnding = false;
    m_sCurrentPlayer = nullptr;
    // The battle screen would say so as it switches phases; the rules hold the last unit phase's pass
    // notice back on it, so a headless battle must keep it too.
    mRunningAIUnitBattle = bBoardUnit;
}

// The order decides outcomes: growth heals before poison hurts, so a unit with 3 hit points,
// growth 2 and poison 4 ends at 1 instead of dying, provided its maximum leaves room. Then a dead
// or stunned unit passes, and any other runs its start passives before it acts. The handle is
// tested again after a wait before the unit is used, because the unit may be gone by then.
engine::Routine BattleStageManager::BoardUnitTurnStart(engine::Ref<BoardUnitBase> sUnit,
                                                       bool bPrevIsPlayerTurn, bool bPrevIsMyteam,
                                                       bool bStartGame) {
    BeginTurn(true);
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    mView->SetPlayerTurnUI(bStartGame, false, sUnit->isMyteam, bPrevIsPlayerTurn, bPrevIsMyteam);
    co_await WaitModeDelay(conf.unitActionDelay);
    // No unit acts while the link to the game server is down.
    co_await engine::WaitWhile{[this] { return mNetworkErrorState || mCheckLocalNetworkErrorState; }};
    if (!sUnit || m_bGameOver) {
        co_return;
    }
    if (GetCurrentPlayStageMode() == StageModeType::Tutorial && sUnit->runtimeCard) {
        const auto step =
            mView->OpenTutorialStep(sUnit->isMyteam, GetCurrentPlayStageIndex(), currentRound,
                                    kTutorialTurnStart, sUnit->runtimeCard, &sUnit->GetTransform());
        if (step && step->touchBlock) {
            co_await engine::WaitWhile{[this] { return mView->IsTutorialStepShown(); }};
        }
        if (!sUnit || m_bGameOver) {
            co_return;
        }
    }
    StatManager& stats = *sUnit->statManager;
    const RuntimeCard* ownCard = sUnit->runtimeCard.get();
    if (const std::int32_t growth = stats.GetStatValue(StatType::Growth); growth > 0) {
        stats.AddHP(ownCard, growth, SystemEffectType::U_Growth);
        co_await WaitModeDelay(conf.unitActionDelayBuff);
        if (!sUnit || m_bGameOver) {
            co_return;
        }
    }
    if (const std::int32_t poison = sUnit->statManager->GetStatValue(StatType::Posion); poison > 0) {
        // Immortal turns the poison into a mere effect on screen, but the buff turns below are
        // spent either way.
        if (sUnit->statManager->GetStatValue(StatType::Immortal) < 1) {
            mView->ShowUnitEffect(*sUnit, kPoisonHitEffect);
            co_await WaitModeDelay(conf.unitActionDelayBuff);
            if (!sUnit || m_bGameOver) {
                co_return;
            }
            // The poison hurts as a card of the opposing side would.
            const Player* opponent = GetPlayerByTeam(!sUnit->isMyteam);
            const RuntimeCardPtr source = RuntimeCard::Create();
            source->ownerPlayer = opponent ? opponent->playerInfo : nullptr;
            sUnit->statManager->AddHP(source.get(), -poison, SystemEffectType::U_Poison);
        } else {
            mView->ShowUnitEffect(*sUnit, kPoisonBlockedEffect);
        }
        if (sUnit) {
            sUnit->statManager->SpendBuffTurn(BuffDecreaseTimingType::UnitDamageAndSkillDamage);
        }
    }
    if (!sUnit) {
        co_return;
    }
    if (sUnit->bDead) {
        co_await WaitModeDelay(conf.unitActionDelayDeath);
        SendTurnEnd(sUnit.Get());
        co_return;
    }
    // A stunned unit skips its start passives, the Start_Turn buff count and its action, but its
    // turn end runs as usual.
    if (sUnit->statManager->GetStatValue(StatType::Stun) > 0) {
        mView->ShowUnitEffect(*sUnit, kStunEffect);
        co_await WaitModeDelay(conf.unitActionDelayBuff);
        SendTurnEnd(sUnit.Get());
        co_return;
    }
    // The passives may remove the unit, so the handle is tested again; their length is waited out
    // only after the Start_Turn buffs are counted and the buff display is redrawn.
    const float passiveSeconds =
        mUnitActions->SystemEffectUnitPassive(*sUnit, UnitRepeatPassiveSystemEffectTimingType::Start_Turn);
    if (sUnit) {
        sUnit->statManager->SpendBuffTurn(BuffDecreaseTimingType::Start_Turn);
    }
    DrawAllUnitBuffUI();
    co_await WaitModeDelay(passiveSeconds);
    if (sUnit && !m_bGameOver) {
        mUnitActions->OnStartTurn(*this, *sUnit);
    }
}

// Brings a side's turn up to the point where it may act: entry delay, banner, mana, a draw, the
// exhaustion check and any tutorial step. Input is opened only at the end, and the side's own
// logic then runs in PlayerRunTurn.
engine::Routine BattleStageManager::PlayerTurnStart(engine::Ref<Player> sSide, bool bPrevIsPlayerTurn,
                                                    bool bPrevIsMyteam, bool bStartGame) {
    BeginTurn(false);
    if (bStartGame) {
        currentRound = 1;
        co_await WaitModeDelay(kFirstTurnEntryDelay);
        mView->ShowAvatarsEntry();
        co_await WaitModeDelay(kFirstTurnAvatarDelay);
    } else {
        // True just for the side that moved first: if the local player is second, CheckFirstTeam
        // gives false and matches the other side's isMyteam. A round therefore begins with each
        // turn of the first mover, not with every turn.
        if (CheckFirstTeam(mUserState->userKey) == sSide->isMyteam) {
            ++currentRound;
        }
        co_await WaitModeDelay(BattleTables::GetSystemConf().playerActionDelay);
    }
    if (!sSide || m_bGameOver) {
        co_return;
    }
    const bool local = sSide->isMyteam;
    if (local) {
        mView->SetActiveMyTurnUIObject(true);
        mView->SetEndTurnButtonEnabled(true);
        mView->PlaySound(kMyTurnSound);
        if (bStartGame) {
            mView->MoveCameraTo(*sSide);
        }
    }
    mView->SetPlayerTurnUI(bStartGame, true, local, bPrevIsPlayerTurn, bPrevIsMyteam);
    co_await WaitModeDelay(kTurnBannerStep);
    if (!sSide || m_bGameOver) {
        co_return;
    }
    mView->PlayMyTurnAnimation(*sSide);
    // Set before PlayerRunTurn starts, which reads the acting side from here; BeginTurn had
    // cleared it.
    m_sCurrentPlayer = sSide;
    sSide->SetActivePlayer(true);
    sSide->IncrementMaxManaSlot();
    sSide->InitManaAndHP();
    sSide->CallStartingCardOnHandZone(1, true, Player::kTurnDraw.startDelay, Player::kTurnDraw.interval,
                                      CardZoneType::GetCard_Ani_Postion);
    co_await WaitModeDelay(kTurnBannerStep);
    mView->SetActiveMyTurnUIObject(false);
    co_await WaitModeDelay(kTurnBannerStep);
    StopTurnCoroutine();
    // Drawing from an empty deck may have killed the side.
    CheckEndGame(true);
    if (m_bGameOver || !sSide) {
        co_return;
    }
    if (GetCurrentPlayStageMode() == StageModeType::Tutorial && sSide->playerInfo) {
        // A side's step is asked with the side's own card, made from its avatar row.
        const RuntimeCardPtr sideCard = RuntimeCard::Create();
        sideCard->SetInfo(sSide->playerInfo->cardIndex, sSide->playerInfo->instanceId, sSide->playerInfo);
        const auto step = mView->OpenTutorialStep(sSide->isMyteam, GetCurrentPlayStageIndex(), currentRound,
                                                  kTutorialTurnStart, sideCard, &sSide->GetTransform());
        // A step that waits for a card to be used must let the turn begin, or neither could ever happen.
        if (step && step->duration > 0) {
            co_await engine::WaitWhile(
                [this] { return mView->IsTutorialStepShown() && mView->IsTutorialTouchBlock(); });
        }
        if (m_bGameOver || !sSide) {
            co_return;
        }
    }
    // Input opens before the routine starts, because a computer side may pass at once: its pass
    // sets NoTouch, and a Play set afterwards would undo that.
    SetGamePlayStatus(GamePlayStutas::Play, 0, false);
    turnCoroutine = StartCoroutine(PlayerRunTurn());
}

// Lets the side act and then, where a clock applies, passes for it when the time is up.
// PlayerStopTurn raises mPlayerTurnSerial, so a changed number means the turn remembered here is
// over. PassingComputerHooks shows the need: it calls SendTurnEnd inside OnStartTurn, and without
// the comparison the routine would go on to time a turn that has already passed.
engine::Routine BattleStageManager::PlayerRunTurn() {
    Player* side = m_sCurrentPlayer.Get();
    if (!side) {
        co_return;
    }
    const std::uint64_t serial = mPlayerTurnSerial;
    side->OnStartTurn();
    if (ISideTurnHooks* hooks = FindHooks(*side)) {
        hooks->OnStartTurn(*this, *side);
    }
    if (IsNetworkGame()) {
        // The opponent's client passes its own turn.
        if (side->isMyteam && serial == mPlayerTurnSerial) {
            co_await PassTurnOnPlayTimeOver(serial);
        }
        co_return;
    }
    // The side may have passed already. A replay's turns end where the recording passed them, never on the
    // clock: the replay's pauses make its turns longer than the recorded ones.
    if (serial != mPlayerTurnSerial || !m_turnOverUse || IsReplayGame()) {
        co_return;
    }
    co_await WaitModeDelay(static_cast<float>(GetTurnOverRemainTime(false)));
    // Compared again after the wait: the player may have passed by hand while the clock ran, and
    // the current actor could by now be someone else.
    if (serial == mPlayerTurnSerial) {
        SendTurnEnd(m_sCurrentPlayer.Get());
    }
}

// Passes the turn of the given actor, null standing for the scheduler's current one. An actor
// whose turn it is not, or whose turn is already ending, is ignored, so a double press of the
// button passes once. Online the pass is only sent; offline a side is recorded and stopped first,
// while a board unit goes straight to EndTurn.
void BattleStageManager::SendTurnEnd(UnitBase* sUnitBase) {
    if (!unitBaseManager || (!sUnitBase && m_bGameOver)) {
        return;
    }
    UnitBase* actor = sUnitBase ? sUnitBase : unitBaseManager->GetCurrentTurnBase();
    if (!actor || actor != unitBaseManager->GetCurrentTurnBase() || mTurnEnding) {
        return;
    }
    // A replay's sides pass where the recording passed; the end-turn button is a touch like any other.
    if (IsReplayGame() && EffectTargetKinds::AsPlayer(actor)) {
        return;
    }
    if (IsNetworkGame()) {
        SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
        SendNetworkTurnEnd(*actor);
        return;
    }
    if (auto* side = EffectTargetKinds::AsPlayer(actor)) {
        // The side's own turn end already sees input taken.
        SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
        // Recorded before the side's turn-end work, so the sync total is the one a replay has when
        // it reaches this pass.
        mRecorder.RecordPassTurn(side->playerInfo->userKey, true, GetSyncTotal());
        PlayerStopTurn();
        // Unless something gave input back since, taking it again would change nothing: the side's turn end
        // redrew its hand itself.
        FinishTurn(m_eGamePlayStatus != GamePlayStutas::NoTouch);
        return;
    }
    // Takes input itself.
    EndTurn();
}

// Raising the serial first lets a routine still waiting on this turn see that it is over, whatever
// the hooks below go on to do.
void BattleStageManager::PlayerStopTurn() {
    ++mPlayerTurnSerial;
    StopTurnCoroutine();
    if (Player* side = m_sCurrentPlayer.Get()) {
        side->OnEndTurn();
        if (ISideTurnHooks* hooks = FindHooks(*side)) {
            hooks->OnEndTurn(*side);
        }
    }
}

void BattleStageManager::StopTurnCoroutine() {
    if (turnCoroutine) {
        StopCoroutine(turnCoroutine);
        turnCoroutine = {};
    }
}

void BattleStageManager::EndTurn() {
    FinishTurn(true);
}

// CheckEndGame comes before the turn end effects: a battle that it ends starts no
// TurnEndSystemEffect, and so no next turn. mTurnEnding otherwise stays set until the next
// BeginTurn, which covers the waits in between.
void BattleStageManager::FinishTurn(bool bTakeInput) {
    mView->SetEndTurnButtonEnabled(false);
    if (bTakeInput) {
        SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
    }
    StopTurnCoroutine();
    CheckEndGame(false);
    if (!m_bGameOver) {
        mTurnEnding = true;
        StartCoroutine(TurnEndSystemEffect(false));
    }
}

// Settles the ended turn and hands over to the next actor. A side counts its buffs and adjusts its
// mana slots; a unit runs its End_Turn passives, then counts its buffs, and the deaths of its turn
// are played out. The game-over test after the waits keeps a battle decided in that time from
// going on.
engine::Routine BattleStageManager::TurnEndSystemEffect(bool /*bStartGame*/) {
    // The actor stays the scheduler's current turn object until the next one is chosen below: the
    // scheduler's handle tells whether it is still there, and the routine holds none of its own.
    UnitBase* const actor = unitBaseManager->GetCurrentTurnBase();
    const auto actorStays = [this] { return unitBaseManager->GetCurrentTurnBase() != nullptr; };
    const bool bPrevIsMyteam = actor && actor->isMyteam;
    bool bPrevIsPlayerTurn = false;
    float delay = 0;
    if (auto* side = EffectTargetKinds::AsPlayer(actor)) {
        bPrevIsPlayerTurn = true;
        side->statManager->SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
        const StatManager& stats = *side->statManager;
        // Read after the buffs were counted down, so it uses what they leave: ManaCellAdd 2 and
        // ManaCellSub 1 ask for one slot more.
        side->AddMaxManaSlot(
            stats.GetStatValue(StatType::ManaCellAdd) - stats.GetStatValue(StatType::ManaCellSub), true);
        side->UsedTurn();
    } else if (auto* unit = EffectTargetKinds::AsBoardUnit(actor)) {
        delay =
            mUnitActions->SystemEffectUnitPassive(*unit, UnitRepeatPassiveSystemEffectTimingType::End_Turn);
        // Whether the passive took the unit.
        if (actorStays()) {
            if (unit->runtimeCard) {
                unit->runtimeCard->GetStatManager().SpendBuffTurn(BuffDecreaseTimingType::End_Turn);
            }
            unit->UsedTurn();
        }
    }
    co_await WaitModeDelay(delay);
    // Most unit turns kill nobody: no routine for an empty death list.
    if (!bPrevIsPlayerTurn && actorStays() && !lCurrentActionDeadUnit.empty()) {
        co_await SystemEffectDeadUnit(false);
    }
    co_await WaitModeDelay(BattleTables::GetSystemConf().unitEndTurnDelay);
    if (m_bGameOver) {
        co_return;
    }
    UpdateResetAllPlayerActive();
    DrawAllUnitBuffUI();

    UnitBase* next = nullptr;
    // One call can come back empty, so the search is repeated, but only kNextActorAttempts times,
    // so that a board where nobody can act cannot loop for ever.
    for (std::int32_t attempt = 0; attempt < kNextActorAttempts && !next; ++attempt) {
        next = unitBaseManager->UpdateNextTurn(m_bAttackTeamFlag);
    }
    unitBaseManager->UpdateRandomSeed();
    if (!next) {
        // Nobody can act: the battle waits.
        co_return;
    }
    next->InitTurnValue = next->TurnValue;
    mView->MoveCameraTo(*next);
    StartTurnOf(*next, bPrevIsPlayerTurn, bPrevIsMyteam, false);
}

// Gives the duration of the step shown for this card play, or none outside tutorials, without a
// card or when no step fits, so the caller can tell no step from a step of length 0.
std::optional<float> BattleStageManager::OpenCardUseTutorialStep(const Duelframe::Player& side,
                                                                 const RuntimeCardPtr& card) {
    if (GetCurrentPlayStageMode() != StageModeType::Tutorial || !card) {
        return std::nullopt;
    }
    const auto step = mView->OpenTutorialStep(side.isMyteam, GetCurrentPlayStageIndex(), currentRound,
                                              kTutorialCardUse, card, nullptr);
    if (!step) {
        return std::nullopt;
    }
    return step->duration;
}

// Plays each dead unit's death animation and then its Dead passives, one unit after the other. It
// walks a copy, because an addition to lCurrentActionDeadUnit during the waits would invalidate
// iterators into it. With bCallPlayeStatus it also hands input back at the end; a turn end passes
// false, since the next turn decides that itself.
engine::Routine BattleStageManager::SystemEffectDeadUnit(bool bCallPlayeStatus) {
    CurrentActionDeadUnit_Shuffle();
    const engine::PooledVector<engine::Ref<BoardUnitBase>> deadUnits(lCurrentActionDeadUnit.begin(),
                                                                     lCurrentActionDeadUnit.end());
    for (const engine::Ref<BoardUnitBase>& held : deadUnits) {
        if (BoardUnitBase* unit = held.Get()) {
            co_await WaitModeDelay(mUnitActions->DeadUnitAttackAnimation(*unit));
        }
        if (BoardUnitBase* unit = held.Get()) {
            co_await WaitModeDelay(
                mUnitActions->SystemEffectUnitPassive(*unit, UnitRepeatPassiveSystemEffectTimingType::Dead));
        }
    }
    lCurrentActionDeadUnit.clear();
    if (bCallPlayeStatus) {
        HandPlayBackAfterDeadUnits();
    }
}

void BattleStageManager::StartSystemEffectDeadUnit() {
    // An inactive driver refuses the routine, and so hands nothing back.
    if (lCurrentActionDeadUnit.empty() && GetGameObject().IsActiveInHierarchy()) {
        HandPlayBackAfterDeadUnits();
        return;
    }
    StartCoroutine(SystemEffectDeadUnit(true));
}

// The last argument asks for completion: online it schedules the report, offline the action is
// counted when Play takes effect.
void BattleStageManager::HandPlayBackAfterDeadUnits() {
    SetGamePlayStatus(GamePlayStutas::Play, BattleTables::GetSystemConf().userCardDelay, true);
}

void BattleStageManager::AddCurrentActionDeadUnit(BoardUnitBase& sDeadUnit) {
    lCurrentActionDeadUnit.emplace_back(sDeadUnit);
}

// Puts the dead units in an order drawn from the battle's own random table and not from
// engine::Random, so that it follows from the battle's seed. Each pass takes one unit out of what
// remains: with three units a value of 7 picks index 7 % 3 = 1, then with two left -1 becomes (-1
// + 2) % 2 = 1, and the last one is always index 0.
void BattleStageManager::CurrentActionDeadUnit_Shuffle() {
    if (lCurrentActionDeadUnit.size() < 2) {
        return;
    }
    std::vector<engine::Ref<BoardUnitBase>> scratch = std::move(lCurrentActionDeadUnit);
    lCurrentActionDeadUnit.clear();
    for (auto k = static_cast<std::int32_t>(scratch.size()); k >= 1; --k) {
        // A missing row reads 0; the remainder is kept non-negative for any value.
        const std::int32_t value = GetRandomSeedValue(RandomSeedType::Basic, k, 0);
        const auto pick = static_cast<std::size_t>(((value % k) + k) % k);
        lCurrentActionDeadUnit.push_back(scratch[pick]);
        scratch.erase(scratch.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Sets the play status now or after a delay. Play asked for while effect steps hold input is
// parked on the clock; the parked call comes back through here, so a hold taken meanwhile parks it
// again.
void BattleStageManager::SetGamePlayStatus(GamePlayStutas eStutas, float nDelay, bool bSendPacket) {
    // Input, and online the completion report with its sync value, come back only once the deferred steps of
    // the cards played are over; the delay counts from then. The waits are set up apart: most changes wait
    // for neither, and need none of their handles.
    EffectStepScheduler* clock = mEffectClock.Get();
    if (eStutas == GamePlayStutas::Play && clock && clock->IsHoldingInput()) {
        SetGamePlayStatusOnInputRelease(*clock, nDelay, bSendPacket);
        return;
    }
    // Completion reports of executed actions only travel in online games; offline they are counted.
    const bool countComplete = bSendPacket && !IsNetworkGame();
    // The online report is scheduled right away, not after nDelay; the offline count waits until
    // the status is applied.
    if (bSendPacket && IsNetworkGame()) {
        ScheduleActionComplete();
    }
    const float delay = CalcurateModeDelay(nDelay, false);
    if (delay > 0) {
        ApplyGamePlayStatusAfter(delay, eStutas, countComplete);
    } else {
        ApplyGamePlayStatus(eStutas, countComplete);
    }
}

void BattleStageManager::SetGamePlayStatusOnInputRelease(EffectStepScheduler& clock, float nDelay,
                                                         bool bSendPacket) {
    clock.WhenInputReleased(
        engine::Pooled([self = engine::Ref<BattleStageManager>(this), nDelay, bSendPacket] {
            if (BattleStageManager* driver = self.Get()) {
                driver->SetGamePlayStatus(GamePlayStutas::Play, nDelay, bSendPacket);
            }
        }));
}

void BattleStageManager::ApplyGamePlayStatusAfter(float delay, GamePlayStutas eStutas, bool bCountComplete) {
    DelayAction(delay, [this, eStutas, bCountComplete] { ApplyGamePlayStatus(eStutas, bCountComplete); });
}

// Counting at the moment the status changes keeps action numbers in step with finished actions:
// MakePlayCardAction numbers the next one above this count.
void BattleStageManager::ApplyGamePlayStatus(GamePlayStutas eStutas, bool bCountComplete) {
    ApplyGamePlayStatus(eStutas);
    if (bCountComplete) {
        ++mLastCompleteActionNumber;
    }
}

void BattleStageManager::ApplyGamePlayStatus(GamePlayStutas eStutas) {
    // A card whose effects were still running when the battle ended hands input back at their end; an ended
    // battle takes no more moves.
    m_eGamePlayStatus = m_bGameOver ? GamePlayStutas::NoTouch : eStutas;
    mView->SetMainLightIntensity(!CheckValidGamePlayStatus());
    if (Player* local = GetPlayerByTeam(true)) {
        local->UpdateHandCardsHighlight();
    }
}

void BattleStageManager::UpdateResetAllPlayerActive() {
    ForEachSide([](Player& side) {
        side.SetActivePlayer(false);
        side.UpdateHandCardsHighlight();
    });
}

std::int32_t BattleStageManager::GetRandomSeedValue(RandomSeedType sType, std::int32_t randomSeedOffset,
                                                    std::int32_t attackerRandomSeedOffset) const {
    return mRandomSync ? mRandomSync->GetRandomSeedValue(sType, randomSeedOffset, attackerRandomSeedOffset)
                       : 0;
}

// A unit without a slot still joins the turn order. The slot index is read back from the registry
// after the unit is placed, and is kept on shown units alone.
void BattleStageManager::AddUnitBaseOnSpawnPoint(BoardUnitBase& unitBase, BoardSlot* sSpawnPoint) {
    if (sSpawnPoint && touchPointManager) {
        touchPointManager->SetUnitBaseOnSpawnPoint(*sSpawnPoint, unitBase);
        if (auto* unit = unitBase.AsShownUnit()) {
            unit->fieldSlotIndex = touchPointManager->FindUnitTouchPointIndex(*sSpawnPoint);
        }
    }
    if (unitBaseManager) {
        unitBaseManager->AddTurnBaseObjet(unitBase);
    }
}

// Undoes AddUnitBaseOnSpawnPoint: the unit leaves the turn order and its slot, and index 0 marks
// that it stands on none, as slots count from 1.
void BattleStageManager::RemoveUnitBaseOnSpawnPoint(BoardUnitBase& unit) {
    if (unitBaseManager) {
        unitBaseManager->RemoveTurnBaseObject(unit);
    }
    if (touchPointManager) {
        touchPointManager->RemoveUnitBaseOnSpawnPoint(unit);
    }
    if (auto* shown = unit.AsShownUnit()) {
        shown->fieldSlotIndex = 0;
    }
}

// ------------------------------------------------------------------------------------------ actions

void BattleStageManager::onClickTouchPoint(BoardSlot& touchPoint, UnitBase* sUnitBase) {
    if (!CheckValidGamePlayStatus() || !unitBaseManager || !unitBaseManager->CheckIsCurrentMyPlayerTurn()) {
        return;
    }
    auto* side = EffectTargetKinds::AsPlayer(unitBaseManager->GetCurrentTurnBase());
    if (!side || !side->isMyteam || !side->selectedCard) {
        return;
    }
    const RuntimeCardPtr card = side->selectedCard;
    if (touchPoint.eTouchPointAreaType == InGameTouchPointAreaType::Board_Zone && !sUnitBase) {
        // A click on the open board aims at the side that owns it. For a unit card this makes
        // sUnitBase non-null, and the test below turns the click down, because units need an empty
        // slot.
        sUnitBase = GetPlayerByTeam(touchPoint.bIsMyTeam);
    }
    if (!side->CanPlayCard(*card)) {
        mView->ShowToast(GameTableManager::GetText(kNoManaToastText), kNoManaToastSeconds);
        engine::Debug::LogWarning("[onClickTouchPoint] NotFound sSelectCard ");
        return;
    }
    const GamePlayActionData action = MakePlayCardAction(*side, *card, touchPoint);
    if (card->cardType == CardType::unit &&
        (sUnitBase ||
         static_cast<std::int32_t>(side->playerBoardCards.size()) >= BattleTables::GetSystemConf().slotMax)) {
        return;
    }
    sendGamePlayActionData = action;
    RequestGamePlayAction(action);
}

// Takes input before anything else so that no second click comes in during the play. Offline a
// play that succeeds gets its input back when its effects are over, for instance through
// HandPlayBackAfterDeadUnits.
void BattleStageManager::RequestGamePlayAction(const GamePlayActionData& sActionData) {
    SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
    AllDisbleTouchUI();
    if (IsNetworkGame()) {
        // Executed when the game server relays it back, in action-number order.
        SendNetworkAction(sActionData);
        return;
    }
    if (!PlayCardAction(sActionData)) {
        // A dropped play must not leave the player without input.
        SetGamePlayStatus(GamePlayStutas::Play, 0, false);
    }
}

// Describes the play by keys, ids and slot numbers instead of pointers, so the same action can be
// sent, recorded and replayed. After 4 completed actions it gets number 5. A point of type
// AllField belongs to neither side, so its user key is left unset.
GamePlayActionData BattleStageManager::MakePlayCardAction(const Player& side, const RuntimeCard& card,
                                                          const BoardSlot& touchPoint) const {
    GamePlayActionData action;
    action.mActionNum = mLastCompleteActionNumber + 1;
    action.mActionType = GamePlayActionType::UseCard;
    action.mPlayerUserKey = side.playerInfo->userKey;
    action.mCardInstantID = card.instanceId;
    action.mCardIndex = card.cardIndex;
    action.mTouchPointAreaType = touchPoint.eTouchPointAreaType;
    action.mTouchPointUnitSlot = touchPoint.unitSlot;
    if (touchPoint.eTouchPointAreaType != InGameTouchPointAreaType::AllField) {
        const Player* owner = GetPlayerByTeam(touchPoint.bIsMyTeam);
        action.mTouchPointUserKey = owner ? owner->playerInfo->userKey : 0;
    }
    return action;
}

// Finds the objects behind an action again and plays the card. The mana and slot conditions of
// onClickTouchPoint are tested anew, since an action can arrive without a click, as when the game
// server relays it. The false result lets RequestGamePlayAction give input back.
bool BattleStageManager::ExecutePlayCardAction(const GamePlayActionData& sActionData) {
    if (!touchPointManager || m_bGameOver) {
        return false;
    }
    const bool localPoint = mUserState && sActionData.mTouchPointUserKey == mUserState->userKey;
    BoardSlot* touchPoint = touchPointManager->FindTouchPoint(sActionData.mTouchPointAreaType, localPoint,
                                                              sActionData.mTouchPointUnitSlot);
    if (!touchPoint) {
        return false;
    }
    UnitBase* target = touchPoint->currentOnUnitBaseObject.Get();
    Player* side = GetPlayer(sActionData.mPlayerUserKey);
    if (!side) {
        engine::Debug::LogWarning("[PlayCardAction] NotFound Player ");
        return false;
    }
    if (touchPoint->eTouchPointAreaType == InGameTouchPointAreaType::Board_Zone && !target) {
        target = GetPlayerByTeam(touchPoint->bIsMyTeam);
    }
    const RuntimeCardPtr card = side->FindHandCardByInstanceId(sActionData.mCardInstantID);
    if (!card) {
        return false;
    }
    if (!side->CanPlayCard(*card)) {
        mView->ShowToast(GameTableManager::GetText(kNoManaToastText), kNoManaToastSeconds);
        engine::Debug::LogWarning("[PlayCardAction] NotFound sSelectCard ");
        return false;
    }
    const std::int64_t syncBefore = GetSyncTotal();
    // Lives until the function returns, so a Play status asked for while the card is executing is
    // parked by SetGamePlayStatus instead of opening input halfway.
    const EffectStepScheduler::InputHold hold(mEffectClock.Get());
    bool played = false;
    if (card->cardType == CardType::unit) {
        const auto boardCount = static_cast<std::int32_t>(side->playerBoardCards.size());
        if (target || boardCount >= BattleTables::GetSystemConf().slotMax ||
            touchPoint->eTouchPointAreaType != InGameTouchPointAreaType::Unit_Slot) {
            return false;
        }
        played = side->UseUnitCard(*touchPoint, card);
        AllDisbleTouchUI();
    } else if (card->cardType == CardType::magic) {
        AllDisbleTouchUI();
        played = side->UseMagicCard(card, target);
    }
    RecordAction(sActionData, syncBefore, played);
    if (played) {
        mView->AfterUseCardCloseTutorial();
    }
    // Quests count the local side's plays only: a card of cost 3 reports one used card and 3 mana.
    if (played && side->isMyteam) {
        IBattleFeedback& feedback = IBattleFeedback::Current();
        const std::int32_t cost = card->GetStatManager().GetCost();
        feedback.UpdateQuestCompleteCountData(QuestSubType::useCard,
                                              static_cast<std::int64_t>(card->cardType), cost, 1);
        feedback.UpdateQuestCompleteCountData(QuestSubType::useMana, 0, 0, cost);
    }
    return played;
}

bool BattleStageManager::PlayCardAction(Player& side, const RuntimeCardPtr& card,
                                        const BoardSlot& touchPoint) {
    return card && PlayCardAction(MakePlayCardAction(side, *card, touchPoint));
}

// Plays a magic card straight on an object, without a board point or a request; hold and record
// work as in ExecutePlayCardAction.
bool BattleStageManager::UseMagicCard(Player& side, const RuntimeCardPtr& card, UnitBase* sTarget) {
    if (!card || card->cardType != CardType::magic || m_bGameOver) {
        return false;
    }
    AllDisbleTouchUI();
    // The computer aims at an object, not at a board point: the record gets the action that aims alike.
    const GamePlayActionData action = MakeMagicCardAction(side, *card, sTarget);
    const std::int64_t syncBefore = GetSyncTotal();
    const EffectStepScheduler::InputHold hold(mEffectClock.Get());
    const bool played = side.UseMagicCard(card, sTarget);
    RecordAction(action, syncBefore, played);
    if (played) {
        mView->AfterUseCardCloseTutorial();
    }
    return played;
}

void BattleStageManager::AllDisbleTouchUI() {
    if (unitBaseManager) {
        unitBaseManager->AllDisbleTargetClickUI();
    }
    mView->AllDisbleTouchPoint();
}

// ------------------------------------------------------------------------- the effect engine's battle

const RandomSyncReader& BattleStageManager::GetRandomSync() const {
    // Set up with the scene; the effect engine runs only inside an entered battle.
    return *mRandomSync;
}

BoardSlotRegistry& BattleStageManager::GetTouchPointManager() {
    return *touchPointManager;
}

// OnExitScene clears the clock, so steps still pending there are not run in a later battle.
// Without a clock the step is dropped.
void BattleStageManager::Defer(float delaySeconds, std::function<void()>&& step) {
    if (EffectStepScheduler* clock = mEffectClock.Get()) {
        clock->Schedule(delaySeconds, std::move(step));
    }
}

std::int32_t BattleStageManager::SummonUnit(Player& side, const RuntimeCardPtr& attackerRuntimeCard,
                                            std::int64_t cardIndex, std::int32_t summonCount) {
    return side.SummonUnit(attackerRuntimeCard, cardIndex, summonCount);
}

void BattleStageManager::FromCardsToFieldSummonUnit(Player& side, float delay,
                                                    std::vector<RuntimeCardPtr> cards) {
    side.MakeUnitList(delay, std::move(cards));
}

// -------------------------------------------------------------------------------------- end of battle

void BattleStageManager::CheckEndGame(bool bCheckDeadExhaustion) {
    // A lethal blow is reported more than once; the battle's quests count once.
    if (m_bGameOver) {
        return;
    }
    // The first side found ends the battle; a second fallen side must not count a win after a loss.
    const Player* fallen = FindSide([](const Player& side) { return side.statManager->GetHp() <= 0; });
    // The local side was created first, so when both are at 0 it is the one found and the battle
    // counts as lost.
    if (!fallen) {
        return;
    }
    if (!fallen->isMyteam) {
        IBattleFeedback& feedback = IBattleFeedback::Current();
        // Set when the check follows the turn's draw, so a win over a side that fell there is
        // counted on top of the plain win.
        if (bCheckDeadExhaustion) {
            feedback.UpdateQuestCompleteCountData(QuestSubType::winExhaustion, 0, 0, 1);
        }
        const Player* local = GetPlayerByTeam(true);
        feedback.UpdateQuestCompleteCountData(QuestSubType::win, local ? local->statManager->GetHp() : 0, 0,
                                              1);
    }
    EndGame(fallen->isMyteam ? GameResultType::LOSE : GameResultType::WIN);
}

void BattleStageManager::DeadPlayer(Player& player) {
    if (player.statManager && player.statManager->GetHp() <= 0) {
        CheckEndGame(false);
    }
}

// m_bGameOver goes up before the status changes, so from here on ApplyGamePlayStatus turns every
// later Play into NoTouch, and the turn routines stop at their next test of the flag.
void BattleStageManager::StopBattle() {
    mView->PlayCameraShake(InGameCameraShakeType::EndGame);
    m_bGameOver = true;
    SetGamePlayStatus(GamePlayStutas::NoTouch, 0, false);
    StopTurnCoroutine();
}

// The first result stands. A replay ends through SetReplayGameEnd and neither closes a record nor
// sends a result; otherwise the record is finished before the battle is stopped.
void BattleStageManager::EndGame(GameResultType eResult, bool /*isEscape*/) {
    if (m_bGameOver) {
        return;
    }
    if (IsReplayGame()) {
        SetReplayGameEnd(false);
        return;
    }
    mRecorder.Finish(eResult);
    StopBattle();
    SendResultPacket(eResult);
}

// Reports the result and deals with a failed answer. A stage game whose session expired resets the
// login and asks whether to send the same result again; other failures show the error popup, which
// is given GamePlayEnd as its callback. The answer may come after the driver is gone, so the
// callbacks look it up through a handle, while the server is held shared so that GamePlayEnd can
// still be reached.
void BattleStageManager::SendResultPacket(GameResultType eResult) {
    if (!mServer) {
        engine::Debug::LogWarning(
            "BattleStageManager.SendResultPacket: no server client; the result is not sent");
        return;
    }
    mServer->RequestGameResult(
        eResult, [self = engine::Ref<BattleStageManager>(this), eResult](const RSCallBackData& answer) {
            BattleStageManager* driver = self.Get();
            if (!driver || answer.success) {
                return;
            }
            const std::shared_ptr<IBattleServer> server = driver->mServer;
            if (!server) {
                return;
            }
            if (driver->IsStageGame() && answer.code == kSessionExpiredCode) {
                server->ResetLoginSession();
                driver->mView->AskResultRetry([self, eResult, server](bool retry) {
                    BattleStageManager* again = self.Get();
                    if (retry && again) {
                        again->SendResultPacket(eResult);
                    } else {
                        server->GamePlayEnd();
                    }
                });
                return;
            }
            if (driver->IsNetworkGame()) {
                server->ChangeServerSocket(false);
            }
            driver->mView->ShowResultErrorPopup(answer.code, [server] { server->GamePlayEnd(); });
        });
}

// ------------------------------------------------------------------------------------------- look-ups

BattleSides BattleStageManager::GetPlayers() const {
    BattleSides sides;
    // Every entry, made or not: an empty one reads as null, and the fixed count lets the walk unroll.
    for (const BattleSide& entry : lPlayer) {
        if (Player* side = entry.player.Get()) {
            sides.Add(side);
        }
    }
    return sides;
}

Player* BattleStageManager::GetPlayer(std::int64_t userKey) const {
    return FindSide([userKey](const Player& side) { return side.playerInfo->userKey == userKey; });
}

Player* BattleStageManager::GetPlayerByTeam(bool bTeam) const {
    // Asked on every change of the play status: the sides are searched where they are held.
    return FindSide([bTeam](const Player& side) { return side.isMyteam == bTeam; });
}

template <class Visit>
void BattleStageManager::ForEachSide(Visit visit) const {
    for (const BattleSide& entry : lPlayer) {
        if (Player* side = entry.player.Get()) {
            visit(*side);
        }
    }
}

// Returns the first match in the order the sides were created, which CheckEndGame depends on.
// Entries whose player is missing are skipped.
template <class Match>
Player* BattleStageManager::FindSide(Match match) const {
    for (const BattleSide& entry : lPlayer) {
        Player* side = entry.player.Get();
        if (side && match(*side)) {
            return side;
        }
    }
    return nullptr;
}

// The hooks stay owned by lPlayer, so the pointer is good only until OnExitScene empties the list.
// Null for a side that is not listed.
ISideTurnHooks* BattleStageManager::FindHooks(const Player& side) const {
    for (const BattleSide& entry : lPlayer) {
        if (entry.player.Get() == &side) {
            return entry.hooks.get();
        }
    }
    return nullptr;
}
