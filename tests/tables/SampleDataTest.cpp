/*
 * Loads the sample tables through the real GameTableManager and checks that they are complete and
 * agree with one another: cards with their effects and texts, stages with their decks, English
 * texts with Korean ones. The fixture builds a new store for each test and points its bundle side
 * at the sample set; a test then runs the resources and bundle passes, or just a text load, and
 * reads the results back. Trouble met while loading shows up in the captured log, which several
 * tests require to hold nothing but plain entries. The last test drives the same two passes as
 * coroutines, one frame at a time.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tables/GameTableManager.h"
#include "tables/RandomSyncTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// The sample data set, read through the engine's own resources folder (data/ and data/bundles/).
class SampleDataTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A store left by an earlier test would still hold its tables, so it is dropped before
        // Instance() makes a new one. The source has to be set before the first load reads through
        // it.
        GameTableManager::DestroyInstanceForTests();
        GameTableManager::Instance().SetBundleTextSource(engine::testing::SampleBundleTables());
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the store goes while the engine is still
        // up.
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }
    GameTableManager& Store() { return GameTableManager::Instance(); }

    // Every entry whose type is not Log counts as a problem. The messages are returned rather than
    // a count, so a failed IsEmpty() prints what went wrong.
    std::vector<std::string> LogProblems() {
        std::vector<std::string> problems;
        for (const auto& entry : Log().Entries()) {
            if (entry.type != engine::LogType::Log)
                problems.push_back(entry.message);
        }
        return problems;
    }
};

TEST_F(SampleDataTest, BothPassesLoadEverythingCleanly) {
    Store().LoadResourcesTablesNow("en");
    Store().LoadBundleTablesNow("en");
    EXPECT_THAT(LogProblems(), ::testing::IsEmpty());

    // These are assertions because the lines below dereference the configurations; going on with a
    // null one would crash the test instead of failing it.
    ASSERT_TRUE(Store().SystemConf());
    ASSERT_TRUE(Store().ContentsConf());
    ASSERT_TRUE(Store().BuiltInConf());
    EXPECT_EQ(Store().SystemConf()->maxCard, 30);
    EXPECT_EQ(Store().SystemConf()->slotMax, 5);
    EXPECT_FALSE(Store().BuiltInConf()->joinURL.empty());

    // Every card is joined, and every effect it uses is a known effect type with its row and text.
    const Table<CardTable>* cards = Store().FindTable<CardTable>();
    ASSERT_NE(cards, nullptr);
    // Gathers the effect types met over all cards, so that the loop over the enum below can find a
    // type that no card uses.
    std::set<SystemEffectType> used;
    for (const auto& [key, card] : *cards) {
        const auto record = Store().GetCardWappingTable(card.index);
        ASSERT_TRUE(record) << card.index;
        EXPECT_FALSE(GameTableManager::GetText(card.name).empty()) << card.index;
        // The addresses of the three effect lists are taken so that one loop can walk them without
        // copying.
        for (const auto* list : {&record->lSelectCardMagicSystemEffectData,
                                 &record->lUsedCardSystemEffectData, &record->lUnitSystemEffectData}) {
            for (const SystemEffectData& effect : *list) {
                EXPECT_TRUE(IsDefinedEnum(effect.eSystemEffectType)) << card.index;
                // The enum's number is also the key of the effect's row, and further down the id
                // of its text, so the same cast serves both lookups.
                EXPECT_TRUE(Store().FindNullableData<SystemEffectTable>(
                    static_cast<std::int32_t>(effect.eSystemEffectType)));
                used.insert(effect.eSystemEffectType);
            }
        }
        if (card.desc > 0) {
            EXPECT_THAT(Store().GetCardDesc(card.index),
                        ::testing::Not(::testing::HasSubstr("String Error")));
        }
    }
    // The check in the other direction: it starts from the enum, not from the cards, so a type
    // added there without a card or a text fails here. The value none stands for no effect and is
    // passed over.
    for (const auto& entry : GameCore::Utils::EnumNames<SystemEffectType>::kEntries) {
        if (entry.value == SystemEffectType::none)
            continue;
        EXPECT_TRUE(used.contains(entry.value)) << entry.name << " is used by no card";
        EXPECT_FALSE(GameTableManager::GetText(static_cast<std::int32_t>(entry.value)).empty()) << entry.name;
    }

    // A playable stage of each kind, with computer decks of the configured size.
    for (std::int32_t mode : {0, 1, 2}) {
        const std::int32_t stage = Store().GetModeFirstStageIndex(mode);
        // Index 0 is taken as no stage found, and the deck lookup below needs a real one.
        ASSERT_NE(stage, 0) << mode;
        const auto deck = Store().GetOtherDeckTable(stage);
        ASSERT_TRUE(deck) << stage;
        // The size is cast because maxCard is signed. With the 30 checked above, each of the three
        // decks must list 30 cards, repeats included.
        EXPECT_EQ(static_cast<std::int32_t>(deck->cardList.size()), Store().SystemConf()->maxCard);
        for (std::int64_t card : deck->cardList)
            EXPECT_TRUE(Store().GetCardWappingTable(card)) << card;
    }
    const Table<RandomSyncTable>* sync = Store().FindTable<RandomSyncTable>();
    ASSERT_NE(sync, nullptr);
    // Together with the loop below this pins the key set: 200 rows that include each of 1 to 200
    // leave no room for another key.
    EXPECT_EQ(sync->Size(), 200u);
    for (std::int32_t key = 1; key <= 200; ++key)
        EXPECT_TRUE(sync->Find(key)) << key;

    // One id from each side of 100000000: the first is answered by the built-in texts and the
    // second by the downloaded ones, so both must have loaded.
    EXPECT_FALSE(GameTableManager::GetText(100001106).empty());
    EXPECT_FALSE(GameTableManager::GetText(12001120).empty());
    EXPECT_TRUE(Store().GetUIPreLoadingData(PreLoadType::Lobby));
    EXPECT_FALSE(Store().GetTabShopTableList(1).empty());
}

TEST_F(SampleDataTest, KoreanFilesLoadToo) {
    Store().LoadResourcesTablesNow("kr");
    Store().LoadBundleTablesNow("kr");
    EXPECT_THAT(LogProblems(), ::testing::IsEmpty());
    EXPECT_EQ(GameTableManager::GetText(100000062), "확인");
    EXPECT_FALSE(GameTableManager::GetText(9010).empty());
}

// A Korean player reads every downloaded text in Korean: each English row has a Korean row with the same
// placeholders, and no Korean row is left in English.
TEST_F(SampleDataTest, EveryEnglishTextHasAKoreanRowWithItsPlaceholders) {
    // Link names that read the same in every language.
    const std::set<std::int32_t> keptLatin{1030011, 1030012, 1030013};
    // Matches an opening brace, any run without braces and a closing brace, so "{0} of {max}"
    // yields {0} and {max}.
    const std::regex placeholder(R"(\{[^{}]*\})");
    const std::regex latinWord("[A-Za-z]{2,}");
    const auto placeholders = [&placeholder](const std::string& text) {
        // A multiset keeps repeats but not their order. A translation may turn "{0} {1}" into "{1}
        // {0}", yet losing one of two {0} is still a difference.
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
             it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    const auto texts = [this](const std::string& language) {
        // Each call reloads the same text table in another language, so the rows are copied into a
        // map that outlives the next reload.
        Store().ReloadTextTables(language);
        std::map<std::int32_t, std::string> byId;
        if (const Table<TextTable>* table = Store().FindTable<TextTable>()) {
            for (const auto& [index, row] : *table)
                byId.emplace(index, row.text);
        }
        return byId;
    };
    const std::map<std::int32_t, std::string> english = texts("en");
    const std::map<std::int32_t, std::string> korean = texts("kr");
    // With no English rows the loop below would check nothing and pass.
    ASSERT_FALSE(english.empty());
    EXPECT_THAT(LogProblems(), ::testing::IsEmpty());
    for (const auto& [index, text] : english) {
        const auto row = korean.find(index);
        ASSERT_NE(row, korean.end()) << index << " has no Korean row";
        EXPECT_EQ(placeholders(row->second), placeholders(text)) << index << ": " << row->second;
        // In UTF-8 a Korean letter has only bytes of 0x80 and above, so a row holding such a byte
        // is taken as translated. The cast matters where char is signed: those bytes would be
        // negative and count as ASCII.
        const bool allAscii = std::all_of(row->second.begin(), row->second.end(),
                                          [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (allAscii && !keptLatin.contains(index)) {
            // An all-ASCII row may still be fine: "{0} / 5" has no two Latin letters in a row and
            // passes, while "OK" fails.
            EXPECT_FALSE(std::regex_search(row->second, latinWord))
                << index << " is English: " << row->second;
        }
    }
}

// Runs the two passes one after the other from Start(). The flag is set only once both have
// finished, and the test polls it between frames.
class PassRunner : public engine::Behaviour {
public:
    void Start() override { StartCoroutine(Run()); }
    bool done = false;

private:
    engine::Routine Run() {
        co_await GameTableManager::Instance().LoadResourcesTables();
        co_await GameTableManager::Instance().LoadBundleTables();
        done = true;
    }
};

TEST_F(SampleDataTest, PassesRunOneStepPerFrame) {
    PassRunner& runner = engine::GameObject::Create("tables").AddComponent<PassRunner>();
    int frames = 0;
    bool configurationBeforeTexts = false;
    // The limit of 100 frames ends the loop if a pass never finishes; the check of done after it
    // then reports the failure.
    while (!runner.done && frames < 100) {
        StepFrames(1);
        ++frames;
        // The bundle pass reads its configuration one frame before its texts.
        if (Store().SystemConf() && Store().FindTable<TextTable>() == nullptr)
            configurationBeforeTexts = true;
    }
    EXPECT_TRUE(runner.done);
    EXPECT_TRUE(configurationBeforeTexts);
    EXPECT_GE(frames, 14);  // five built-in steps and nine bundle steps
    // Two frames of slack over the fourteen steps, so a pass that idles between its steps is
    // noticed.
    EXPECT_LE(frames, 16);
    EXPECT_TRUE(Store().GetCardWappingTable(2001));
}

}  // namespace
