/*
 * Drives a battle on screen and checks what its side panels, banners and avatars show. The tests
 * change the state underneath, through hit points, shields, turn calls or the clock, and then read
 * back the texts, fills and animator flags. Several expectations are taken from the live card
 * zones and the system configuration, so they follow table changes, while the hit point figures
 * assume sides that start at 30. Text tables and the application clock are shared by the whole
 * process, so whatever replaces them must put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "battle/StatManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/UICardDeckZone.h"
#include "battle_view/UIPlayer.h"
#include "engine/core/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "tables/GameTableManager.h"
#include "tests/battle_view/BattleViewFixture.h"
#include "tests/support/ManualClock.h"

namespace {

class BattleHudTest : public battle_view_test::BattleViewFixture {
protected:
    BattleSideView& Side(bool local) const { return *screen->SideView(local); }
    // Dereferences the avatar's animator unchecked, so the side needs a loaded avatar before this
    // is called.
    engine::Animator& AvatarAnimator(bool local) const { return *Side(local).GetAvatar().m_sPlayerAction; }
};

// The hit points read "{hp}/{max}" and fill the bar by their share; a shield lifts them above the maximum,
// shows its ring and reads by the shield's text.
TEST_F(BattleHudTest, HitPointsAndShield) {
    EnterLocalTurnOnScreen();
    StatManager& stats = Local().playerInfo->statManager;
    EXPECT_EQ(Side(true).GetHpText(), "30/30");
    EXPECT_FLOAT_EQ(Side(true).GetHpFill(), 1.0f);

    // The amount is a signed change: 30 - 3 leaves 27, and 27/30 gives the 0.9 fill.
    stats.AddHP(nullptr, -3, SystemEffectType::none);
    EXPECT_EQ(Side(true).GetHpText(), "27/30");
    EXPECT_FLOAT_EQ(Side(true).GetHpFill(), 0.9f);
    EXPECT_FALSE(Side(true).IsShieldShown());

    // The shield joins the shown number but not the maximum: 27 + 5 reads 32/30. That share is
    // about 1.07, so the bar has to stop at 1.
    stats.AddPlayerShiledHP(5);
    EXPECT_EQ(Side(true).GetHpText(), "32/30");
    EXPECT_FLOAT_EQ(Side(true).GetHpFill(), 1.0f);
    EXPECT_TRUE(Side(true).IsShieldShown());
    EXPECT_EQ(Side(false).GetHpText(), "30/30") << "the other side is untouched";
}

// The hand count reads against the hand's maximum, the deck box's pile shrinks with the deck, and the
// banners read the current language's text table.
class BattleHudLanguageTest : public BattleHudTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The table manager outlives the test, so without this reload a "kr" run would leave Korean
    // texts to later tests.
    void TearDown() override {
        GameTableManager::Instance().ReloadTextTables("en");
        BattleHudTest::TearDown();
    }
};

TEST_P(BattleHudLanguageTest, CountsAndBannersComeFromTheTextTable) {
    GameTableManager::Instance().ReloadTextTables(GetParam());
    // Every code other than "kr" is expected to read English, so a further language in the
    // instantiation below needs its own expected strings here.
    const bool korean = std::string(GetParam()) == "kr";
    EnterLocalTurnOnScreen();
    const std::int32_t hand =
        static_cast<std::int32_t>(Local().GetZone(CardZoneType::Hand)->GetCards().size());
    const std::int32_t deck =
        static_cast<std::int32_t>(Local().GetZone(CardZoneType::Deck)->GetCards().size());
    EXPECT_EQ(Side(true).GetHandCountText(),
              std::to_string(hand) + "/" + std::to_string(BattleTables::GetSystemConf().maxCardOnHand));
    EXPECT_EQ(Side(true).GetDeckCountText(), std::to_string(deck));
    const UICardDeckZone& box = Side(true).GetDeckZone();
    // With 3 cards in the deck, entries 0 to 2 are active and the rest hidden; a deck larger than
    // the list shows all of it.
    for (std::size_t k = 0; k < box.mDeckCardList.size(); ++k) {
        EXPECT_EQ(box.mDeckCardList[k]->IsActiveSelf(), static_cast<std::int32_t>(k) < deck) << k;
    }

    screen->GetHud().SetActiveMyTurnUIObject(true, 3);
    EXPECT_EQ(screen->GetHud().GetMyTurnText(), korean ? "3 라운드" : "Round 3");
    screen->GetHud().SetPlayerTurnUI({true, true, true, false, false});
    EXPECT_EQ(screen->GetHud().GetBannerText(), korean ? "내 턴" : "Your turn");
    EXPECT_EQ(screen->GetHud().GetEndTurnText(), korean ? "턴 종료" : "End turn");
}

INSTANTIATE_TEST_SUITE_P(Languages, BattleHudLanguageTest, ::testing::Values("en", "kr"));

// A hurt side's avatar flinches while the other attacks; at low health it idles hurt.
TEST_F(BattleHudTest, AvatarsReactToDamage) {
    EnterLocalTurnOnScreen();
    // Stops here if an avatar is absent, since the lines below dereference it.
    ASSERT_TRUE(Side(true).GetAvatar().HasAvatar());
    ASSERT_TRUE(Side(false).GetAvatar().HasAvatar());
    EXPECT_TRUE(Side(true).GetAvatar().GetAvatar()->IsActiveSelf());

    Computer().playerInfo->statManager.AddHP(nullptr, -2, SystemEffectType::none);
    EXPECT_TRUE(AvatarAnimator(false).IsTriggerSet("_dmg"));
    EXPECT_TRUE(AvatarAnimator(true).IsTriggerSet("_atk"));
    EXPECT_FALSE(AvatarAnimator(true).IsTriggerSet("_dmg"));

    // The first hit left 30 - 2 = 28, which still counts as healthy. The next loss lands exactly
    // on baseHPLow, so the hurt idle must include the limit itself. The 28 has to follow any
    // change to the first hit.
    EXPECT_FALSE(AvatarAnimator(false).GetBool("_idle_hpbase"));
    Computer().playerInfo->statManager.AddHP(nullptr, -(28 - BattleTables::GetSystemConf().baseHPLow),
                                             SystemEffectType::none);
    EXPECT_TRUE(AvatarAnimator(false).GetBool("_idle_hpbase"));
}

// While its side holds the turn and does nothing, the avatar plays its idle animation each time the idle
// time passes on the server clock.
TEST_F(BattleHudTest, AnIdleAvatarGrowsBoredOnTheServerClock) {
    // The clock is installed before the turn begins, so that the turn and the idle wait read the
    // same time. The application takes ownership; the reference is kept to move the clock later.
    auto owned = std::make_unique<engine::testing::ManualClock>(
        std::chrono::system_clock::time_point{std::chrono::seconds{1'800'000'000}});
    engine::testing::ManualClock& clock = *owned;
    engine::Application::SetClock(std::move(owned));
    EnterLocalTurnOnScreen();
    UIPlayer& avatar = Side(true).GetAvatar();
    avatar.SetPlayReserveBoringAnimation(true);
    const auto idle = std::chrono::seconds{BattleTables::GetSystemConf().turnBoringTime};
    // Only Advance moves this clock; StepSeconds runs the frames in which the avatar can notice.
    // For an idle time of 20, the checks fall at 19 and 20. Were the stepped 1.1 seconds counted
    // too, 19 + 1.1 would already set the trigger.
    clock.Advance(idle - std::chrono::seconds{1});
    StepSeconds(1.1);
    EXPECT_FALSE(AvatarAnimator(true).IsTriggerSet("_boring"));
    clock.Advance(std::chrono::seconds{1});
    StepSeconds(1.1);
    EXPECT_TRUE(AvatarAnimator(true).IsTriggerSet("_boring"));

    // Cleared so that the last check can only see a newly set trigger.
    AvatarAnimator(true).ResetTrigger("_boring");
    avatar.SetPlayReserveBoringAnimation(false);
    clock.Advance(idle * 2);
    StepSeconds(1.1);
    EXPECT_FALSE(AvatarAnimator(true).IsTriggerSet("_boring")) << "disarmed";
    engine::Application::SetClock(nullptr);
}

}  // namespace
