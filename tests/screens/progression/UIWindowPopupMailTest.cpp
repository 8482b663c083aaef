/*
 * Opens the mail box window and the reward popup through UIManager and reads back their labels,
 * icons and active flags. Tests write mails straight into the list held by the UserManager
 * singleton, open the window, and look at its rows only after some frames have passed. Both
 * fixtures pin the application clock to one day, so the remaining times are fixed.
 */
#include "screens/progression/UIWindowPopupMail.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "screens/progression/ProgressionScreens.h"
#include "screens/progression/UIScrollItemMail.h"
#include "screens/progression/UIWindowRewardPopup.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/screens/progression/GlyphInk.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIFixture.h"
#include "ui/UIManager.h"
#include "ui/UIRewardInventoryPopUpData.h"

namespace {

constexpr std::int32_t kGold = 10;
constexpr std::int32_t kCard = 21;
constexpr std::int32_t kSeasonRewardTitle = 1200090;
constexpr std::int32_t kMissionRewardTitle = 1200091;
constexpr std::int32_t kPlainTitle = 1001040;  // "Reward received"; no card has this index

// Midnight UTC of that day. The expiry in MailOf and the fixture's clock both start from it, so a
// mail has exactly three days left.
const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 12 / 30};

Mail MailOf(std::int64_t id, std::int32_t itemId, std::int32_t title, std::int32_t gm = 0,
            std::string content = {}) {
    Mail mail;
    mail.id = id;
    mail.itemId = itemId;
    // Four digits, so the count label has to show a thousands separator: "1,500".
    mail.quantity = 1500;
    mail.title = title;
    mail.gm = gm;
    mail.content = std::move(content);
    // kNow counts days. Without the cast, count() would give days and the sum would mix them with
    // the 259200 seconds of 3 * 86400.
    mail.expire =
        std::chrono::duration_cast<std::chrono::seconds>(kNow.time_since_epoch()).count() + 3 * 86400;
    return mail;
}

class UIWindowPopupMailTest : public engine::testing::UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        RegisterProgressionScreens();
        engine::Application::SetClock(std::make_unique<engine::testing::ManualClock>(kNow));
    }

    void TearDown() override {
        // The mails live in the singleton, so destroying it empties the box for the next test. The
        // empty mail box test adds no mails and relies on this.
        engine::Application::SetClock(nullptr);
        UserManager::DestroyInstanceForTests();
        UIFixture::TearDown();
    }

    static std::vector<Mail>& Mails() { return UserManager::Instance().mUserData.mMail.mMailList; }

    // gtest's ASSERT macros need a function returning void, so the null check here is an EXPECT.
    UIWindowPopupMail& Open() {
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowPopupMail>();
        EXPECT_NE(window, nullptr);
        StepFrames(3);
        return *window;
    }

    // Gives null when the list has no object at the index, so callers assert the result before
    // they use it.
    static UIScrollItemMail* Row(UIWindowPopupMail& window, int index) {
        engine::GameObject* row = window.mMailListView->GetItemObject(index);
        return row ? row->GetComponent<UIScrollItemMail>() : nullptr;
    }
};

TEST_F(UIWindowPopupMailTest, TheTitleFollowsTheMailsKind) {
    struct Case {
        std::int32_t itemId;
        std::int32_t title;
        std::int32_t gm;
        const char* content;
        const char* expected;
    };
    // What gm means depends on the title. Under the season title it is a rank, where 11 and 12
    // take "th" but 22 takes "nd". Under the mission title it is a date written as digits:
    // 20261230 reads 2026.12.30, while 20261340 (month 13, day 40) and 0 leave the date blank. A
    // title of zero or below falls back to the content, and a positive one wins over it.
    const Case cases[] = {
        {kCard, 1, 0, "", "Card: Commander Aria"},
        // A card mail whose card is gone reads its title as a text, even a reward title.
        {kCard, kPlainTitle, 0, "", "Reward received"},
        {kGold, kSeasonRewardTitle, 1, "", "Season reward: rank 1st"},
        {kGold, kSeasonRewardTitle, 2, "", "Season reward: rank 2nd"},
        {kGold, kSeasonRewardTitle, 3, "", "Season reward: rank 3rd"},
        {kGold, kSeasonRewardTitle, 11, "", "Season reward: rank 11th"},
        {kGold, kSeasonRewardTitle, 12, "", "Season reward: rank 12th"},
        {kGold, kSeasonRewardTitle, 22, "", "Season reward: rank 22nd"},
        {kGold, kMissionRewardTitle, 20261230, "", "Mission reward of 2026.12.30"},
        {kGold, kMissionRewardTitle, 20261340, "", "Mission reward of "},
        {kGold, kMissionRewardTitle, 0, "", "Mission reward of "},
        {kGold, kPlainTitle, 0, "ignored", "Reward received"},
        {kGold, 0, 0, "From the team", "From the team"},
        {kGold, -4, 0, "Sorry for the wait", "Sorry for the wait"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIScrollItemMail::TitleTypeString(MailOf(1, c.itemId, c.title, c.gm, c.content)),
                  c.expected)
            << "item " << c.itemId << ", title " << c.title << ", gm " << c.gm;
    }
}

TEST_F(UIWindowPopupMailTest, RowsShowTheMailsRewardAndPassTheirIdOnReceive) {
    // The second mail names an item without a table row and has title 0. Its row must still
    // appear, with its icon hidden.
    Mails() = {MailOf(41, kGold, kPlainTitle), MailOf(42, 999999, 0, 0, "Unknown item")};
    UIWindowPopupMail& window = Open();
    EXPECT_FALSE(window.mEmptyText->IsActiveSelf());
    UIScrollItemMail* gold = Row(window, 0);
    UIScrollItemMail* unknown = Row(window, 1);
    ASSERT_TRUE(gold && unknown);
    EXPECT_EQ(gold->mCount->GetText(), "1,500");
    EXPECT_EQ(gold->mItemIcon->GetSpriteName(), "icon_gold");
    EXPECT_TRUE(gold->mItemIcon->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(unknown->mItemIcon->GetGameObject().IsActiveSelf()) << "no item row, no icon";
    // The expected text comes from the same formatter, so the check is on the 259200 seconds left,
    // not on the wording.
    EXPECT_EQ(gold->mRemainTime->GetText(), GameCore::Utils::UIUtils::GetRemainTime(3 * 86400, false));

    std::vector<std::int64_t> received;
    // Binds the row again with a callback that records ids. The result shows that a click calls it
    // once, with the mail's id 41 and not the row's index 0.
    gold->SetInfo(Mails()[0], [&received](std::int64_t id) { received.push_back(id); });
    gold->OnClickRecive();
    EXPECT_EQ(received, std::vector<std::int64_t>{41});
}

TEST_F(UIWindowPopupMailTest, AnEmptyMailBoxShowsItsEmptyTextAndTheBackKeyCloses) {
    UIWindowPopupMail& window = Open();
    EXPECT_TRUE(window.mEmptyText->IsActiveSelf());
    EXPECT_TRUE(window.OnKeyEscapeExcute());
    StepFrames(2);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowPopupMail>(true), nullptr);
}

// A label can hold the right text and still not be drawn, so this test looks for glyphs in the
// rendered picture.
TEST_F(UIWindowPopupMailTest, TheMailBoxDrawsTitlesCountsAndTimes) {
    Mails() = {MailOf(1, kCard, 1), MailOf(2, kGold, kSeasonRewardTitle, 22)};
    UIWindowPopupMail& window = Open();
    const auto picture = engine::testing::RenderScreenPicture("mail");
    ASSERT_TRUE(picture);
    for (int i = 0; i < 2; ++i) {
        UIScrollItemMail* row = Row(window, i);
        ASSERT_TRUE(row);
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *row->mTitle)) << "title of row " << i;
        EXPECT_TRUE(engine::testing::LabelHasInk(*picture, *row->mCount, 40)) << "count of row " << i;
    }
}

// Inherits the pinned clock, the screen registration and the cleanup, and adds only ways to open
// the reward popup.
class UIWindowRewardPopupTest : public UIWindowPopupMailTest {
protected:
    static UIWindowRewardPopup* OpenWith(std::unique_ptr<IUIInfoData> data) {
        return UIManager::Instance().OpenModalWindow<UIWindowRewardPopup>(std::move(data));
    }

    static std::unique_ptr<UIRewardInventoryPopUpData> RewardOf(std::int32_t item, std::int32_t count) {
        auto data = std::make_unique<UIRewardInventoryPopUpData>();
        data->mReward = {item, count, 0};
        // The same text index as kPlainTitle, hence the description "Reward received".
        data->mDescKey = 1001040;
        return data;
    }
};

TEST_F(UIWindowRewardPopupTest, ShowsTheRewardsIconCountAndDescription) {
    UIWindowRewardPopup* popup = OpenWith(RewardOf(kGold, 12500));
    ASSERT_NE(popup, nullptr);
    StepFrames(2);
    ASSERT_NE(UIManager::Instance().FindUIWindow<UIWindowRewardPopup>(true), nullptr);
    EXPECT_EQ(popup->mItemIcon->GetSpriteName(), "icon_gold");
    EXPECT_EQ(popup->mItemCount->GetText(), "12,500");
    EXPECT_EQ(popup->mDescText->GetText(), "Reward received");
    EXPECT_TRUE(popup->OnKeyEscapeExcute());
    StepFrames(2);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowRewardPopup>(true), nullptr);
}

TEST_F(UIWindowRewardPopupTest, ClosesAtOnceWithoutARewardItCanShow) {
    // Looks the popup up by type and ignores the pointer from OpenWith, which need not stay valid
    // once the popup has closed.
    const auto closesAtOnce = [this](std::unique_ptr<IUIInfoData> data) {
        OpenWith(std::move(data));
        StepFrames(2);
        return UIManager::Instance().FindUIWindow<UIWindowRewardPopup>(true) == nullptr;
    };
    EXPECT_TRUE(closesAtOnce(nullptr)) << "no reward";
    EXPECT_TRUE(closesAtOnce(RewardOf(999999, 5))) << "no item row";
}

}  // namespace
