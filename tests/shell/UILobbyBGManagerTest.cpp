/*
 * Checks when the lobby background is created, shown, hidden and moved as the scenes change. The
 * manager builds it from a template found by name, so a test decides by the moment of registration
 * whether there is one. The template used here carries a component that records its moves and
 * draws. The log of opened windows is emptied before a call whose window is checked, because
 * earlier scenes have already written to it.
 */
#include "shell/UILobbyBGManager.h"

#include <functional>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Resources.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "tests/shell/ShellSceneFixture.h"
#include "tests/support/SampleTables.h"
#include "ui/ILobbyBackground.h"

namespace {

// A background that settles every move at once and records what it was asked.
class RecordingLobbyBG final : public engine::Behaviour, public ILobbyBackground {
public:
    // Calls back before returning, so a test can check the continuation without stepping frames.
    void SetAnimation(Lobby_BG_MoveType eType, std::function<void()> onFinishCall) override {
        moves.push_back(eType);
        if (onFinishCall)
            onFinishCall();
    }
    void DrawPlayer(int64_t nPlayerCardIndex) override {
        drawn.push_back(nPlayerCardIndex);
        mDrawPlayer = nPlayerCardIndex;
    }
    int64_t GetDrawPlayer() const override { return mDrawPlayer; }

    std::vector<Lobby_BG_MoveType> moves;
    std::vector<int64_t> drawn;

private:
    int64_t mDrawPlayer = 0;
};

class UILobbyBGManagerTest : public shell_test::ShellSceneFixture {
protected:
    static void RegisterBackgroundTemplate() {
        engine::Resources::RegisterTemplate(
            std::string(UILobbyBGManager::kLobbyBGTemplate),
            [](engine::GameObject& root) { root.AddComponent<RecordingLobbyBG>(); });
    }
    // Null both when there is no background and when it is of another type, so callers check it
    // before use.
    static RecordingLobbyBG* Background() {
        return dynamic_cast<RecordingLobbyBG*>(UILobbyBGManager::Instance()->GetLobbyBG());
    }
    // False when the scene has not settled within kFrameLimit frames, which the callers turn into
    // a failed ASSERT.
    bool ChangeAndSettle(GameSceneManager& root, GameSceneType type) {
        root.ChangeScene(type, StageData{1, "lobby_bgm", "none"});
        return StepUntilSettledIn(root, type);
    }
};

TEST_F(UILobbyBGManagerTest, AMissingTemplateIsTriedAgainOnEachSceneChange) {
    GameSceneManager& root = StartInLogin();
    ASSERT_TRUE(ChangeAndSettle(root, GameSceneType::LobbyScene));
    EXPECT_EQ(UILobbyBGManager::Instance()->GetLobbyBGObject(), nullptr) << "the lobby goes on without it";
    bool finished = false;
    root.ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true, [&finished] { finished = true; });
    EXPECT_TRUE(finished) << "with no background to move, the continuation runs at once";
    shell_test::WindowOpenLog::Get() = {};
    root.ChangeLobbyBG(Lobby_BG_MoveType::DEFAULT, true);
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"UIWindowLobby"}) << "and going to the lobby opens it";

    // Registered only now, after a lobby visit without it: a failed creation must not be
    // remembered as final.
    RegisterBackgroundTemplate();
    ASSERT_TRUE(ChangeAndSettle(root, GameSceneType::StageScene));
    ASSERT_NE(Background(), nullptr) << "created on the next change";
    EXPECT_FALSE(UILobbyBGManager::Instance()->GetLobbyBGObject()->IsActiveSelf())
        << "hidden outside the lobby";
}

TEST_F(UILobbyBGManagerTest, TheLobbyShowsThePlayersTierModelAndOtherScenesHideIt) {
    RegisterBackgroundTemplate();
    GameTableManager::Instance().SetBundleTextSource(engine::testing::SampleBundleTables());
    GameTableManager::Instance().LoadBundleTablesNow();
    // The expected card is looked up from the player's own points, so it follows the sample
    // tables. The tables must be loaded before this.
    const std::optional<TierTable> tier =
        GameTableManager::Instance().GetCurrentTierTableByPoint(UserManager::Instance().GetArenaPoint(true));
    ASSERT_TRUE(tier);
    GameSceneManager& root = StartInLogin();
    ASSERT_TRUE(ChangeAndSettle(root, GameSceneType::LobbyScene));
    RecordingLobbyBG* background = Background();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->GetGameObject().IsActiveSelf());
    EXPECT_EQ(background->drawn, std::vector<int64_t>{tier->cardId});
    EXPECT_EQ(background->moves, std::vector<Lobby_BG_MoveType>{Lobby_BG_MoveType::DEFAULT});

    ASSERT_TRUE(ChangeAndSettle(root, GameSceneType::StageScene));
    bool finished = false;
    root.ChangeLobbyBG(Lobby_BG_MoveType::DECK, true, [&finished] { finished = true; });
    // The recording background would call back at once, so an unset flag shows that the move never
    // reached it. This differs from having no background, where the continuation does run.
    EXPECT_FALSE(finished) << "a hidden background plays nothing";
    // The one move is the DEFAULT from the first lobby visit.
    EXPECT_EQ(background->moves.size(), 1u);

    ASSERT_TRUE(ChangeAndSettle(root, GameSceneType::LobbyScene));
    // Read through the pointer from the first visit: the stage scene only hid the background, so
    // its record of draws goes on.
    EXPECT_EQ(background->drawn.size(), 1u) << "the same card is not drawn again";
    shell_test::WindowOpenLog::Get() = {};
    root.ChangeLobbyBG(Lobby_BG_MoveType::DECK, true);
    EXPECT_EQ(background->moves.back(), Lobby_BG_MoveType::DECK);
    EXPECT_EQ(OpenedWindows(), std::vector<std::string>{"UIWindowLobby"})
        << "going to the lobby opens its window";
}

}  // namespace
