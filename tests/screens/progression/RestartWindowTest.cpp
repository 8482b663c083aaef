// The progression screens in a real window against the web stand-in, across a restart: tester01 takes the
// gold mail and the card mail, claims the achievement it has reached and buys a pack, all by SDL mouse at the
// widgets' places, then quits by the quit question. A second client, another process of this program with a
// data folder of its own, signs in to the same stand-in and must find it all kept: nothing of the first
// client, in memory or on disk, can reach it but through the server.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "screens/lobby/UIWindowLobby.h"
#include "screens/lobby/UIWindowLogin.h"
#include "screens/progression/UIScrollItemAchievement.h"
#include "screens/progression/UIScrollItemMail.h"
#include "screens/progression/UIWindowAchievement.h"
#include "screens/progression/UIWindowPopupMail.h"
#include "screens/progression/UIWindowRewardPopup.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tests/screens/ShownListRow.h"
#include "tests/support/ClientWindowFixture.h"
#include "tests/support/TestOutputFolder.h"
#include "ui/UIManager.h"
#include "ui/UIWindowDialogCommon.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn, which is how the
// variables set by RestartedClient reach the second process.
extern char** environ;

namespace {

using engine::GameObject;
using GameCore::Utils::UIUtils;

constexpr std::int64_t kGoldMail = 9001;
constexpr std::int64_t kGoldMailAmount = 500;
constexpr std::int64_t kCardMail = 9004;
constexpr std::int64_t kMailCard = 30000001;
// Tester01's gold chain: reached at its first step, paying 200; its next step asks 30 wins of the 12 it has.
constexpr std::int32_t kReachedStep = 41;
constexpr std::int32_t kNextStep = 42;
constexpr std::int64_t kClaimAmount = 200;
// The shop id by which the pack's cell is found, whatever its place in the shop.
constexpr std::int32_t kMetalPack = 101;
// Subtracted by the test itself when it works out the gold the second client must find.
constexpr std::int64_t kMetalPackPrice = 100;

// What the first client hands the second: where its stand-in answers and what the second must find there.
constexpr const char* kKeptServerInfoVariable = "RESTART_TEST_SERVER_INFO_URL";
// The gold travels as a decimal number and the cards as decimal numbers joined by commas; the
// restarted test parses both with stoll.
constexpr const char* kExpectedGoldVariable = "RESTART_TEST_GOLD";
constexpr const char* kExpectedCardsVariable = "RESTART_TEST_CARDS";
// Has to match the fixture and test names below exactly, DISABLED_ included. Rename them together:
// a filter that matches no test runs nothing.
constexpr const char* kRestartedTest = "RestartWindowTest.DISABLED_TheRestartedClientFindsWhatTheServerKept";
// Covers a whole second run, from process start through sign-in to the last check.
constexpr auto kRestartDeadline = std::chrono::seconds(120);

class RestartWindowTest : public engine::testing::ClientWindowFixture {
protected:
    void StartStandIns() override {
        if (!IsRestartedClient()) {
            ClientWindowFixture::StartStandIns();
            return;
        }
        mServerInfoUrl = std::getenv(kKeptServerInfoVariable);
    }

    // The variable's presence alone decides, whatever its value, so the first client must not keep
    // it set after the spawn.
    static bool IsRestartedClient() { return std::getenv(kKeptServerInfoVariable) != nullptr; }

    // Looks the window up anew on each try and asks ready only about a window it has found. Null
    // means that the last look found none.
    template <class Window>
    Window* WaitForWindow(const std::function<bool(Window&)>& ready = [](Window&) { return true; }) {
        Window* found = nullptr;
        RunUntil([&] {
            found = UIManager::Instance().FindUIWindow<Window>(true);
            return found && ready(*found);
        });
        // Lets the window run a few more frames before a caller reads it or aims a click at its
        // widgets.
        RunPacedFrames(10);
        return found;
    }

    // Uses EXPECT and returns null by hand, because gtest's ASSERT macros return without a value
    // and cannot stand in a function that returns one. Callers assert on the result.
    UIWindowLobby* SignInToTheLobby() {
        UIWindowLogin* login = WaitForLoginForm();
        EXPECT_NE(login, nullptr) << "the sign-in form never showed" << LogTail();
        if (!login)
            return nullptr;
        FillSignInForm(*login);
        EXPECT_TRUE(SignInAndEnter(*login)) << "the sign-in did not succeed" << LogTail();
        UIWindowLobby* lobby = WaitForLobby();
        EXPECT_NE(lobby, nullptr) << "the lobby never showed" << LogTail();
        return lobby;
    }

    static std::int64_t Gold() { return UserManager::Instance().GetGold(); }

    // The counter has counted to the player's gold, which is that amount.
    bool GoldShows(UIWindowLobby& lobby, std::int64_t amount) {
        auto& counter = *Part(lobby, "Coin/Gold").GetComponent<engine::ui::Label>();
        // Both conditions are needed: the player's gold can already be right while the counter is
        // still counting towards it.
        return RunUntil(
            [&] { return Gold() == amount && counter.GetText() == UIUtils::GetCountComma(amount); });
    }

    // Refers to the player's own list, not a copy, so each call sees the mails as they are now.
    static const std::vector<Mail>& Mails() { return UserManager::Instance().mUserData.mMail.mMailList; }

    // Null when no shown row has the mail; the restarted client uses this to check that a taken
    // mail is not listed.
    static GameObject* MailRow(UIWindowPopupMail& box, std::int64_t mailID) {
        auto* row = engine::testing::FindShownListRow<UIScrollItemMail>(
            *box.mMailListView, static_cast<int>(Mails().size()) + 1,
            [mailID](const UIScrollItemMail& mail) { return mail.GetMailID() == mailID; });
        return row ? &row->GetGameObject() : nullptr;
    }

    // A claimed chain answers to its next step's index, so callers must look the row up again
    // after a claim.
    static UIScrollItemAchievement* AchievementRow(UIWindowAchievement& window, std::int32_t questIndex) {
        return engine::testing::FindShownListRow<UIScrollItemAchievement>(
            *window.mAchievementListView, static_cast<int>(window.GetQuestIndexes().size()),
            [questIndex](const UIScrollItemAchievement& row) { return row.GetQuestIndex() == questIndex; });
    }

    UIWindowPopupMail* OpenMailBox(UIWindowLobby& lobby) {
        Click(Part(lobby, "MenuTop/Mail"));
        return WaitForWindow<UIWindowPopupMail>();
    }

    // The lobby keeps its achievement button out of sight; its action is the way in.
    UIWindowAchievement* OpenAchievements(UIWindowLobby& lobby, std::int32_t step) {
        lobby.OnClickAchievement();
        // The window counts as ready once it shows the wanted step, since the callers go straight
        // to that row.
        return WaitForWindow<UIWindowAchievement>(
            [&](UIWindowAchievement& window) { return AchievementRow(window, step) != nullptr; });
    }

    // Part starts from a window; this starts from any object, so a button can be found within one
    // mail row or one shop cell.
    static GameObject& Child(GameObject& parent, const char* path) {
        engine::Transform* found = parent.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }

    // The extra frames let the press take effect before the next click. Not every use closes a
    // window: SkipAll only moves the pack opening on.
    void CloseBy(UIBaseWindow& window, const char* button) {
        Click(Part(window, button));
        RunPacedFrames(20);
    }

    // Writes the lobby it finds back to the caller. Being found is not enough, since a window
    // still on top of the lobby would be in the way of the next click.
    bool BackInTheLobby(UIWindowLobby*& lobby) {
        return RunUntil([&] {
            lobby = UIManager::Instance().FindUIWindow<UIWindowLobby>(true);
            return lobby && Topmost() == lobby;
        });
    }

    void ExpectNoErrorLine() {
        for (const engine::LogEntry& entry : Log().Entries())
            EXPECT_NE(entry.type, engine::LogType::Error) << entry.message;
    }
};

// This program again, as the restarted client: its own process, display and data folder, the same stand-in.
class RestartedClient {
public:
    // The variables are set in this process only because the child inherits its environment; they
    // are removed again straight after the spawn.
    RestartedClient(const std::string& serverInfoUrl, std::int64_t gold,
                    const std::vector<std::int64_t>& cards, std::filesystem::path logPath)
        : mLogPath(std::move(logPath)) {
        std::string cardList;
        // The first card gets no comma: cards 7 and 8 become "7,8".
        for (const std::int64_t card : cards)
            cardList += (cardList.empty() ? "" : ",") + std::to_string(card);
        setenv(kKeptServerInfoVariable, serverInfoUrl.c_str(), 1);
        setenv(kExpectedGoldVariable, std::to_string(gold).c_str(), 1);
        setenv(kExpectedCardsVariable, cardList.c_str(), 1);
        // On Linux this link names the running executable, so neither the working directory nor
        // the way the program was started matters.
        std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string filter = std::string("--gtest_filter=") + kRestartedTest;
        // The DISABLED_ prefix keeps the test out of ordinary runs, and the filter alone would not
        // lift that.
        std::string disabled = "--gtest_also_run_disabled_tests";
        // argv needs writable char pointers and a null at its end. The strings are named locals so
        // that their buffers still exist when posix_spawn reads them.
        char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The order matters: stdout is opened on the log first, then stderr becomes a duplicate of
        // it. Sharing one open file, they also share its write position and do not overwrite each
        // other.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, mLogPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // posix_spawn returns the error number itself, with 0 for success, and sets mPid only when
        // it succeeds.
        mStarted = posix_spawn(&mPid, program.c_str(), &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        for (const char* variable : {kKeptServerInfoVariable, kExpectedGoldVariable, kExpectedCardsVariable})
            unsetenv(variable);
    }
    // A child that is still running is killed and then reaped, so neither a process nor a zombie
    // is left. Once mStatus is set the child has been reaped and its pid may be in use again, so
    // it must not be signalled.
    ~RestartedClient() {
        if (mStarted && !mStatus) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }
    // A copy would own the same pid, and both destructors would try to end it.
    RestartedClient(const RestartedClient&) = delete;
    RestartedClient& operator=(const RestartedClient&) = delete;

    // Its exit status; none when it could not start or still runs at the deadline.
    std::optional<int> Wait(std::chrono::steady_clock::duration limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // A child that never started leaves the loop at once, with no status. The steady clock
        // keeps the limit unaffected by changes to the system time.
        while (mStarted && !mStatus && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // WNOHANG returns 0 while the child runs, so the loop can watch its deadline. An exit
            // code is kept as it is, and death by a signal gives 128 plus its number, as in a
            // shell: signal 9 gives 137, which cannot be taken for success.
            if (waitpid(mPid, &status, WNOHANG) == mPid)
                mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return mStatus;
    }

    // Added to the failure messages, since the child's own test results go only to its log. Empty
    // if the log cannot be read.
    std::string Output() const {
        std::ifstream file(mLogPath);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path mLogPath;
    // Names a process only while mStarted is true.
    pid_t mPid = -1;
    bool mStarted = false;
    // Set once, when Wait reaps the child. Empty tells the destructor that there may still be a
    // process to end.
    std::optional<int> mStatus;
};

// All gold is counted from startGold: 500 more after the mail, 700 more after the claim, and 600
// more once the pack's price is off, which is what the second client must find.
TEST_F(RestartWindowTest, TheMailsTheClaimAndThePackAreKeptByTheServerAcrossARestart) {
    UIWindowLobby* lobby = SignInToTheLobby();
    ASSERT_NE(lobby, nullptr);
    const std::int64_t startGold = Gold();
    // Lets the counter settle on the starting sum first, so that the later rise is seen to come
    // from the mail.
    ASSERT_TRUE(GoldShows(*lobby, startGold)) << LogTail();
    EXPECT_TRUE(ReadBack("1-lobby"));

    UIWindowPopupMail* box = OpenMailBox(*lobby);
    ASSERT_NE(box, nullptr) << "Mail opened no mail box" << LogTail();
    ASSERT_NE(MailRow(*box, kGoldMail), nullptr) << LogTail();
    // The button is searched for under this mail's row, so that this mail is the one received.
    Click(Child(*MailRow(*box, kGoldMail), "Receive"));
    auto* reward = WaitForWindow<UIWindowRewardPopup>();
    ASSERT_NE(reward, nullptr) << "the gold mail showed no reward" << LogTail();
    EXPECT_EQ(reward->mItemCount->GetText(), UIUtils::GetCountComma(kGoldMailAmount));
    EXPECT_TRUE(GoldShows(*lobby, startGold + kGoldMailAmount)) << "the counter rises" << LogTail();
    const auto rewardPicture = ReadBack("2-gold-mail-reward");
    ASSERT_TRUE(rewardPicture);
    // The text was compared above; this checks the picture, where more than 30 pixels of the label
    // must show its glyphs.
    EXPECT_GT(GlyphPixels(*rewardPicture, *reward->mItemCount), 30) << "the amount reads";
    CloseBy(*reward, "OK");

    // Looked up again instead of keeping a row from before, as the list may have changed when the
    // gold mail was taken.
    ASSERT_NE(MailRow(*box, kCardMail), nullptr) << LogTail();
    Click(Child(*MailRow(*box, kCardMail), "Receive"));
    // Found by its name, which gives the base window; that is all CloseBy needs.
    UIBaseWindow* cardPopup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        return (cardPopup = UIManager::Instance().FindUIWindow("UIWindowCardInfoPopup", true)) != nullptr;
    })) << "the card mail showed no card"
        << LogTail();
    RunPacedFrames(10);
    EXPECT_TRUE(ReadBack("3-card-mail-card"));
    EXPECT_TRUE(UserManager::Instance().HasCardData(kMailCard));
    EXPECT_EQ(Gold(), startGold + kGoldMailAmount) << "a card pays no gold";
    CloseBy(*cardPopup, "Close");
    CloseBy(*box, "Close");
    ASSERT_TRUE(BackInTheLobby(lobby)) << LogTail();

    UIWindowAchievement* achievements = OpenAchievements(*lobby, kReachedStep);
    ASSERT_NE(achievements, nullptr) << LogTail();
    Click(*AchievementRow(*achievements, kReachedStep)->mButtonOn);
    reward = WaitForWindow<UIWindowRewardPopup>();
    ASSERT_NE(reward, nullptr) << "the claim showed no reward" << LogTail();
    EXPECT_EQ(reward->mItemCount->GetText(), UIUtils::GetCountComma(kClaimAmount));
    EXPECT_TRUE(ReadBack("4-achievement-claimed"));
    CloseBy(*reward, "OK");
    // The row for step 42 appears only because the claim moved the chain on; its progress is
    // checked after the restart.
    EXPECT_NE(AchievementRow(*achievements, kNextStep), nullptr) << "the chain moves to its next step";
    CloseBy(*achievements, "Close");
    ASSERT_TRUE(BackInTheLobby(lobby)) << LogTail();
    EXPECT_TRUE(GoldShows(*lobby, startGold + kGoldMailAmount + kClaimAmount)) << LogTail();

    Click(Part(*lobby, "Menu/CardPack"));
    auto* shop = WaitForWindow<UIWindowGacha>();
    ASSERT_NE(shop, nullptr) << "CardPack opened no shop" << LogTail();
    RunPacedFrames(60);
    // Searches by shop id and passes over empty cells, so the order of the shop does not matter.
    const auto metal = std::find_if(shop->cardGachaList.begin(), shop->cardGachaList.end(),
                                    [](const auto& cell) { return cell && cell->GetShopId() == kMetalPack; });
    ASSERT_NE(metal, shop->cardGachaList.end());
    Click(Child((*metal)->GetGameObject(), "Buy"));
    // The common dialog asks both this question and the one about quitting, and Button0 is the
    // answer that goes ahead in each.
    auto* question = WaitForWindow<UIWindowDialogCommon>();
    ASSERT_NE(question, nullptr) << "the buy asked nothing" << LogTail();
    Click(Part(*question, "Buttons/Button0"));
    auto* opening = WaitForWindow<UIWindowGachaResult>();
    ASSERT_NE(opening, nullptr) << "the pack did not open" << LogTail();
    RunPacedFrames(30);
    EXPECT_TRUE(ReadBack("5-pack-opening"));
    std::vector<std::int64_t> cards{kMailCard};
    // The pack's cards are noted while its window is still open, as that is where they are read
    // from.
    for (const CardData& card : opening->GetBuyCardData())
        cards.push_back(card.mCardSN);
    // One card from the mail and five from the pack. A short list would leave cards unchecked
    // after the restart.
    ASSERT_EQ(cards.size(), 6u);
    // Two presses in the same window: the first skips to the result panel, and the second closes
    // from there.
    CloseBy(*opening, "OpenPanel/SkipAll");
    CloseBy(*opening, "ResultPanel/Close");
    CloseBy(*WaitForWindow<UIWindowGacha>(), "Close");
    ASSERT_TRUE(BackInTheLobby(lobby)) << LogTail();
    // The pack's reply carries cards and purchase records, not gold: the price shows at the next sign-in.
    const std::int64_t keptGold = startGold + kGoldMailAmount + kClaimAmount - kMetalPackPrice;
    EXPECT_TRUE(ReadBack("6-lobby-before-quit"));

    PressEscape();
    auto* quit = WaitForWindow<UIWindowDialogCommon>();
    ASSERT_NE(quit, nullptr) << "Escape did not ask whether to quit" << LogTail();
    Click(Part(*quit, "Buttons/Button0"));
    // The second client is started only after this one has quit, so the two never play the account
    // at the same time.
    ASSERT_TRUE(RunUntil([&] { return GetEngine().HasQuit(); })) << "the client did not quit" << LogTail();
    ExpectNoErrorLine();

    RestartedClient restarted(mServerInfoUrl, keptGold, cards,
                              engine::testing::TestOutputFolder() / "restarted-client.log");
    const std::optional<int> status = restarted.Wait(kRestartDeadline);
    // No status means that it did not start or ran past the deadline. This has to stop the test,
    // because the next line reads the value.
    ASSERT_TRUE(status) << "the restarted client did not end in time\n" << restarted.Output();
    EXPECT_EQ(*status, 0) << restarted.Output();
}

// Runs only as the restarted client of the test above, which names its stand-in and what it must find.
TEST_F(RestartWindowTest, DISABLED_TheRestartedClientFindsWhatTheServerKept) {
    // Comes before the variables are read: in a run by hand with disabled tests switched on they
    // are missing, and getenv gives null, which must not reach a std::string.
    if (!IsRestartedClient())
        GTEST_SKIP() << "runs as the restarted client of the restart test";
    const std::int64_t keptGold = std::stoll(std::getenv(kExpectedGoldVariable));
    std::vector<std::int64_t> cards;
    std::istringstream cardList(std::getenv(kExpectedCardsVariable));
    // Splits at the commas, undoing the join in RestartedClient's constructor.
    for (std::string card; std::getline(cardList, card, ',');)
        cards.push_back(std::stoll(card));

    UIWindowLobby* lobby = SignInToTheLobby();
    ASSERT_NE(lobby, nullptr);
    // The first check that the pack's price of 100 was taken, since the first client's gold did
    // not show it.
    EXPECT_TRUE(GoldShows(*lobby, keptGold)) << "gold " << Gold() << " for " << keptGold << LogTail();
    const auto lobbyPicture = ReadBack("1-lobby-after-restart");
    ASSERT_TRUE(lobbyPicture);
    EXPECT_GT(GlyphPixels(*lobbyPicture, *Part(*lobby, "Coin/Gold").GetComponent<engine::ui::Label>()), 30);
    for (const std::int64_t card : cards)
        EXPECT_TRUE(UserManager::Instance().HasCardData(card)) << "card " << card << " is owned";

    UIWindowPopupMail* box = OpenMailBox(*lobby);
    ASSERT_NE(box, nullptr) << LogTail();
    EXPECT_TRUE(ReadBack("2-mail-after-restart"));
    // Each taken mail must be missing from the player's data and from the rows shown.
    for (const std::int64_t mail : {kGoldMail, kCardMail}) {
        EXPECT_TRUE(std::none_of(Mails().begin(), Mails().end(),
                                 [mail](const Mail& kept) { return kept.id == mail; }))
            << "mail " << mail << " is gone";
        EXPECT_EQ(MailRow(*box, mail), nullptr);
    }
    CloseBy(*box, "Close");
    ASSERT_TRUE(BackInTheLobby(lobby)) << LogTail();

    UIWindowAchievement* achievements = OpenAchievements(*lobby, kNextStep);
    ASSERT_NE(achievements, nullptr) << "the chain is not at its next step" << LogTail();
    UIScrollItemAchievement* row = AchievementRow(*achievements, kNextStep);
    // The 12 wins were kept along with the claim, and 12 of 30 leaves nothing to claim, so the off
    // button shows.
    EXPECT_EQ(row->mProgressText->GetText(), "12/30");
    EXPECT_TRUE(row->mButtonOff->IsActiveSelf()) << "nothing more to claim";
    EXPECT_TRUE(ReadBack("3-achievement-after-restart"));
    ExpectNoErrorLine();
}

}  // namespace
