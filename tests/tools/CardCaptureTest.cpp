/*
 * Checks the tool that exports cards: the description table, the card, thumbnail and chip
 * pictures, and the showcase recording. A handful of made-up rows in memory feeds the real table
 * store, and the tool writes into the test's data folder, where the results are read back as
 * bytes, file lists or pixels. The drawing passes take a callback that steps the engine, so the
 * test decides how frames go by and can count them.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle_view/CardShapes.h"
#include "battle_view/CardTemplates.h"
#include "engine/core/Texture.h"
#include "engine/render/ImageDecoder.h"
#include "engine/storage/Files.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "tools/cardcapture/CardCapturePass.h"
#include "tools/cardcapture/CardDescTable.h"

namespace {

using engine::storage::Files;

// A small card store: a side, a unit with a one-digit index, a magic card, both with two keywords (one of
// them without a tooltip row), a card without art and one whose art name would leave the output folder.
const std::map<std::string, std::string, std::less<>> kTables = {
    {"tables/card.csv",
     "index,name,img,type,magic,desc\n"
     "1,105,art_hero,player,0,0\n"
     "5,101,art_five,unit,1,201\n"
     "2103,102,art_bolt,magic,1,202\n"
     "2200,103,,unit,0,0\n"
     "2300,104,../evil,unit,0,0\n"},
    {"tables/magic.csv",
     "index,targetAi,quickAction,Select,s1TargetRange,s1Target,s1TargetCnt,s1Cnd,s1,s1Val1,s1Filter,"
     "a1Target,a1Cnd,a1,a1Val1,a1Val2,a1Filter,a1Duration,a2Target,a2Cnd,a2,a2Val1,a2Val2,"
     "p1Timing,p1Target,p1Cnd,p1,p1Val1\n"
     "1,999,1,1,2,3,1,1021,U_Dmg,3,4,11,0,U_Poison,1,0,0,2,5,0,U_Stun,1,1,6,1,0,U_Atk_Add,1\n"},
    {"tables/systemEffect.csv",
     "index,systemEffect,toolTip,SubCard\n9090,U_Dmg,0,0\n9820,U_Poison,700,0\n9830,U_Stun,701,0\n"
     "9050,U_Atk_Add,0,0\n"},
    {"tables/toolTip.csv", "index,name,desc,img\n700,0,301,icon_tooltip_700\n"},
    {"tables/text_en.csv",
     "index,text\n101,Five\n102,Bolt\n103,Blank\n104,Evil\n105,Hero\n"
     "201,[c][FF0000]Poison[-][/c] a foe [b]now[/b]\n"
     "202,Hit [c][00FF00]one[-][/c] and [c][00FF00]all[-][/c]\n"
     "301,Loses [c][AA00AA]life[-][/c] each turn\n"},
};

// Feeds the store from kTables alone. Only the card and text loaders run, which is all that the
// exporter needs here, so the store has no built-in tables from this fixture.
class CardCaptureTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameTableManager::DestroyInstanceForTests();
        GameTableManager& tables = GameTableManager::Instance();
        // The lambda captures nothing because kTables lives as long as the program. A path that is
        // not in the map answers nullopt, like a file that does not exist.
        tables.SetBundleTextSource([](std::string_view path) -> std::optional<std::string> {
            const auto found = kTables.find(path);
            return found == kTables.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
        tables.LoadCardTable();
        tables.LoadTextTables();
    }
    void TearDown() override {
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    // Relies on SetUp having loaded the cards, since the table pointer is dereferenced without a
    // check.
    const Table<CardTable>& Cards() const { return *GameTableManager::Instance().FindTable<CardTable>(); }
    // The function keeps a pointer to the fixture, so it may be used only while the test is
    // running.
    std::function<void()> Step() {
        return [this] { StepFrames(1); };
    }
};

TEST_F(CardCaptureTest, TheDescriptionTableIsWrittenByteForByte) {
    const std::filesystem::path path = DataDir() / CardDescTable::kFileName;
    std::string error;
    ASSERT_TRUE(CardDescTable::Write(GameTableManager::Instance(), path, error)) << error;
    // Card 5 shows the rules. ActiveDesc drops all markup from text 201, while the keyword column
    // turns only the colour span into brackets and keeps [b]. Its poison effect leads over tooltip
    // 700 to text 301; the stun effect names tooltip 701, which has no row and so fills no column.
    // The image suffix is the last two digits of the index, 03 for 2103, and a plain 5 for 5.
    EXPECT_EQ(
        Files::ReadText(path),
        "index,name,ActiveDesc,keywordActiveDesc,SecondaryDesc1,SecondaryDesc2,SecondaryDesc3,"
        "SecondaryDesc4,img\n"
        "1,\"Hero\",\"\",\"\",\"\",\"\",\"\",\"\",\"art_hero_1.png\"\n"
        "5,\"Five\",\"Poison a foe now\",\"[Poison] a foe [b]now[/b]\",\"Loses [life] each "
        "turn\",\"\",\"\",\"\","
        "\"art_five_5.png\"\n"
        "2103,\"Bolt\",\"Hit one and all\",\"Hit [one] and [all]\",\"Loses [life] each turn\",\"\",\"\",\"\","
        "\"art_bolt_03.png\"\n"
        "2200,\"Blank\",\"\",\"\",\"\",\"\",\"\",\"\",\"_00.png\"\n"
        "2300,\"Evil\",\"\",\"\",\"\",\"\",\"\",\"\",\"../evil_00.png\"\n");
}

TEST(CardDescRewriteTest, RewritesStopAtTheirCapAndAtBrokenMarkup) {
    std::string many;
    // Each round removes one span and the work stops after 100 rounds, so 101 spans are the
    // smallest input that shows the cap.
    for (int i = 0; i < 101; ++i) {
        many += "[x]";
    }
    EXPECT_EQ(CardDescTable::StripMarkup(many), "[x]") << "one span is left after 100 rounds";
    // A bracket that is never closed is left as it stands.
    EXPECT_EQ(CardDescTable::StripMarkup("a [open"), "a [open");
    // Counting from 0, the bracket at 4 is passed over because the search starts at 5, and the one
    // at 6 is found. Everything up to there becomes a single "[", which leaves "[y".
    EXPECT_EQ(CardDescTable::ColourToBrackets("[c][]x]y"), "[y") << "the closing is looked for from p + 5";
    // With no closing bracket from that point on, the text comes back unchanged.
    EXPECT_EQ(CardDescTable::ColourToBrackets("[c][x"), "[c][x");
    EXPECT_EQ(CardDescTable::ColourToBrackets("[c][FF]a[-][/c] [c][00]b[-][/c]"), "[a] [b]");
    EXPECT_EQ(CardDescTable::ImageName("art", 7), "art_7");
    EXPECT_EQ(CardDescTable::ImageName("art", 123456), "art_56");
}

// A pass draws the unit and magic cards with art (chips: units only) and leaves out a name that would leave
// its folder, saying so.
TEST_F(CardCaptureTest, APassNamesItsCardsAndSkipsTheRest) {
    using Kind = CardCapturePass::Kind;
    const auto names = [this](Kind kind) {
        std::vector<std::string> found;
        for (const CardCapturePass::Job& job : CardCapturePass::Plan(Cards(), kind)) {
            found.push_back(std::to_string(job.index) + ":" + job.fileName);
        }
        return found;
    };
    // Of the five cards, 1 is a player, 2200 has no art name and the name of 2300 climbs out of
    // the folder, which leaves 5 and 2103. Chips lose 2103 as well, because it is a magic card.
    EXPECT_EQ(names(Kind::Card), (std::vector<std::string>{"5:art_five_5.png", "2103:art_bolt_03.png"}));
    EXPECT_EQ(names(Kind::Thumbnail),
              (std::vector<std::string>{"5:art_five_5_thumb.png", "2103:art_bolt_03_thumb.png"}));
    EXPECT_EQ(names(Kind::Chip), std::vector<std::string>{"5:art_five_5.png"});
    // Planning alone already warns: names() ran three times, and card 2300 was refused in each.
    EXPECT_GE(Log().Count(engine::LogType::Warning), 3) << "the unsafe name is reported by each pass";

    std::string error;
    ASSERT_TRUE(CardCapturePass::Run(Cards(), Kind::Card, DataDir(), Step(), error)) << error;
    EXPECT_EQ(Files::ListFolder(DataDir() / "Datas/Dummy/CardImage"),
              (std::vector<std::string>{"art_bolt_03.png", "art_five_5.png"}));
    // The card view itself, its art settled inside its window.
    const auto png = Files::ReadBytes(DataDir() / "Datas/Dummy/CardImage/art_five_5.png");
    ASSERT_TRUE(png);
    const auto picture = engine::ImageDecoder::Decode(*png, "art_five_5");
    ASSERT_TRUE(picture);
    // The card is fitted into 256 by 356 pixels; the smaller ratio is the one at which both sides
    // fit. The lookup below measures from the centre, (128, 178), and flips y because picture rows
    // run down.
    const float scale = std::min(256 / CardTemplates::kCardWidth, 356 / CardTemplates::kCardHeight);
    const auto at = [&](float x, float y) {
        return picture->GetPixel(static_cast<int>(128 + x * scale), static_cast<int>(178 - y * scale));
    };
    // The expected colour is derived from the art's name, so the test needs no image file to know
    // what should be drawn.
    const engine::Color art = CardShapes::ColorOfName("art_five");
    const engine::Color inWindow = at(-50, CardTemplates::kArtY - 30);
    EXPECT_NEAR(inWindow.r, art.r, 0.02f);
    EXPECT_NEAR(inWindow.g, art.g, 0.02f);
    EXPECT_NEAR(inWindow.b, art.b, 0.02f);
    // The art reaches beyond the window; its mask keeps the card's background there.
    const engine::Color belowWindow = at(-50, CardTemplates::kArtY - CardTemplates::kArtHeight / 2 - 12);
    // The point lies 12 units under the window's lower edge. It is enough that red or green
    // differs from the art for the mask to have worked.
    EXPECT_FALSE(std::fabs(belowWindow.r - art.r) < 0.02f && std::fabs(belowWindow.g - art.g) < 0.02f);
    EXPECT_FALSE(Files::Exists(DataDir() / "Datas/evil_00.png"));
    ASSERT_TRUE(CardCapturePass::Run(Cards(), Kind::Chip, DataDir(), Step(), error)) << error;
    EXPECT_EQ(Files::ListFolder(DataDir() / "Datas/Dummy/Chip"), std::vector<std::string>{"art_five_5.png"});
}

// A table that cannot take its place leaves what stood there and reports the failure.
TEST_F(CardCaptureTest, AFailedWriteKeepsTheOldTable) {
    const std::filesystem::path folder = DataDir() / "out";
    // Puts a folder that is not empty where the table should go. A file cannot replace it, so the
    // write has to fail at its last step.
    ASSERT_TRUE(Files::MakeFolders(folder / CardDescTable::kFileName / "held"));
    std::string error;
    EXPECT_FALSE(
        CardDescTable::Write(GameTableManager::Instance(), folder / CardDescTable::kFileName, error));
    EXPECT_FALSE(error.empty());
    // Only the old entry is listed, so the failed write left no temporary file next to it.
    EXPECT_EQ(Files::ListFolder(folder), std::vector<std::string>{CardDescTable::kFileName});

    // The superuser is not held back by permission bits, so this part would not fail as intended
    // and is skipped for user id 0.
    if (geteuid() != 0) {
        const std::filesystem::path locked = DataDir() / "locked";
        ASSERT_TRUE(Files::MakeFolders(locked));
        ASSERT_TRUE(Files::WriteAtomically(locked / CardDescTable::kFileName, std::string_view("old")));
        // Without write permission on the folder no file can be created or renamed in it, while
        // the old table can still be read.
        std::filesystem::permissions(locked,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(
            CardDescTable::Write(GameTableManager::Instance(), locked / CardDescTable::kFileName, error));
        // Permissions are given back straight after the attempt, so that the folder can be cleaned
        // up later.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
        EXPECT_EQ(Files::ReadText(locked / CardDescTable::kFileName), "old");
    }
}

// The showcase shows one card at a time, each for its wait, group after group, and records each as it shows.
TEST_F(CardCaptureTest, TheShowcasePlaysEachGroupInTurn) {
    std::string error;
    // Counts the frames that the recording asks for. Each group takes 90, which at 60 frames a
    // second is 60 for the lead and 30 for the wait of 0.5, so four groups take 360 on top of the
    // settling frames.
    int frames = 0;
    ASSERT_TRUE(CardCapturePass::RecordShowcase(
        Cards(), DataDir(), 0.5f,
        [&] {
            StepFrames(1);
            ++frames;
        },
        error))
        << error;
    // The prefix tells the group. The player card, which the picture passes leave out, does appear
    // here as the sample.
    EXPECT_EQ(Files::ListFolder(DataDir() / "Showcase"),
              (std::vector<std::string>{"card_art_five_5.png", "chip_art_five_5.png", "magic_art_bolt_03.png",
                                        "sample_art_hero_1.png"}));
    // The cards settle first; then four groups of one object: a second's lead and half a second each.
    EXPECT_NEAR(frames, CardCapturePass::kSettleFrames + 4 * 90, 8);
}

}  // namespace
