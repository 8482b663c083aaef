/*
 * Feeds small CSV tables into the store and checks the card records built from them. The fixture
 * supplies the tables shared by the tests, and each test adds its own card and magic rows through
 * LoadCards before reading the finished card by its index. The rows cover how magic slots turn
 * into effect lists, which tooltips and sub cards follow from them, and how description texts are
 * filled from the same effects. The shared tables must be registered before LoadCards, since that
 * call triggers the load.
 */
#include "tests/tables/StoreFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Card tables in the bundle's shape, small enough to read in the test.
class CardRecordTest : public StoreFixture {
protected:
    // Overriding SetUp replaces the base version, so it has to be called explicitly.
    void SetUp() override {
        StoreFixture::SetUp();
        // Poison and Stun share tooltip 700 so that duplicates can be tested. U_Summon is the one
        // row with a SubCard, and rows with toolTip 0 add nothing to a card's tooltip list.
        Bundle("systemEffect.csv",
               "index,systemEffect,toolTip,SubCard\n"
               "9090,U_Dmg,0,0\n"
               "9820,U_Poison,700,0\n"
               "9830,U_Stun,700,0\n"
               "9130,U_Summon,0,55\n"
               "9050,U_Atk_Add,0,0\n");
        // U_Dmg is the one effect with a delay row, so the other effects show the default delay.
        Bundle("systemEffectTiming.csv", "index,delay\n9090,0.8\n");
        // Filter id 4 maps to the value 6. The two numbers differ so that a test can tell the id
        // from the looked-up value.
        Bundle("cardFilter.csv", "index,filterValue\n4,6\n");
    }

    // The card header is added here, but the magic text must bring its own header. The load comes
    // last because it reads both tables.
    void LoadCards(const std::string& cards, const std::string& magic) {
        Bundle("card.csv", "index,type,magic,desc\n" + cards);
        Bundle("magic.csv", magic);
        Store().LoadCardTable();
    }
};

// Column order for the positional magic rows below. Every row needs 28 fields in this order, so a
// column added or moved here means editing all rows, including the ones assembled in a loop.
constexpr const char* kMagicHeader =
    "index,targetAi,quickAction,Select,s1TargetRange,"
    "s1Target,s1TargetCnt,s1Cnd,s1,s1Val1,s1Filter,"
    "a1Target,a1Cnd,a1,a1Val1,a1Val2,a1Filter,a1Duration,"
    "a2Target,a2Cnd,a2,a2Val1,a2Val2,"
    "p1Timing,p1Target,p1Cnd,p1,p1Val1\n";

TEST_F(CardRecordTest, SlotsBecomeEffectRecordsInTheirLists) {
    // Read against the header: s1 is U_Dmg with value 3 and condition 1021, a1 is U_Poison on
    // target 11, a2 is U_Summon with value 77, and p1 is U_Atk_Add with timing 6.
    LoadCards(
        "10,unit,1,0\n",
        std::string(kMagicHeader) +
            "1,999,1,1,2,3,1,1021,U_Dmg,3,4,11,0,U_Poison,1,0,0,2,5,0,U_Summon,77,1,6,1,0,U_Atk_Add,1\n");
    const auto card = Store().GetCardWappingTable(10);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->eTargetAI, TargetAIType::ShortDistance);  // 999 is no TargetAIType
    EXPECT_EQ(card->eTargetRangeType, TargetRangeType::OtherTeam_Unit);
    // The fatal size check guards the element access after it; a plain EXPECT would go on and
    // index an empty vector.
    ASSERT_EQ(card->lSelectCardMagicSystemEffectData.size(), 1u);
    const SystemEffectData& s1 = card->lSelectCardMagicSystemEffectData[0];
    EXPECT_EQ(s1.eSystemEffectType, SystemEffectType::U_Dmg);
    EXPECT_EQ(s1.eConditionType, SystemEffectConditionType::Target_ATK_Above);
    EXPECT_EQ(s1.eSkillTargetType, TargetType::Target);
    // U_Dmg has index 9090 in the effect table, and the timing table gives that index 0.8.
    EXPECT_EQ(s1.nEffectDelayTime, 0.8f);
    EXPECT_EQ(s1.eRandomSeedType, RandomSeedType::Skill_s1);
    ASSERT_EQ(card->lUsedCardSystemEffectData.size(), 2u);
    EXPECT_EQ(card->lUsedCardSystemEffectData[0].nEffectDelayTime, 0.5f);  // no timing row
    EXPECT_EQ(card->lUsedCardSystemEffectData[0].eRandomSeedType, RandomSeedType::Skill_a1);
    EXPECT_EQ(card->lUsedCardSystemEffectData[1].eRandomSeedType, RandomSeedType::Skill_a2);
    ASSERT_EQ(card->lUnitSystemEffectData.size(), 1u);
    EXPECT_EQ(card->lUnitSystemEffectData[0].eSystemEffectTimingType,
              UnitRepeatPassiveSystemEffectTimingType::Attack);
    // 77 is the value of the U_Summon slot, while 55 comes from the SubCard column of that
    // effect's own row. They land in separate lists.
    EXPECT_THAT(card->lSubCardInfoList, ElementsAre(77));
    EXPECT_THAT(card->lSubCardInfoKeywordList, ElementsAre(55));
    // Effect tooltip, then quick action, on-use and the combat timing of an Attack passive.
    EXPECT_THAT(card->lSubTooltipInfoList, ElementsAre(700, 9124, 9980, 9982));
}

// The s1 cell of magic row 2 holds 9090, which is the index of U_Dmg, yet it is rejected because
// effects are matched by name.
TEST_F(CardRecordTest, InvalidSlotsAreDroppedAndLaterSlotsMoveUp) {
    LoadCards("11,unit,2,0\n12,magic,3,0\n",
              std::string(kMagicHeader) +
                  // a1 has an undefined target code; a2 is valid. A number is no effect name.
                  "2,0,0,0,0,0,0,0,9090,0,0,55,0,U_Poison,1,0,0,0,3,0,U_Stun,2,0,0,0,0,none,0\n"
                  // The same tooltip from two slots is listed once.
                  "3,0,0,0,0,0,0,0,none,0,0,3,0,U_Poison,1,0,0,0,3,0,U_Stun,1,0,0,0,0,none,0\n");
    const auto unit = Store().GetCardWappingTable(11);
    ASSERT_TRUE(unit);
    EXPECT_THAT(unit->lSelectCardMagicSystemEffectData, IsEmpty());
    // With a1 dropped, a2 becomes element 0, so a position in this list does not tell which slot
    // an effect came from.
    ASSERT_EQ(unit->lUsedCardSystemEffectData.size(), 1u);
    EXPECT_EQ(unit->lUsedCardSystemEffectData[0].eSystemEffectType, SystemEffectType::U_Stun);
    // There is no 9980 here although the card has an on-use effect, so that tooltip depends on
    // more than a filled a slot.
    EXPECT_THAT(unit->lSubTooltipInfoList, ElementsAre(700));
    const auto magic = Store().GetCardWappingTable(12);
    ASSERT_TRUE(magic);
    EXPECT_EQ(magic->lUsedCardSystemEffectData.size(), 2u);
    EXPECT_THAT(magic->lSubTooltipInfoList, ElementsAre(700));
}

TEST_F(CardRecordTest, PassiveTimingsChooseTheirTooltip) {
    // Pairs of p1Timing and expected tooltip. Several timings share one: 2 and 6 both give 9982, 3
    // and 4 both give 9983.
    const std::pair<int, int> cases[] = {{1, 9981}, {2, 9982}, {6, 9982}, {3, 9983}, {4, 9983}, {7, 9984}};
    std::string cards, magic = kMagicHeader;
    for (const auto& [timing, tooltip] : cases) {
        // Timing 6 becomes card 106 with magic row 6, so each case has its own card and one load
        // serves them all.
        cards += std::to_string(100 + timing) + ",unit," + std::to_string(timing) + ",0\n";
        // The other effect slots are set to none, so the passive alone can contribute a tooltip.
        magic += std::to_string(timing) + ",0,0,0,0,0,0,0,none,0,0,0,0,none,0,0,0,0,0,0,none,0,0," +
                 std::to_string(timing) + ",1,0,U_Atk_Add,1\n";
    }
    LoadCards(cards, magic);
    for (const auto& [timing, tooltip] : cases) {
        const auto card = Store().GetCardWappingTable(100 + timing);
        ASSERT_TRUE(card) << timing;
        EXPECT_THAT(card->lSubTooltipInfoList, ElementsAre(tooltip)) << timing;
    }
}

TEST_F(CardRecordTest, CardWithoutMagicRowIsLoggedAndLeftOut) {
    // Card 20 points to magic row 42, which does not exist. Card 21 is valid and follows it, which
    // proves that the load goes on after the failure.
    LoadCards(
        "20,unit,42,0\n21,unit,1,0\n",
        std::string(kMagicHeader) + "1,0,0,0,0,0,0,0,none,0,0,0,0,none,0,0,0,0,0,0,none,0,0,0,0,0,none,0\n");
    EXPECT_FALSE(Store().GetCardWappingTable(20));
    EXPECT_TRUE(Store().GetCardWappingTable(21));
    EXPECT_TRUE(mLog.Contains("CardExcelError NotFound Magic cardIndex : 20"));
}

// Placeholder numbers address values in the built effect lists, not columns of the magic row.
TEST_F(CardRecordTest, DescriptionsFillEffectValuesByPosition) {
    Bundle("text_en.csv",
           "index,text\n"
           "500,\"Deal {14}, filter {16}; zero {0}; a2 {21}/{24}, none {34}.\"\n"
           "501,broken {41}\n"
           "502,\"{{literal}} {24:d2}\"\n");
    Store().LoadTextTables("en");
    // In magic row 1 the a1 target 55 is undefined, so a1 is dropped and U_Stun moves up. {24}
    // then reads its value 2. In row 2 a1 is valid, and the same {24} reads 7.
    LoadCards("30,magic,1,500\n31,magic,1,501\n32,magic,2,502\n33,magic,1,0\n",
              std::string(kMagicHeader) +
                  "1,0,0,1,2,3,1,0,U_Dmg,3,4,55,0,U_Poison,1,0,0,0,3,0,U_Stun,2,0,0,0,0,none,0\n"
                  "2,0,0,0,0,0,0,0,none,0,0,3,0,U_Poison,7,0,0,0,0,0,none,0,0,0,0,0,none,0\n");
    // {14} is the s1 value 3. {16} shows 6 because filter id 4 is translated through the filter
    // table.
    EXPECT_EQ(Store().GetCardDesc(30), "Deal 3, filter 6; zero 0; a2 0/2, none 0.");
    // A placeholder number with no value behind it replaces the whole text with an error that
    // names the text index.
    EXPECT_EQ(Store().GetCardDesc(31), "String Error - 501");
    // Doubled braces come out as single ones, and d2 pads 7 to two digits.
    EXPECT_EQ(Store().GetCardDesc(32), "{literal} 07");
    // A card with desc 0 and an unknown card index both give an empty text instead of an error.
    EXPECT_EQ(Store().GetCardDesc(33), "");
    EXPECT_EQ(Store().GetCardDesc(0), "");
    EXPECT_EQ(Store().GetCardDesc(999), "");
}

}  // namespace
