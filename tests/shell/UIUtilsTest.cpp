/*
 * Checks the static helpers of UIUtils: time, date, number and rank texts, currency, the error
 * popup, delayed and counting effects, screen stretch and request signing. The fixture puts a
 * small text table in memory and then starts a new UIManager, so expected strings are the stored
 * formats with their numbers filled in, and popups can be looked up as windows. Many tests walk a
 * table of cases that sit on a boundary and just beside it, and print the input when one fails.
 * Where time has to pass, the engine's frames are stepped instead of waiting.
 */
#include "shell/UIUtils.h"

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "tables/GameTableManager.h"
#include "tests/support/EngineFixture.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

namespace {

using GameCore::Utils::DateTime;
using GameCore::Utils::TimeStringType;
using GameCore::Utils::UIUtils;

// Rows of the text table, looked up by index. {0}, {1} and {2} take the numbers of the call, and
// {1:d2} pads to two digits, so row 1024010 turns 1, 1, 1, 1 into "1d 01:01:01". A test that needs
// a further text must add its row here or load a table of its own.
constexpr const char* kTexts =
    "index,text\n"
    "1001000,{0} days left\n"
    "1001001,{0}h\n"
    "1001002,{0}m\n"
    "1001003,soon {0}\n"
    "1001035,{0} D\n"
    "1001036,{0} H\n"
    "1001037,{0} M\n"
    "1001038,under {0}\n"
    "1018518,{0}min\n"
    "1018519,{0}h {1}m\n"
    "1018520,{0}d {1}h {2}m\n"
    "1024010,{0}d {1:d2}:{2:d2}:{3:d2}\n"
    "1020020,st\n"
    "1020021,nd\n"
    "1020022,rd\n"
    "1020023,th\n"
    "1025101,S1\n"
    "1025112,S12\n"
    "5000,Season {0}\n"
    "3001,Bad thing\n";

// The texts are loaded before UIManager starts, and teardown goes the opposite way: windows first,
// then the tables, then the engine underneath. Both singletons are destroyed around each test, so
// no text or open dialog is carried into the next one.
class UIUtilsTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadTexts(kTexts);
        UIManager::DestroyInstanceForTests();
        UIManager::Instance().Initialize();
    }
    void TearDown() override {
        UIManager::DestroyInstanceForTests();
        GameTableManager::DestroyInstanceForTests();
        EngineFixture::TearDown();
    }

    // Drops the current table manager first, so a second call within a test replaces the tables
    // instead of adding to them. The source answers for one path and gives nullopt for others. The
    // ASSERT lines return from this helper only: on failure the caller still goes on.
    static void LoadTexts(std::string csv) {
        GameTableManager::DestroyInstanceForTests();
        GameTableManager& tables = GameTableManager::Instance();
        tables.SetBundleTextSource(
            [csv = std::move(csv)](std::string_view path) -> std::optional<std::string> {
                if (path == "tables/text_en.csv")
                    return csv;
                return std::nullopt;
            });
        ASSERT_TRUE(tables.AddTable<TextTable>("text_en.csv"));
        ASSERT_TRUE(tables.AddTableFromResources<ResourceUIPrefabTable>("uiprefab.csv"));  // the dialog's row
    }

    // Gives null when no dialog is found, which is how the popup test tells that nothing was
    // opened.
    static UIWindowDialogCommon* OpenDialog() {
        return UIManager::Instance().FindUIWindow<UIWindowDialogCommon>(true);
    }
};

// The unit changes only past its limit: 172800 seconds still read "48h" and one more gives days,
// 3600 reads "60m" and 3601 gives hours. The amount is cut, not rounded, so 61 seconds are 1
// minute. At 60 seconds or less the stored text comes back as it is, {0} included. The flag picks
// between two sets of texts, not between different numbers.
TEST_F(UIUtilsTest, RemainTimeTakesTheLargestFittingUnit) {
    const struct {
        int64_t second;
        bool oneLine;
        const char* text;
    } cases[] = {
        {172801, true, "2 days left"}, {172800, true, "48h"},   {3601, true, "1h"},
        {3600, true, "60m"},           {61, true, "1m"},        {60, true, "soon {0}"},
        {172801, false, "2 D"},        {3601, false, "1 H"},    {61, false, "1 M"},
        {60, false, "under {0}"},      {0, false, "under {0}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIUtils::GetRemainTime(c.second, c.oneLine), c.text) << c.second << " " << c.oneLine;
    }
}

// Limits are passed, not met: 3600 seconds stay "60min" and 86400 stay "24h 0m". Seconds left over
// are dropped, so 61 gives 1 minute, yet 30 seconds also show 1 and only 0 shows 0. 266460 is 3
// days (259200) plus 7260 seconds, which are 2 hours and 1 minute.
TEST_F(UIUtilsTest, StringTimeUsesUpToThreeUnits) {
    const struct {
        int64_t second;
        const char* text;
    } cases[] = {
        {30, "1min"},    {60, "1min"},      {61, "1min"},        {0, "0min"},          {3600, "60min"},
        {3661, "1h 1m"}, {86400, "24h 0m"}, {90000, "1d 1h 0m"}, {266460, "3d 2h 1m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIUtils::GetStringTime(c.second), c.text) << c.second;
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. The first pattern shows the seconds part
// alone, the second carries the hour into the minutes (62 * 60 + 5), and the third splits all
// three. A value that matches no pattern gives an empty text.
TEST_F(UIUtilsTest, ClockStyleTimes) {
    const struct {
        int64_t time;
        TimeStringType type;
        const char* text;
    } cases[] = {
        {3725, TimeStringType::LongTimePattern1, "05"},
        {3725, TimeStringType::LongTimePattern2, "62:05"},
        {3725, TimeStringType::LongTimePattern3, "01:02:05"},
        {90061, TimeStringType::LongTimePattern4, "1d 01:01:01"},
        {59, TimeStringType::LongTimePattern2, "00:59"},
        {3725, static_cast<TimeStringType>(4), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIUtils::GetTimeString(c.time, c.type), c.text) << c.time;
}

TEST_F(UIUtilsTest, MalformedFormatFromDataShowsAsItStands) {
    // The new table holds this one row with an unclosed placeholder. 90000 seconds are 25 hours,
    // which is past one day and so picks that row. The helper must return the raw text and log it
    // as an error rather than fail.
    LoadTexts("index,text\n1018520,{0}d {1h\n");
    EXPECT_EQ(UIUtils::GetStringTime(90000), "{0}d {1h");
    EXPECT_TRUE(Log().Contains(engine::LogType::Error, "{0}d {1h"));
}

// The number is read as year, month and day digits: 20240131 is 2024, 01, 31. The calendar is
// checked too, so 29 February passes for 2024 and fails for 2023, and month 13 or day 0 fail.
// Zero, negative numbers and 101, whose year part is 0, also give an empty text.
TEST_F(UIUtilsTest, IntegerDatesFromTheServer) {
    const struct {
        int32_t date;
        const char* text;
    } cases[] = {
        {20240131, "2024.01.31"}, {20240229, "2024.02.29"},
        {10000101, "1000.01.01"}, {0, ""},
        {-20240101, ""},          {20230229, ""},
        {20241301, ""},           {20240100, ""},
        {99999999, ""},           {101, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIUtils::GetStrDateFromIntDate(c.date), c.text) << c.date;
}

TEST_F(UIUtilsTest, DatesAndUnixTimes) {
    const DateTime moment = UIUtils::GetUnixTime(1700000000);  // 2023-11-14 22:13:20
    // Packs the date as year * 10000 + month * 100 + day: 20230000 + 1100 + 14. The time of day is
    // lost.
    EXPECT_EQ(UIUtils::DateConvertIntTime(moment), 20231114);
    EXPECT_EQ(UIUtils::DateConvertIntTime(UIUtils::GetUnixTime(0)), 19700101);
    EXPECT_EQ(UIUtils::GetStrDateFromDateTime(moment, TimeStringType::LongTimePattern1), "2023.11");
    EXPECT_EQ(UIUtils::GetStrDateFromDateTime(moment, TimeStringType::LongTimePattern2), "2023.11.14");
    EXPECT_EQ(UIUtils::GetStrDateFromDateTime(moment, TimeStringType::LongTimePattern3), "2023.11.14 22:13");
    EXPECT_EQ(UIUtils::GetStrDateFromDateTime(moment, TimeStringType::LongTimePattern4),
              "2023.11.14 22:13:20");
    EXPECT_EQ(UIUtils::GetStrDateFromDateTime(moment, static_cast<TimeStringType>(7)), "");

    EXPECT_EQ(UIUtils::GetUnixTimestamp(moment), 1700000000);
    // 1 s + 1500 ms + 999 us is 2.500999 s. Whole seconds give 2 and whole milliseconds 2500, so
    // rounding up in either helper would show here.
    const DateTime later =
        UIUtils::GetUnixTime(1) + std::chrono::milliseconds(1500) + std::chrono::microseconds(999);
    EXPECT_EQ(UIUtils::GetUnixTimestamp(later), 2);
    EXPECT_EQ(UIUtils::GetUnixTimestampMilliseconds(later), 2500);
    // Half a second before 1970 tells truncation from flooring, which would give -1.
    const DateTime justBefore = UIUtils::GetUnixTime(0) - std::chrono::milliseconds(500);
    EXPECT_EQ(UIUtils::GetUnixTimestamp(justBefore), 0) << "truncated toward zero";
}

TEST_F(UIUtilsTest, CountsGradesAndColours) {
    EXPECT_EQ(UIUtils::GetCountComma(1234567), "1,234,567");
    EXPECT_EQ(UIUtils::GetCountComma(-1234), "-1,234");
    EXPECT_EQ(UIUtils::GetCountComma(999), "999");

    const char* letters[] = {"F", "C", "UC", "R", "SR", "SSR", "LR"};
    for (int grade = 0; grade < 7; ++grade)
        EXPECT_EQ(UIUtils::GetCardGradeString(grade), letters[grade]);
    // Grades outside 0 to 6 fall back to "C", the text of grade 1, and not to the first letter
    // "F". The frame colour below has a fallback of its own, white.
    EXPECT_EQ(UIUtils::GetCardGradeString(7), "C");
    EXPECT_EQ(UIUtils::GetCardGradeString(-1), "C");

    EXPECT_EQ(UIUtils::GetCardGradeFrameColor(3),
              (engine::Color{113 / 255.0f, 244 / 255.0f, 168 / 255.0f, 1}));
    EXPECT_EQ(UIUtils::GetCardGradeFrameColor(6),
              (engine::Color{252 / 255.0f, 178 / 255.0f, 22 / 255.0f, 1}));
    EXPECT_EQ(UIUtils::GetCardGradeFrameColor(7), engine::Color::White());
    using GameCore::Utils::UICard2dFrameType;
    EXPECT_EQ(UIUtils::GetDisible_GradeFrameColor(UICard2dFrameType::Enable),
              (engine::Color{171 / 255.0f, 171 / 255.0f, 171 / 255.0f, 1}));
    EXPECT_EQ(UIUtils::GetDisible_GradeFrameColor(static_cast<UICard2dFrameType>(5)),
              (engine::Color{85 / 255.0f, 85 / 255.0f, 72 / 255.0f, 1}));
}

// The last digit picks the suffix, so 21 ends like 1 and 22 like 2. The ranks 11, 12 and 13 are
// exceptions and take "th", as do 4 and 0.
TEST_F(UIUtilsTest, RankSuffixes) {
    const struct {
        int32_t rank;
        const char* suffix;
    } cases[] = {{1, "st"},  {21, "st"}, {111, "st"}, {2, "nd"},  {22, "nd"}, {112, "nd"}, {3, "rd"},
                 {23, "rd"}, {4, "th"},  {11, "th"},  {12, "th"}, {13, "th"}, {0, "th"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIUtils::GetRankExtraString(c.rank), c.suffix) << c.rank;
}

// Row 5000 supplies "Season {0}" and the season supplies the inner name: 12 finds row 1025112,
// "S12". Season 14 starts the names over at "S1". A season without a name gives "?" alone, without
// the word around it.
TEST_F(UIUtilsTest, SeasonNames) {
    const struct {
        int32_t season;
        const char* name;
    } cases[] = {{1, "Season S1"}, {12, "Season S12"}, {14, "Season S1"}, {13, "?"}, {113, "?"}, {0, "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(UIUtils::GetSeasonName(5000, c.season), c.name) << c.season;

    // Season 13 takes its name from the contents configuration. The same call gave "?" above, so
    // the configuration must be read at each call and not kept from the first one.
    FEConfiguration contents;
    contents.customSeasonName = "Winter";
    GameTableManager::Instance().SetContentsConf(contents);
    EXPECT_EQ(UIUtils::GetSeasonName(5000, 13), "Season Winter");
}

// Without a configuration the two directions differ: the first helper answers 0, while the second
// returns its amount unchanged, as if the rate were 1.
TEST_F(UIUtilsTest, CurrencyFollowsTheExchangeRate) {
    EXPECT_EQ(UIUtils::GetUSDToMetal(5000), 0) << "no battle configuration yet";
    EXPECT_FLOAT_EQ(UIUtils::GetMetalToUSD(10), 10);
    BEConfiguration system;
    system.exchangeRateCBT = 3;
    GameTableManager::Instance().SetSystemConf(system);
    // 2500 / 1000 * 3 is 7.5, cut to 7. Dividing as integers first would give 2 * 3 = 6, so the
    // case guards the order of the calculation.
    EXPECT_EQ(UIUtils::GetUSDToMetal(2500), 7);
    EXPECT_FLOAT_EQ(UIUtils::GetMetalToUSD(9), 3);
}

// The count runs through the whole test and shows when the callback fires. Codes of 0 or below do
// nothing at all, a code without text calls back at once, and a code with text opens a dialog and
// calls back only when it closes.
TEST_F(UIUtilsTest, ErrorPopupByCode) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };

    UIUtils::ErrPopup(0, count);
    UIUtils::ErrPopup(-5, count);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(OpenDialog(), nullptr);

    UIUtils::ErrPopup(9999, count);
    EXPECT_EQ(calls, 1) << "a code without text runs the callback at once";
    EXPECT_EQ(OpenDialog(), nullptr);

    UIUtils::ErrPopup(3001, count);
    UIWindowDialogCommon* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDescription(), "Bad thing");
    EXPECT_EQ(dialog->GetButtonOption(), DialogButtonOptionType::ButtonOne);
    EXPECT_EQ(calls, 1);
    dialog->OnClose();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(OpenDialog(), nullptr);

    // An empty message behaves like a code without text: no dialog to wait for, so the callback
    // runs at once.
    UIUtils::ErrPopup(std::string(), count);
    EXPECT_EQ(calls, 3);
}

TEST_F(UIUtilsTest, DelayedCallsRunInRealTimeAndNeverAtOnce) {
    bool zero = false;
    bool half = false;
    // Scaled game time now stands still. If the delay counted that time, neither callback would
    // ever run.
    engine::Time::SetTimeScale(0);
    UIUtils::DelayUnScaledTime(0, [&zero] { zero = true; });
    UIUtils::DelayUnScaledTime(0.5f, [&half] { half = true; });
    EXPECT_FALSE(zero);
    // Even a delay of 0 waits for a frame, so callers can rely on the callback not running inside
    // their own call.
    StepFrames(1);
    EXPECT_TRUE(zero);
    // One frame plus 0.4 s stays short of the half second, and 0.2 s more takes it past. The
    // margins on both sides keep the length of a frame from deciding the result.
    StepSeconds(0.4);
    EXPECT_FALSE(half);
    StepSeconds(0.2);
    EXPECT_TRUE(half);
    // The scale is global to the engine, so it is put back to normal here.
    engine::Time::SetTimeScale(1);
}

TEST_F(UIUtilsTest, ScoreTextCountsToTheEndValue) {
    engine::GameObject& holder = engine::GameObject::Create("holder");
    auto& host = holder.AddComponent<engine::Behaviour>();  // any behaviour runs the routine
    auto& label = engine::GameObject::Create("score", &holder).AddComponent<engine::ui::Label>();
    // The start value is read from the label itself, so surrounding blanks and thousands commas
    // have to be accepted: " 1,000 " counts from 1000.
    label.SetText(" 1,000 ");
    host.StartCoroutine(UIUtils::ScoreText(label, 1005));
    // The routine already writes its first value while it is being started, before a frame passes.
    // From there 1,003 shows after 0.1 s, and the end value is reached after 0.2 s.
    EXPECT_EQ(label.GetText(), "1,000");
    StepSeconds(0.1);
    EXPECT_EQ(label.GetText(), "1,003");
    StepSeconds(0.1);
    EXPECT_EQ(label.GetText(), "1,005");

    auto& hidden = engine::GameObject::Create("hidden", &holder).AddComponent<engine::ui::Label>();
    hidden.SetText("7");
    // The label is switched off but its parent, which runs the routine, stays on. No time is
    // stepped before the check.
    hidden.GetGameObject().SetActive(false);
    host.StartCoroutine(UIUtils::ScoreText(hidden, 123456));
    EXPECT_EQ(hidden.GetText(), "123,456") << "an inactive label takes the end value at once";
}

// The answer is the extra space on one side, measured in a 1080 x 1920 layout. 1440 wide leaves
// (1440 - 1080) / 2 = 180. At 1920 x 1080 the height is first scaled up to 1920, which makes the
// width 3413.33, and (3413.33 - 1080) / 2 = 1166.67.
TEST_F(UIUtilsTest, ScreenStretchBeyondThePortraitLayout) {
    const struct {
        int width;
        int height;
        float x;
        float y;
    } cases[] = {{1080, 1920, 0, 0}, {1440, 1920, 180, 0}, {1080, 2400, 0, 240}, {1920, 1080, 1166.67f, 0}};
    for (const auto& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        const engine::Vector2 stretch = UIUtils::GetScreenSizeStretchValue();
        EXPECT_NEAR(stretch.x, c.x, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(stretch.y, c.y, 0.01f) << c.width << "x" << c.height;
    }
    // The screen size is static, so the default is restored for whatever runs next.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

// The signature is the 32-byte HMAC-SHA256 digest written as base64, 44 characters long. The
// second pair uses a key and message of multi-byte UTF-8 characters, so signing must work on the
// raw bytes and not on converted text. Any change to the encoding of these strings changes the
// signature a server would compare.
TEST_F(UIUtilsTest, RequestSigningAndEncoding) {
    EXPECT_EQ(UIUtils::GetHmacSHA256("key", "The quick brown fox jumps over the lazy dog"),
              "97yD9DBThCSxMpjmqm+xQ+9NWaFJRhdZl0edvC0aPNg=");
    EXPECT_EQ(UIUtils::GetHmacSHA256("\xED\x82\xA4", "\xEC\xB9\xB4\xEB\x93\x9C \xEA\xB2\x8C\xEC\x9E\x84"),
              "W8a7yqt+XhDWhBTMHF1oGJXlB2LyR42/NBshs2+H8vI=");
    EXPECT_EQ(UIUtils::GetURLEncoding("a b&c/\xC3\xA9"), "YStiJTI2YyUyRiVDMyVBOQ==");
    EXPECT_EQ(UIUtils::GetURLEncoding(""), "");
}

// Null has two causes that a caller cannot tell apart: the template exists but lacks the
// component, or no template is registered under the path.
TEST_F(UIUtilsTest, CreateAfterGetComponentAnswersTheTemplatesComponent) {
    engine::Resources::RegisterTemplate(
        "ui/dialog", [](engine::GameObject& object) { object.AddComponent<UIWindowDialogCommon>(); });
    engine::Resources::RegisterTemplate("ui/empty", [](engine::GameObject&) {});
    EXPECT_NE(UIUtils::CreateAfterGetComponent<UIWindowDialogCommon>("ui/dialog"), nullptr);
    EXPECT_EQ(UIUtils::CreateAfterGetComponent<UIWindowDialogCommon>("ui/empty"), nullptr);
    EXPECT_EQ(UIUtils::CreateAfterGetComponent<UIWindowDialogCommon>("ui/missing"), nullptr);
}

}  // namespace
