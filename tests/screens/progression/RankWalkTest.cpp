// The ranking window against the web stand-in: a signed-in player pages through both seasons.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "app/ClientScenes.h"
#include "net/WebManager.h"
#include "screens/progression/UIWindowRank.h"
#include "shell/UserManager.h"
#include "tests/screens/LobbyWalkFixture.h"
#include "tests/support/net/ReceivedRequests.h"

namespace {

constexpr const char* kPageRequest = "RQGetSelectPageRankDataPacketBody";

class RankWalkTest : public engine::testing::LobbyWalkFixture {
protected:
    // The client's own scenes: a UI camera routing the pointer.
    void SetUp() override {
        LobbyWalkFixture::SetUp();
        client::RegisterClientScenes();
    }

    // Presses a usable look's button by the pointer, then waits until that season shows the page.
    void Press(const UIOnOff& button, bool currentSeason, int page) {
        ASSERT_TRUE(button.off) << "no look";
        // The client drops a request of the same kind built within half a second of the last one, as a
        // double tap; a player's presses are further apart.
        const auto lastPress = mLastPress;
        StepUntil([&] { return std::chrono::steady_clock::now() - lastPress > kRepeatedRequestWindow; },
                  kWalkDeadline);
        mLastPress = std::chrono::steady_clock::now();
        // A page button of another page shows its off look; an end button that is usable its on look.
        const engine::Ref<engine::GameObject>& look =
            button.on && button.on->IsActiveSelf() ? button.on : button.off;
        ClickOn(*look);
        const RankTabData& data = UserManager::Instance().mRankTabData;
        ASSERT_TRUE(StepUntil(
            [&] { return (currentSeason ? data.mCurrentSeasonRankPage : data.mPrevSeasonRankPage) == page; },
            kWalkDeadline));
        StepFrames(3);
    }

    static constexpr auto kRepeatedRequestWindow = std::chrono::milliseconds(600);
    std::chrono::steady_clock::time_point mLastPress{};

    std::size_t PageRequests() const {
        const auto received = engine::testing::ReceivedRequests::Read(*mServer);
        return received ? received->Count(kPageRequest) : 0;
    }

    static std::string FirstRowName(const UIWindowRank& window) {
        const engine::GameObject* row = window.mRankListView->GetItemObject(0);
        return row ? row->GetComponent<UIScrollItemRank>()->mUserNameText->GetText() : std::string{};
    }
};

TEST_F(RankWalkTest, PagesToTheLastPageOfEachSeasonAndSendsNothingForTheShownPage) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(StepUntilLobby(*root)) << ::testing::PrintToString(ScenesEntered());

    bool fetched = false;
    WebManager::Instance()->RequestGetRankTab(
        [&fetched](const RSCallBackData& reply) { fetched = reply.success; });
    ASSERT_TRUE(StepUntil([&] { return fetched; }, kWalkDeadline));
    UIWindowRank* window = UIManager::Instance().OpenModalWindow<UIWindowRank>();
    ASSERT_NE(window, nullptr);
    StepFrames(3);
    EXPECT_EQ(window->rankText[4]->GetText(), "57") << "the account's own place this season";
    EXPECT_EQ(FirstRowName(*window), "Player 1");

    // The shown page's own button and an end button at its end ask for nothing.
    const std::size_t before = PageRequests();
    ClickOn(*window->lRankPageBtnList[0].on);
    ClickOn(*window->prevRankPageBtn.off);
    StepFrames(3);
    EXPECT_EQ(PageRequests(), before);

    Press(window->lRankPageBtnList[2], true, 3);
    EXPECT_EQ(FirstRowName(*window), "Player 201");
    EXPECT_EQ(UserManager::Instance().mRankTabData.mlRankData.size(), 50u);
    EXPECT_FALSE(window->nextRankPageBtn.on->IsActiveSelf()) << "the last page has no next";
    Press(window->prevRankPageBtn, true, 2);
    EXPECT_EQ(FirstRowName(*window), "Player 101");

    ClickOn(*window->lTabBtnList[static_cast<std::size_t>(RankTabType::PrevSeason)].off);
    StepFrames(3);
    ASSERT_EQ(window->GetSelectTab(), RankTabType::PrevSeason);
    EXPECT_EQ(FirstRowName(*window), "Player 1");
    Press(window->nextRankPageBtn, false, 2);
    EXPECT_EQ(FirstRowName(*window), "Player 101");
    EXPECT_FALSE(window->lastRankPageBtn.on->IsActiveSelf()) << "the previous season's last page is shown";
    EXPECT_EQ(PageRequests(), before + 3);
}

}  // namespace
