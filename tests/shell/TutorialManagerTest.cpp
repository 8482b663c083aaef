/*
 * Checks the tutorial progress without any scenes. One group of tests feeds in ids from the
 * server's list, the device's stored list and newly finished tutorials, then compares the merged
 * list, the requests recorded by the host and the text in the device store. The other covers the
 * state of a single battle and the choice of its next step from rows appended to the sample
 * tables. The managers are singletons, so the fixture destroys them around each test and sets the
 * user key before any list is used.
 */
#include "shell/TutorialManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/Modifier.h"
#include "battle/RuntimeCard.h"
#include "battle/StatType.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/LocalPrefs.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

namespace {

// Part of the name of the device entry: the manager and DeviceKey() meet at the same entry only if
// UserManager holds this key.
constexpr int64_t kUserKey = 100001;
constexpr int32_t kStage = 900;
constexpr int32_t kSideCard = 1;  // a side of the battle in the card table
constexpr int32_t kUnitCard = 2001;
constexpr int32_t kBuffedUnitCard = 2002;
constexpr int32_t kNoRowCard = 999999;

// Stage 900's steps, walked in this order. Row 0 and row 901 would answer everything if the index or the
// check flag were ignored.
constexpr const char* kStageSteps =
    "\n0,900,0,1,0,0,0,0,0,0,0,0,\"{0,0}\",0,0,0,0,0,0"
    "\n901,900,0,0,0,0,0,0,0,0,0,0,\"{0,0}\",0,0,0,0,0,0"
    "\n902,900,0,1,2,0,0,1,0,0,0,0,\"{0,0}\",0,0,0,0,0,0"        // round 2, own side
    "\n903,900,0,1,0,0,3,2,0,0,0,0,\"{0,0}\",0,0,0,0,0,0"        // type 3, opponent side
    "\n904,900,0,1,0,0,0,0,9110,0,0,0,\"{0,0}\",0,0,0,0,0,0"     // a card holding a deadly-attack buff
    "\n905,900,0,1,0,0,0,2001,0,0,0,0,\"{0,0}\",0,0,0,0,0,0\n";  // card 2001

// Keeps each request as a list of its own, so a test can tell one request for two ids from two
// requests for one id each.
struct RecordingTutorialHost final : TutorialProgressHost {
    void RaiseEventTutorial() override { ++events; }
    void RequestTutorialComplete(const std::vector<int32_t>& tutorials) override {
        requests.push_back(tutorials);
    }

    int events = 0;
    std::vector<std::vector<int32_t>> requests;
};

class TutorialManagerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Destroyed before first use as well, so that no completed list or shown step from earlier
        // code in the process is still there.
        TutorialManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        UserManager::Instance().SetUserkey(kUserKey);
        auto host = std::make_unique<RecordingTutorialHost>();
        mHost = host.get();
        Tutorials().SetHost(std::move(host));
    }

    void TearDown() override {
        TutorialManager::DestroyInstanceForTests();
        UserManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    static TutorialManager& Tutorials() { return TutorialManager::Instance(); }
    static engine::storage::KeyValueStore& Prefs() { return GameCore::Utils::LocalPrefs::GetStore(); }
    static std::string DeviceKey() { return GameCore::Utils::PrefsKey::TutorialCompleteList(kUserKey); }
    // The fallback text tells a missing entry from one that holds an empty string.
    static std::string DeviceEntry() { return Prefs().GetString(DeviceKey(), "absent"); }

    // Appends the steps to the sample's own rows and passes the other tables through unchanged.
    // The appended text begins with a line break, so its first row cannot run into the last row of
    // the sample.
    static void LoadTablesWithStageSteps() {
        engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
            if (path == "tables/tutorialBE.csv")
                text += kStageSteps;
            return text;
        });
    }

    // Not owned: SetHost takes the host over, and the pointer serves the test until TearDown
    // destroys the manager.
    RecordingTutorialHost* mHost = nullptr;
};

// --- completed tutorials ---

TEST_F(TutorialManagerTest, OnlyNewIdsAreReportedAndSavedWithOneEvent) {
    const std::vector<int32_t> server{5};
    Tutorials().SetCompleteData(&server);
    // 5 is known from the server, 0 is no tutorial and the second 7 is a repeat, so only 7 is new.
    // The request carries just {7}, while the device entry holds the whole list.
    Tutorials().AddCompleteTutorial({5, 5, 7, 0, 7});
    EXPECT_EQ(Tutorials().GetCompletList(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(mHost->events, 1);
    EXPECT_EQ(mHost->requests, (std::vector<std::vector<int32_t>>{{7}}));
    EXPECT_EQ(DeviceEntry(), "5,7");

    Tutorials().AddCompleteTutorial({7, 5, 0});
    Tutorials().AddCompleteTutorial({});
    EXPECT_EQ(mHost->events, 1) << "nothing new: no event, no request, no save";
    EXPECT_EQ(mHost->requests.size(), 1u);

    Tutorials().AddCompleteTutorial({12});
    EXPECT_EQ(DeviceEntry(), "5,7,12") << "no spaces, no trailing comma";
}

TEST_F(TutorialManagerTest, ServerListReplacesTheKnownOneAndNoneKeepsIt) {
    EXPECT_TRUE(Tutorials().IsCompleteStep(0)) << "0 is no tutorial";
    EXPECT_FALSE(Tutorials().IsCompleteStep(3));

    // The login reply reaches the tutorial progress through the player state.
    UserManager::Instance().SetTutorialCompleteData({3, 4});
    EXPECT_TRUE(Tutorials().IsCompleteStep(3));

    const std::vector<int32_t> next{8};
    Tutorials().SetCompleteData(&next);
    // Null leaves {8} in place, whereas the call before it dropped 3 and 4 instead of adding to
    // them.
    Tutorials().SetCompleteData(nullptr);
    EXPECT_EQ(Tutorials().GetCompletList(), (std::vector<int32_t>{8}));
    EXPECT_FALSE(Tutorials().IsCompleteStep(3));
    EXPECT_TRUE(mHost->requests.empty()) << "the server's own list is not reported back";
    EXPECT_FALSE(Prefs().HasKey(DeviceKey()));
}

TEST_F(TutorialManagerTest, DeviceListMergesAfterTheServersAndReportsWhatTheServerLacked) {
    // Of the seven pieces, the empty one, x, 0 and -2 give no id, and 4 is already in the server's
    // list. That leaves 3 and 12, which go behind 4 and 9 in their stored order.
    Prefs().SetString(DeviceKey(), "3,,x,12,4,0,-2");
    const std::vector<int32_t> server{4, 9};
    // The server's list has to come first: it replaces the known list, so ids merged from the
    // device before it would be lost.
    Tutorials().SetCompleteData(&server);
    Tutorials().LoadLocalTutorialCompleteData();
    EXPECT_EQ(Tutorials().GetCompletList(), (std::vector<int32_t>{4, 9, 3, 12}));
    EXPECT_EQ(mHost->requests, (std::vector<std::vector<int32_t>>{{3, 12}}));
    EXPECT_EQ(DeviceEntry(), "4,9,3,12");
    EXPECT_TRUE(Log().Contains("x Parsing Error")) << "an unreadable piece is logged";

    Tutorials().LoadLocalTutorialCompleteData();
    EXPECT_EQ(mHost->requests.size(), 1u) << "a second merge finds nothing new";
}

TEST_F(TutorialManagerTest, MissingOrEmptyDeviceListChangesAndWritesNothing) {
    // The absent case comes first because nothing removes the key between rounds. The cast gives
    // the list one element type, as a bare nullptr has a type of its own.
    for (const char* stored : {static_cast<const char*>(nullptr), "", ",,", "x"}) {
        if (stored)
            Prefs().SetString(DeviceKey(), stored);
        Tutorials().LoadLocalTutorialCompleteData();
        EXPECT_TRUE(Tutorials().GetCompletList().empty()) << (stored ? stored : "absent");
        // The entry keeps its exact text, even ",," or "x", so a merge that finds no id does not
        // tidy it up.
        EXPECT_EQ(DeviceEntry(), stored ? stored : "absent") << "no default is written";
    }
    EXPECT_EQ(mHost->events, 0);
}

// --- the battle being played ---

TEST_F(TutorialManagerTest, ShownStepsAndThePassLockLastOneBattle) {
    EXPECT_TRUE(Tutorials().IsBeCompleteStep(0));
    Tutorials().AddBeCompleteTutorial(902);
    Tutorials().AddBeCompleteTutorial(902);
    Tutorials().SetPassBtnLock(true);
    EXPECT_TRUE(Tutorials().IsBeCompleteStep(902));
    EXPECT_TRUE(Tutorials().mLockPassTurn);

    // One reset drops the step, although it was added twice, and opens the pass lock as well.
    Tutorials().InitializeBeCompleteData();
    EXPECT_FALSE(Tutorials().IsBeCompleteStep(902));
    EXPECT_FALSE(Tutorials().mLockPassTurn);
}

TEST_F(TutorialManagerTest, NextBattleStepIsTheFirstWhoseConditionsHold) {
    LoadTablesWithStageSteps();
    struct Case {
        const char* what;
        bool bTeam;
        int32_t stage, round, type, card, buffValue, shown;
        std::optional<int32_t> expected;
    };
    // A 0 in a row's round or type sets no condition: row 904 has both at 0 and answers round 1,
    // type 1. Card 2001 in round 2 passes 902, which wants the side card, 903, which wants the
    // opponent, and 904, as it holds no buff, and so ends at 905.
    const Case cases[] = {
        {"own side in its round", true, kStage, 2, 1, kSideCard, 0, 0, 902},
        {"own side in another round", true, kStage, 1, 1, kSideCard, 0, 0, std::nullopt},
        {"own-side step already shown", true, kStage, 2, 1, kSideCard, 0, 902, std::nullopt},
        {"own-side step never takes a unit", true, kStage, 2, 1, kUnitCard, 0, 0, 905},
        {"own-side step never takes the opponent", false, kStage, 2, 3, kSideCard, 0, 0, 903},
        {"opponent step of another type", false, kStage, 2, 1, kSideCard, 0, 0, std::nullopt},
        {"opponent step never takes the own side", true, kStage, 1, 3, kSideCard, 0, 0, std::nullopt},
        {"card holding the buff", true, kStage, 1, 1, kBuffedUnitCard, 1, 0, 904},
        {"buff of value 0", false, kStage, 1, 1, kBuffedUnitCard, 0, 0, std::nullopt},
        {"card without a card row", true, kStage, 2, 1, kNoRowCard, 1, 0, std::nullopt},
        {"stage without steps", true, 77, 2, 1, kSideCard, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears the step an earlier case marked as shown, so that 902 does not stay barred and
        // the cases do not depend on their order.
        Tutorials().InitializeBeCompleteData();
        if (c.shown)
            Tutorials().AddBeCompleteTutorial(c.shown);
        const std::shared_ptr<RuntimeCard> card = RuntimeCard::Create();
        card->cardIndex = c.card;
        // Card 2002 gets its buff even at value 0, so that case tests a buff that is present but
        // worth nothing, not a missing one.
        if (c.buffValue > 0 || c.card == kBuffedUnitCard) {
            Duelframe::Modifier buff;
            buff.eSystemEffectType = SystemEffectType::U_Deadly_Attack;
            buff.value = c.buffValue;
            buff.duration = 2;
            card->GetStatManager().AddBuff(StatType::Deadly_Attack, buff, nullptr, false);
        }
        const std::optional<TutorialBETable> step =
            Tutorials().GetTutorialBeData(c.bTeam, c.stage, c.round, c.type, *card);
        // Compares only the index, with none standing for no step, so a wrong row and a missing
        // row both show up as a plain mismatch.
        EXPECT_EQ(step ? std::optional<int32_t>(step->index) : std::nullopt, c.expected) << c.what;
    }
}

}  // namespace
