#include <gtest/gtest.h>

#include <vector>

#include "battle/BoardUnit.h"
#include "battle/IBattleFeedback.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/ScreenDamageAnimation.h"
#include "battle_view/UIFXStageTextManager.h"
#include "battle_view/WorldText.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "tests/battle_view/BattleViewFixture.h"
#include "tests/support/EngineFixture.h"
#include "ui/IEvent.h"
#include "ui/UIEvent.h"
#include "ui/UIEventBase.h"

namespace {

using play_test::kScout;

class StageTextTest : public engine::testing::EngineFixture {};

// 25 texts within 2 s take 25 objects, 20 made at the start and 5 on demand; once the first ones are free
// again they are reused and the pool never shrinks.
TEST_F(StageTextTest, ThePoolGrowsToTheTextsShownAtOnce) {
    UIFXStageTextManager& texts =
        BoardShapes::AddObject("Texts", nullptr).AddComponent<UIFXStageTextManager>();
    EXPECT_EQ(texts.Texts().size(), 20u);
    for (int k = 0; k < 25; ++k) {
        texts.PlayTextAnimation(UIFXAnimationType::Damage, "-" + std::to_string(k), {});
        StepSeconds(0.05);
    }
    EXPECT_EQ(texts.Texts().size(), 25u);
    EXPECT_EQ(texts.Texts().back()->GetGameObject().GetName(), "UIFXStageText_25");
    EXPECT_TRUE(texts.Texts().back()->mTextAnimator->IsTriggerSet("_Damage"));
    texts.PlayTextAnimation(UIFXAnimationType::Heal, "", {});
    EXPECT_EQ(texts.Texts().size(), 25u);

    StepSeconds(1);
    texts.PlayTextAnimation(UIFXAnimationType::Heal, "+2", {});
    EXPECT_EQ(texts.Texts().size(), 25u);
    StepFrames(1);
    EXPECT_EQ(texts.Texts().front()->mText->GetText(), "+2");
}

// Two flashes 0.2 s apart: the second starts the flash over, and each is switched off 0.35 s after its own
// call, so the first "off" ends the flash 0.15 s after the second "on".
TEST_F(StageTextTest, TwoDamageFlashesRestartAndEndByTheFirstOff) {
    engine::GameObject& object = BoardShapes::AddObject("Flash", nullptr);
    ScreenDamageAnimation& flash = object.AddComponent<ScreenDamageAnimation>();
    flash.animator = &object.AddComponent<engine::Animator>();
    std::vector<std::pair<int, bool>> events;
    int frame = 0;
    UIEvent::Subscription watch = UIEvent::AddEvent<EventScreenDamageAnimation>([&](const IEvent* payload) {
        events.emplace_back(frame, dynamic_cast<const BoolEventData&>(*payload).mValue);
    });

    ScreenDamageAnimation::ShowScreenDamageAnimation();
    EXPECT_TRUE(flash.IsFlashing());
    for (; frame < 12; ++frame) {
        StepFrames(1);
    }
    ScreenDamageAnimation::ShowScreenDamageAnimation();
    EXPECT_TRUE(flash.IsFlashing());
    for (; frame < 40; ++frame) {
        StepFrames(1);
        if (frame == 18) {
            EXPECT_TRUE(flash.IsFlashing());
        }
        if (frame == 22) {
            EXPECT_FALSE(flash.IsFlashing());
        }
    }
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (std::pair{0, true}));
    EXPECT_EQ(events[1], (std::pair{12, true}));
    EXPECT_FALSE(events[2].second);
    EXPECT_FALSE(events[3].second);
    EXPECT_EQ(events[3].first - events[2].first, 12);
    EXPECT_NEAR(events[2].first - events[1].first, 9, 1);
}

class BattleFeedbackTest : public battle_view_test::BattleViewFixture {};

// The battle screen's feedback puts a card's text over its board unit.
TEST_F(BattleFeedbackTest, ATextStandsOverTheCardsUnit) {
    EnterLocalTurnOnScreen();
    BoardUnit& unit = PlaceUnit(Local(), kScout, 2);
    StepFrames(2);
    IBattleFeedback::Current().ShowStageTextEffect(UIFXAnimationType::Damage, "-1", *unit.runtimeCard);
    StepFrames(2);
    const UIFXStageTextManager* texts = engine::FindObjectOfType<UIFXStageTextManager>();
    ASSERT_TRUE(texts);
    const UIFXStageText& shown = *texts->Texts().front();
    EXPECT_EQ(shown.mText->GetText(), "-1");
    const engine::Vector3 at = shown.GetTransform().GetPosition();
    EXPECT_NEAR(at.x, unit.GetTransform().GetPosition().x, 1e-3);
}

}  // namespace
