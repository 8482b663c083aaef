/*
 * Builds the lobby background from its registered template and drives it through ILobbyBackground,
 * the interface the shell looks it up by. Moves are judged by the Animator's bool flags and by how
 * often the finish callbacks ran as engine time is stepped. Card models are judged by what
 * DrawPlayer leaves under the contents node and by how often a counting template was built. The
 * model tests load the sample tables first, because DrawPlayer looks for the card's row there.
 */
#include "screens/lobby/UILobby_BG.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "services/AssetBundleManager.h"
#include "tables/GameTableManager.h"
#include "tests/services/BundleBytes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SampleTables.h"
#include "ui/ILobbyBackground.h"

namespace {

class UILobby_BGTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        EngineFixture::TearDown();
        // The tables are a process-wide singleton that some tests fill, so it is dropped here;
        // otherwise the rows of one test would still be loaded in the next.
        GameTableManager::DestroyInstanceForTests();
    }

    void SetUp() override {
        EngineFixture::SetUp();
        // The template has to be registered before Instantiate asks for it by the same path.
        engine::Resources::RegisterTemplate(std::string(UILobby_BG::kTemplatePath),
                                            &UILobby_BG::BuildTemplate);
        engine::GameObject* root = engine::Instantiate(UILobby_BG::kTemplatePath);
        ASSERT_NE(root, nullptr);
        mObject = root;
        mBackground = root->GetComponent<ILobbyBackground>();
        ASSERT_NE(mBackground, nullptr) << "the shell finds the background through its interface";
    }

    engine::Animator& Animator() { return *mObject->GetComponent<engine::Animator>(); }

    engine::GameObject* mObject = nullptr;
    ILobbyBackground* mBackground = nullptr;
};

TEST_F(UILobby_BGTest, EachMoveSetsItsOwnFlagAndClearsTheLastOne) {
    struct Case {
        Lobby_BG_MoveType move;
        const char* flag;
    };
    // DECK and DEFAULT share the flag "_LobbyBG", and MATCHING comes twice to show that a cleared
    // flag can be set again. Two neighbouring cases must never name the same flag, or the loop
    // would expect it to be true and false at once.
    const Case cases[] = {{Lobby_BG_MoveType::MATCHING, "_DeckBG"},
                          {Lobby_BG_MoveType::CARDPACK, "_GetBG"},
                          {Lobby_BG_MoveType::DECK, "_LobbyBG"},
                          {Lobby_BG_MoveType::MATCHING, "_DeckBG"},
                          {Lobby_BG_MoveType::DEFAULT, "_LobbyBG"}};
    // Null for the first case, which has no earlier flag to find cleared.
    const char* previous = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // A null finish callback is accepted, and the flags are read without stepping time, so
        // they must change within the call itself.
        mBackground->SetAnimation(c.move, nullptr);
        EXPECT_TRUE(Animator().GetBool(c.flag));
        if (previous) {
            EXPECT_FALSE(Animator().GetBool(previous));
        }
        previous = c.flag;
    }
}

TEST_F(UILobby_BGTest, ANewMoveFinishesWhenSettledAndTheSameMoveAtOnce) {
    int finished = 0;
    mBackground->SetAnimation(Lobby_BG_MoveType::CARDPACK, [&] { ++finished; });
    // The two steps bracket the settling time: still moving after 0.15 s, finished by 0.25 s.
    StepSeconds(0.15);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.1);
    EXPECT_EQ(finished, 1);

    // No time is stepped after this call, so the callback must run inside SetAnimation when the
    // move is already the current one.
    mBackground->SetAnimation(Lobby_BG_MoveType::CARDPACK, [&] { ++finished; });
    EXPECT_EQ(finished, 2);
}

TEST_F(UILobby_BGTest, AMoveStartedBeforeTheLastSettledReplacesItsFinish) {
    int first = 0;
    int second = 0;
    mBackground->SetAnimation(Lobby_BG_MoveType::CARDPACK, [&] { ++first; });
    mBackground->SetAnimation(Lobby_BG_MoveType::MATCHING, [&] { ++second; });
    // Half a second is well past the 0.25 s in which a single move settles, so a first callback
    // that was merely late would have been counted by now.
    StepSeconds(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UILobby_BGTest, ACardsModelReplacesTheOneShown) {
    GameTableManager::Instance().LoadResourcesTablesNow("en");
    // The source must be in place before LoadBundleTablesNow, which takes the bundle tables from
    // it.
    GameTableManager::Instance().SetBundleTextSource(engine::testing::SampleBundleTables());
    GameTableManager::Instance().LoadBundleTablesNow("en");
    std::vector<int64_t> withModel;
    int built = 0;
    for (const auto& [index, card] : GameTableManager::Instance().CardWappingTables()) {
        if (!card.table.frameUi.empty()) {
            // Each model path gets a template that only counts, so the test sees how many models
            // were built without any real asset.
            engine::Resources::RegisterTemplate(card.table.frameUi,
                                                [&built](engine::GameObject&) { ++built; });
            withModel.push_back(index);
        }
    }
    ASSERT_GE(withModel.size(), 2u);
    const int64_t first = withModel[0];
    const int64_t second = withModel[1];
    engine::Transform& contents = *mObject->GetTransform().Find(UILobby_BG::kContentsName);

    mBackground->DrawPlayer(first);
    mBackground->DrawPlayer(second);
    // The children are counted after a frame, when the first model has gone: two were built, one
    // is left.
    StepFrames(1);
    EXPECT_EQ(mBackground->GetDrawPlayer(), second);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(contents.GetChildCount(), 1);

    mBackground->DrawPlayer(987654321);
    StepFrames(1);
    EXPECT_EQ(mBackground->GetDrawPlayer(), second) << "a card without a row leaves the model as it is";
    EXPECT_EQ(contents.GetChildCount(), 1);
}

TEST_F(UILobby_BGTest, TheCardsModelComesFromTheContentBundles) {
    GameTableManager::Instance().LoadResourcesTablesNow("en");
    GameTableManager::Instance().SetBundleTextSource(engine::testing::SampleBundleTables());
    GameTableManager::Instance().LoadBundleTablesNow("en");
    const auto& cards = GameTableManager::Instance().CardWappingTables();
    const auto withModel = std::find_if(
        cards.begin(), cards.end(), [](const auto& entry) { return !entry.second.table.frameUi.empty(); });
    ASSERT_NE(withModel, cards.end());
    // The bundle lists its assets by a lowercase path: a frameUi of "Cards/Frame_A" would give
    // "assets/datas/cards/frame_a.prefab".
    std::string assetPath = "assets/datas/" + withModel->second.table.frameUi + ".prefab";
    // The letter is taken as unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::transform(assetPath.begin(), assetPath.end(), assetPath.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    int built = 0;
    // The bundled asset is a small JSON text naming this template. The test registers no template
    // under the card's own frameUi, so a count of 1 shows that the model was reached through the
    // bundle.
    engine::Resources::RegisterTemplate("models/bundled_card", [&built](engine::GameObject&) { ++built; });
    AssetBundleManager::Instance()->Initialize();
    AssetBundleManager::Instance()->RegisterBundle(
        "cards", std::make_unique<AssetFromBundle>(
                     "cards", AssetBundle::Open(services_test::MakeBundleBytes(
                                  "cards", {{assetPath, R"({"template":"models/bundled_card"})"}}))));

    mBackground->DrawPlayer(withModel->first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(mObject->GetTransform().Find(UILobby_BG::kContentsName)->GetChildCount(), 1);
}

TEST_F(UILobby_BGTest, ACardWithoutARowDrawsNothing) {
    mBackground->DrawPlayer(987654321);
    // With nothing drawn before, an unknown card leaves the index at 0 and the contents node
    // empty.
    EXPECT_EQ(mBackground->GetDrawPlayer(), 0);
    EXPECT_EQ(mObject->GetTransform().Find(UILobby_BG::kContentsName)->GetChildCount(), 0);
}

}  // namespace
