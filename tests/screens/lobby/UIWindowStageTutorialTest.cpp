/*
 * Runs tutorial steps through the window that shows them and checks the locks they place on the
 * board. A step without a duration ends when a card is used, a timed one when its time is up, and
 * a chained step takes over the same window. TutorialManager holds the turn lock and the completed
 * steps outside the window, so the fixture clears that record after each test.
 */
#include "screens/lobby/UIWindowStageTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "shell/TutorialManager.h"
#include "tests/screens/lobby/BattleEntryFixture.h"
#include "tests/support/SampleTables.h"

namespace {

// The sample stage 1, its first step chained to the other two: two that wait for a card and hold the
// board, then one of 3 s.
class UIWindowStageTutorialTest : public battle_entry_testing::BattleEntryFixture {
protected:
    void SetUp() override {
        BattleEntryFixture::SetUp();
        engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
            if (path.ends_with("tutorialBE.csv")) {
                // The leading line break ties the match to the start of a row, and the third field
                // changes from 0 to 2 to name the next step. Should the sample row change, find
                // returns npos and replace throws, so the chain cannot go missing unnoticed.
                const std::string first = "\n1,1,0,";
                text.replace(text.find(first), first.size(), "\n1,1,2,");
            }
            return text;
        }).LoadResourcesTablesNow("en");
    }
    void TearDown() override {
        // Completed steps live in a singleton and would otherwise carry over into the next test.
        TutorialManager::Instance().InitializeBeCompleteData();
        BattleEntryFixture::TearDown();
    }
};

TEST_F(UIWindowStageTutorialTest, AChainOfThreeStepsRunsInOneWindowWithTheSameCardAndPoint) {
    const RuntimeCardPtr card = RuntimeCard::Create();
    engine::GameObject& anchor = engine::GameObject::Create("Anchor");
    UIWindowStageTutorial* window = UIWindowStageTutorial::Open(1, &anchor.GetTransform(), card);
    ASSERT_NE(window, nullptr);
    TutorialManager& tutorial = TutorialManager::Instance();
    EXPECT_TRUE(window->mIsTouchBlock);
    EXPECT_TRUE(window->IsScreenBlockShown());
    EXPECT_TRUE(tutorial.mLockPassTurn);
    EXPECT_FALSE(window->GetMessage().empty());

    // Ten seconds is well beyond the 3 s of the timed step, so a step that used a timer would have
    // moved on.
    StepSeconds(10);
    EXPECT_EQ(window->GetTutorialIndex(), 1) << "a step without duration waits for a card";

    UIWindowStageTutorial::AfterUseCardClosePopup();
    EXPECT_EQ(UIWindowStageTutorial::FindOpen(), window);
    EXPECT_EQ(window->GetTutorialIndex(), 2);
    // The call that ends a step passes neither card nor point, so the window itself has to carry
    // both into the next step.
    EXPECT_EQ(window->GetRuntimeCard(), card);
    EXPECT_EQ(window->GetPosTransform(), &anchor.GetTransform());
    EXPECT_TRUE(tutorial.IsBeCompleteStep(1));

    UIWindowStageTutorial::AfterUseCardClosePopup();
    EXPECT_EQ(window->GetTutorialIndex(), 3);
    EXPECT_FALSE(window->mIsTouchBlock);
    EXPECT_FALSE(tutorial.mLockPassTurn);
    UIWindowStageTutorial::AfterUseCardClosePopup();
    EXPECT_EQ(UIWindowStageTutorial::FindOpen(), window) << "a timed step ignores the card";

    // The two waits add up to 3.1 s and so enclose the step's end at 3 s.
    StepSeconds(2.9);
    EXPECT_NE(UIWindowStageTutorial::FindOpen(), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(UIWindowStageTutorial::FindOpen(), nullptr);
    EXPECT_TRUE(tutorial.IsBeCompleteStep(3));
}

TEST_F(UIWindowStageTutorialTest, AStepWithoutARowClosesAtOnceAndReleasesTheBoard) {
    UIWindowStageTutorial* window = UIWindowStageTutorial::Open(999, nullptr, nullptr);
    EXPECT_EQ(UIWindowStageTutorial::FindOpen(), nullptr);
    // Open may hand back null or the window it has already closed. Either is accepted, as long as
    // none is found open and touch is not left blocked.
    if (window) {
        EXPECT_FALSE(window->mIsTouchBlock);
    }
}

}  // namespace
