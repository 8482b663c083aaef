// The mail box against the web stand-in: a signed-in player takes the gold mail and the card mail.
#include <algorithm>
#include <chrono>
#include <cstdint>

#include <gtest/gtest.h>

#include "app/ClientScenes.h"
#include "engine/core/Resources.h"
#include "engine/media/WebView.h"
#include "net/WebManager.h"
#include "screens/progression/UIScrollItemMail.h"
#include "screens/progression/UIScrollItemNotice.h"
#include "screens/progression/UIWindowNoticePopup.h"
#include "screens/progression/UIWindowPopupMail.h"
#include "screens/progression/UIWindowRewardPopup.h"
#include "shell/UserManager.h"
#include "tests/screens/LobbyWalkFixture.h"
#include "tests/screens/ShownListRow.h"
#include "ui/UIResource.h"
#include "ui/UIWebviewWindow.h"

namespace {

constexpr std::int64_t kGoldMail = 9001;
constexpr std::int64_t kCardMail = 9004;
constexpr std::int64_t kMailCard = 30000001;

class MailWalkTest : public engine::testing::LobbyWalkFixture {
protected:
    // The client's own scenes: a UI camera routing the pointer.
    void SetUp() override {
        LobbyWalkFixture::SetUp();
        client::RegisterClientScenes();
    }

    // Fetches the mail list and waits for the answer before opening the window, so that the window
    // opens on a filled box. The three frames give the list time to set up its rows.
    UIWindowPopupMail* OpenMailBox() {
        bool fetched = false;
        WebManager::Instance()->RequestMailList(
            [&fetched](const RSCallBackData& reply) { fetched = reply.success; });
        EXPECT_TRUE(StepUntil([&] { return fetched; }, kWalkDeadline));
        auto* window = UIManager::Instance().OpenModalWindow<UIWindowPopupMail>();
        StepFrames(3);
        return window;
    }

    // The shown row of the mail, if any.
    static engine::GameObject* RowOf(UIWindowPopupMail& window, std::int64_t mailID) {
        auto* row = engine::testing::FindShownListRow<UIScrollItemMail>(
            *window.mMailListView, static_cast<int>(Mails().size()) + 1,
            [mailID](const UIScrollItemMail& mail) { return mail.GetMailID() == mailID; });
        // Null when the search finds no row for the mail, which the gold test uses to show that a
        // received mail has left the list.
        return row ? &row->GetGameObject() : nullptr;
    }

    // Presses the receive button of the mail's row and waits until the mail has left the box.
    void Receive(UIWindowPopupMail& window, std::int64_t mailID) {
        engine::GameObject* row = RowOf(window, mailID);
        ASSERT_NE(row, nullptr) << "no row for mail " << mailID;
        // The client drops a request of the same kind built within half a second of the last one, as a
        // double tap; a player's presses are further apart.
        const auto lastPress = mLastPress;
        // The first press normally passes at once, because mLastPress starts at the clock's epoch.
        // A later press waits for whatever is left of the interval.
        StepUntil([&] { return std::chrono::steady_clock::now() - lastPress > kRepeatedRequestWindow; },
                  kWalkDeadline);
        // Stamped just before the click, so that the interval runs from press to press and not
        // from the end of the previous wait.
        mLastPress = std::chrono::steady_clock::now();
        ClickOn(*row, "Receive");
        // The mail leaves the player's data once the answer has been applied, so gold, cards and
        // popups can be checked after this wait.
        ASSERT_TRUE(StepUntil([&] { return !HasMail(mailID); }, kWalkDeadline));
        StepFrames(3);
    }

    // A tenth of a second more than the half second in which the client drops a repeated request.
    static constexpr auto kRepeatedRequestWindow = std::chrono::milliseconds(600);
    std::chrono::steady_clock::time_point mLastPress{};

    // This is the live list and not a copy, so a test that needs an earlier size must store the
    // number first.
    static const std::vector<Mail>& Mails() { return UserManager::Instance().mUserData.mMail.mMailList; }
    static bool HasMail(std::int64_t id) {
        return std::any_of(Mails().begin(), Mails().end(), [id](const Mail& mail) { return mail.id == id; });
    }
};

TEST_F(MailWalkTest, TheGoldMailPaysWithAPopupAndTheCardMailHandsOverItsCard) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(StepUntilLobby(*root)) << ::testing::PrintToString(ScenesEntered());
    UIWindowPopupMail* window = OpenMailBox();
    ASSERT_NE(window, nullptr);
    const std::size_t mails = Mails().size();

    const std::int64_t goldBefore = UserManager::Instance().GetGold();
    Receive(*window, kGoldMail);
    EXPECT_EQ(UserManager::Instance().GetGold(), goldBefore + 500);
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowRewardPopup>(true);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mItemCount->GetText(), "500");
    // The popup is closed before the card mail is taken, or the later check that no reward popup
    // is open would find this one.
    ClickOn(popup->GetGameObject(), "Close");
    StepFrames(3);
    EXPECT_EQ(Mails().size(), mails - 1);
    EXPECT_EQ(RowOf(*window, kGoldMail), nullptr) << "refilled from the box";

    Receive(*window, kCardMail);
    EXPECT_TRUE(UserManager::Instance().HasCardData(kMailCard));
    // The card popup opens by class name once the card screens register it.
    const auto row = UIResource::GetPrefabData("UIWindowCardInfoPopup");
    // A missing table row counts as not registered, and the short circuit keeps it from being
    // dereferenced. The check below therefore holds with or without the card screens: the popup
    // must be there exactly when its template is.
    const bool cardPopupRegistered = row && engine::Resources::HasTemplate(row->GetPath());
    EXPECT_EQ(UIManager::Instance().FindUIWindow("UIWindowCardInfoPopup", true) != nullptr,
              cardPopupRegistered);
    EXPECT_EQ(UIManager::Instance().FindUIWindow<UIWindowRewardPopup>(true), nullptr)
        << "a card pays no gold";
    // Looks through the collected log after the whole walk, so an error logged at an earlier step
    // fails the test as well.
    for (const engine::LogEntry& entry : Log().Entries())
        EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
}

TEST_F(MailWalkTest, TheNoticeBoardShowsTheLoginBannersInOrderAndAnEventBannerOpensItsPageInTheWebView) {
    GameSceneManager* root = StartClientScenes("tester01", "tester01-pass");
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(StepUntilLobby(*root)) << ::testing::PrintToString(ScenesEntered());
    auto* board = UIManager::Instance().OpenModalWindow<UIWindowNoticePopup>();
    ASSERT_NE(board, nullptr);
    StepFrames(3);
    std::vector<std::string> names;
    // The names are gathered in board order, so the comparison checks the sorting and the
    // selection of banners together.
    for (const BannerData& banner : board->GetBannerData())
        names.push_back(banner.name);
    EXPECT_EQ(names, (std::vector<std::string>{"welcome", "event_page", "store_page", "closing",
                                               "closing_too", "script_link", "bn_coupon"}));

    // Each banner's picture arrives from the resource address, the content stand-in's.
    for (int index = 0; index < 3; ++index) {
        engine::GameObject* row = board->mBoardListView->GetItemObject(index);
        ASSERT_NE(row, nullptr);
        const auto* banner = row->GetComponent<UIScrollItemNotice>();
        // The row exists before its picture does. The texture's object becomes active when the
        // picture is there, so the test waits for that.
        EXPECT_TRUE(
            StepUntil([banner] { return banner->mTexture->GetGameObject().IsActiveSelf(); }, kWalkDeadline))
            << "no picture for banner " << index;
    }

    // The event banner's page opens in the web view, over the board.
    engine::GameObject* eventRow = board->mBoardListView->GetItemObject(1);
    ASSERT_NE(eventRow, nullptr);
    ClickOn(*eventRow, "Banner");
    auto* view = WaitForWindow<UIWebviewWindow>();
    ASSERT_NE(view, nullptr) << "no web view for the event banner";
    // This backend keeps the address it was given, which lets the test read the page without a
    // browser. The cast gives null if the view runs on another backend.
    const auto* page =
        dynamic_cast<const engine::media::NullWebViewBackend*>(&view->GetWebView()->GetBackend());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->url, "https://www.cardclient.example/event");
    EXPECT_NE(UIManager::Instance().FindUIWindow<UIWindowNoticePopup>(true), nullptr) << "the board stays";
}

}  // namespace
