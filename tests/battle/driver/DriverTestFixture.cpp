/*
 * Builds the battle driver that the tests run on, with sample tables plus extra stages and decks,
 * a recording view and server, and sides that log their turns. SetUp loads the tables before it
 * wires the driver, and a test then calls Enter to start a stage. The fixture and the recorders
 * share the logs, so a test can read what the driver caused.
 */
#include "tests/battle/driver/DriverTestFixture.h"

#include "tables/GameTableManager.h"
#include "tests/support/SampleTables.h"

namespace driver_test {

namespace {

// 901 and 902 differ only in the first mover, 1 for the computer and 2 for the local side; 903 is
// 902 with its time limit off. 904 names deck row 10 instead of 9.
const char* const kTestStages =
    "901,PVE,0,0,1,0,0,,1,{3},100,9,0,0,1,3,4,3004,1,1,0,0,1,2,1,field_plains,{101}\n"
    "902,PVE,0,0,1,0,0,,1,{3},100,9,0,0,2,3,4,3004,1,1,0,0,1,2,1,field_plains,{101}\n"
    "903,PVE,0,0,1,0,0,,1,{3},100,9,0,0,2,3,4,3004,1,1,0,0,1,2,0,field_plains,{101}\n"
    "904,PVE,0,0,1,0,0,,1,{3},100,10,0,0,1,3,4,3004,1,1,0,0,0,0,1,field_plains,{101}\n";

std::string LongDeckRow() {
    std::string row = "10,\"{";
    for (int i = 0; i < 35; ++i) {
        // Runs through 18 card indexes and starts over: i = 17 gives 2018, i = 18 gives 2001
        // again.
        row += (i ? "," : "") + std::to_string(2001 + i % 18);
    }
    return row + "}\"\n";
}

class RecordingHooks final : public ISideTurnHooks {
public:
    RecordingHooks(std::shared_ptr<TurnLog> log, bool computer) : mLog(std::move(log)), mComputer(computer) {}
    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override {
        mLog->starts.push_back(side.isMyteam);
        mLog->rounds.push_back(driver.GetCurrentRound());
        if (mComputer && mLog->computerPasses) {
            driver.SendTurnEnd(&side);
        }
    }
    void OnEndTurn(Duelframe::Player& side) override { mLog->ends.push_back(side.isMyteam); }

private:
    std::shared_ptr<TurnLog> mLog;
    bool mComputer;
};

}  // namespace

BattleSideFactory::Side RecordingSideFactory::CreateSide(bool bIsMyteam, bool bComputer) {
    Side side = BattleSideFactory::CreateSide(bIsMyteam, bComputer);
    side.hooks = std::make_unique<RecordingHooks>(mLog, bComputer);
    return side;
}

void DriverTestFixture::SetUp() {
    EngineFixture::SetUp();
    // SetUp runs after construction, so a derived fixture's override of EditTable is the one
    // called here.
    engine::testing::LoadSampleBundleTables(
        [this](std::string_view path, std::string text) { return EditTable(path, std::move(text)); });

    driver = BattleStageManager::Instance();
    driver->SetUserState(userState);
    driver->SetStageView(std::make_unique<RecordingStageView>(viewLog));
    driver->SetServer(server);
    driver->SetSideFactory(std::make_unique<RecordingSideFactory>(turns));
    userState->userKey = kUserKey;
}

void DriverTestFixture::TearDown() {
    GameTableManager::DestroyInstanceForTests();
    EngineFixture::TearDown();
}

std::string DriverTestFixture::EditTable(std::string_view path, std::string text) {
    // Without a final line break the first added row would run on from the last sample row.
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    if (path == "tables/stage.csv") {
        text += kTestStages;
    } else if (path == "tables/deck.csv") {
        text += "9,\"{2001,2002,9999,2003,2004,2005}\"\n" + LongDeckRow();
    }
    return text;
}

BattleStageManager& DriverTestFixture::Enter(std::int32_t stageIndex, StageModeType mode) {
    userState->mCurrentPlayStageIndex = stageIndex;
    userState->mCurrentPlayStageMode = mode;
    driver->OnEnterScene();
    return *driver;
}

std::vector<CardData> OwnedDeck(const std::vector<std::int64_t>& cardIndexes) {
    std::vector<CardData> deck;
    for (const std::int64_t index : cardIndexes) {
        CardData data;
        data.mCardSN = static_cast<std::int64_t>(deck.size()) + 1;
        data.mIndex = index;
        data.mAtk = 1;
        data.mHP = 1;
        deck.push_back(data);
    }
    return deck;
}

}  // namespace driver_test
