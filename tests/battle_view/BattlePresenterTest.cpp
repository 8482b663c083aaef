#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleStageManager.h"
#include "battle/BoardUnit.h"
#include "battle/Player.h"
#include "battle/StatManager.h"
#include "battle_view/BattleSideView.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/LaunchObject.h"
#include "battle_view/UIFXStageTextManager.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/EffectManager.h"
#include "tests/battle_view/BattleViewFixture.h"

using namespace play_test;

namespace {

constexpr float kNear = 1.0f;

class BattlePresenterTest : public battle_view_test::BattleViewFixture {
protected:
    // The laid bolt's row gets a hit effect and sound.
    std::string EditTable(std::string_view path, std::string text) override {
        text = BattleViewFixture::EditTable(path, std::move(text));
        if (path == "tables/effectDirection.csv") {
            const std::string laid = "\n99,5,0,0.3,0.2,lay,6,9,102,none,0,0,0.3,0,0,";
            if (const std::size_t row = text.rfind(laid); row != std::string::npos) {
                text.replace(row, laid.size(), "\n99,5,0,0.3,0.2,lay,6,9,102,none,0,0,0.3,2,105,");
            }
        }
        return text;
    }

    // The shown effects of that template name, wherever the effect service hangs them.
    std::vector<engine::GameObject*> Shown(std::string_view name) const {
        std::vector<engine::GameObject*> found;
        const std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
            if (object.GetName() == name && object.IsActiveInHierarchy()) {
                found.push_back(&object);
            }
            for (int i = 0; i < object.GetChildCount(); ++i) {
                walk(*object.GetChild(i));
            }
        };
        walk(EffectManager::Instance()->GetGameObject());
        return found;
    }

    std::vector<std::string> FloatingTexts() const {
        std::vector<std::string> texts;
        for (const auto& text : engine::FindObjectOfType<UIFXStageTextManager>()->Texts()) {
            if (text && text->IsBusy()) {
                texts.push_back(text->mText->GetText());
            }
        }
        return texts;
    }

    ISystemEffectPresenter& Presenter() { return driver->GetPresenter(); }
};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
}

// The fire bolt's bullet leaves the launch anchor, is halfway at half its flight, and lands on the target in
// the frame the rules take the hit points: body gone, impact shown, the hit effect at the target.
TEST_F(BattlePresenterTest, ABulletFliesFromItsAnchorAndHitsWithTheRules) {
    EnterLocalTurnOnScreen();
    BoardUnit& target = PlaceUnit(Computer(), kShieldBearer, 2);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 2));

    LaunchObject* bullet = nullptr;
    for (int frame = 0; frame < 5 * 60 && !bullet; ++frame) {
        StepFrames(1);
        bullet = engine::FindObjectOfType<LaunchObject>();
    }
    ASSERT_NE(bullet, nullptr);
    const engine::Vector3 launch = *BattleBoardLayout::AnchorPosition(
        static_cast<std::int32_t>(InGameVFXTransformPointType::MY_PLAYER_LAUNCH_AREA));
    const engine::Vector3 aim = target.GetTransform().GetPosition();
    ExpectNear(bullet->GetTransform().GetPosition(), launch);
    EXPECT_TRUE(bullet->sObject->IsActiveSelf());
    EXPECT_TRUE(bullet->sParticle->IsActiveSelf());
    EXPECT_FALSE(bullet->sHitParticle->IsActiveSelf());
    const std::int32_t hpBefore = target.GetStatManager()->GetHp();

    // Fixed flight of 0.3 s: 18 frames.
    StepFrames(9);
    ExpectNear(bullet->GetTransform().GetPosition(), launch + (aim - launch) * 0.5f);
    EXPECT_TRUE(Shown("fx_buff_bad").empty());
    StepFrames(8);
    EXPECT_FALSE(bullet->HasLanded());
    EXPECT_EQ(target.GetStatManager()->GetHp(), hpBefore);
    StepFrames(1);
    EXPECT_TRUE(bullet->HasLanded());
    ExpectNear(bullet->GetTransform().GetPosition(), aim);
    EXPECT_FALSE(bullet->sObject->IsActiveSelf());
    EXPECT_TRUE(bullet->sHitParticle->IsActiveSelf());
    ASSERT_EQ(Shown("fx_buff_bad").size(), 1u);
    ExpectNear(Shown("fx_buff_bad").front()->GetTransform().GetPosition(), aim);
    StepFrames(2);
    // The trail outlives the flight.
    EXPECT_TRUE(bullet->sParticle->IsActiveSelf());
    StepSeconds(0.5);
    EXPECT_LT(target.GetStatManager()->GetHp(), hpBefore);
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 0);
}

// The laid bolt lies at its target (a side at its avatar), and its effect object hits there after the row's
// hit timing.
TEST_F(BattlePresenterTest, ALaidEffectHitsItsTargetAfterItsTiming) {
    EnterLocalTurnOnScreen();
    BoardUnit& target = PlaceUnit(Computer(), kShieldBearer, 3);
    const RuntimeCardPtr bolt = AddToHand(Local(), kLaidBolt);
    StepSeconds(1);
    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Board_Zone, false));
    std::vector<engine::GameObject*> laid;
    for (int frame = 0; frame < 5 * 60 && laid.empty(); ++frame) {
        StepFrames(1);
        laid = Shown("fx_bolt");
    }
    ASSERT_EQ(laid.size(), 1u);
    // The rules pick the enemy unit or the enemy side.
    const engine::Vector3 at = laid.front()->GetTransform().GetPosition();
    const auto near = [at](const UnitBase& unit) {
        return (BattleSideView::EffectAnchorOf(unit).GetPosition() - at).Magnitude() < kNear;
    };
    EXPECT_TRUE(near(target) || near(Computer()));
    const std::size_t hitsBefore = Shown("fx_buff_bad").size();
    StepFrames(17);
    EXPECT_EQ(Shown("fx_buff_bad").size(), hitsBefore);
    StepFrames(1);
    ASSERT_EQ(Shown("fx_buff_bad").size(), hitsBefore + 1) << "0.3 s after it was laid";
    ExpectNear(Shown("fx_buff_bad").back()->GetTransform().GetPosition(), at);
}

// Effects shown by the rules' handlers, each at its frame.
TEST_F(BattlePresenterTest, EffectsAppearWhereAndWhenTheHandlersAsk) {
    EnterLocalTurnOnScreen();
    BoardUnit& unit = PlaceUnit(Computer(), kShieldBearer, 2);
    StepFrames(1);
    const engine::Vector3 at = unit.GetTransform().GetPosition();

    const std::size_t aurasBefore = Shown("fx_aura_red").size();
    Presenter().ShowEffect(InGameCommonVFXType::AURA_RED, unit);
    ASSERT_EQ(Shown("fx_aura_red").size(), aurasBefore + 1);
    ExpectNear(Shown("fx_aura_red").back()->GetTransform().GetPosition(), at);

    // A buff's visual is its system effect row's effect: mana gain shows the good buff.
    Presenter().ShowBuffIconEffect(static_cast<SystemEffectType>(9000), unit);
    ASSERT_EQ(Shown("fx_buff_good").size(), 1u);
    ExpectNear(Shown("fx_buff_good").front()->GetTransform().GetPosition(), at);

    // A deck effect waits its delay, then plays at the side's deck.
    Presenter().DelayShowDeckEffect(InGameCommonVFXType::CREATE_DECK_CARD, Computer(), 0.5f);
    StepFrames(29);
    EXPECT_TRUE(Shown("fx_deck_in").empty());
    StepFrames(2);
    ASSERT_EQ(Shown("fx_deck_in").size(), 1u);
    ExpectNear(Shown("fx_deck_in").front()->GetTransform().GetPosition(),
               BattleSideView::DeckPosition(false));

    // A hand card's effect plays on the card.
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    StepSeconds(1);
    const HandCardView& view = *screen->HandView(true)->Find(*card);
    Presenter().ShowHandCardEffect(InGameCommonVFXType::COPY_CARD, Local(), *card);
    ASSERT_EQ(Shown("fx_copy_card").size(), 1u);
    ExpectNear(Shown("fx_copy_card").front()->GetTransform().GetPosition(),
               view.GetTransform().GetPosition());
}

// A unit takes its first buffs as it is made, before it stands on its slot: their effects show on the slot,
// not at the board's centre where the unit was made.
TEST_F(BattlePresenterTest, AFreshUnitsFirstEffectsShowOnItsSlot) {
    EnterLocalTurnOnScreen();
    BoardUnit& unit = PlaceUnit(Computer(), kShieldBearer, 4);
    StepFrames(1);
    const engine::Vector3 at = unit.GetTransform().GetPosition();
    ASSERT_GT(at.Magnitude(), 100 * kNear) << "the slot lies away from the board's centre";
    std::vector<engine::GameObject*> effects = Shown("fx_aura_red");
    const std::vector<engine::GameObject*> buffs = Shown("fx_buff_bad");
    effects.insert(effects.end(), buffs.begin(), buffs.end());
    ASSERT_FALSE(effects.empty());
    for (const engine::GameObject* effect : effects) {
        ExpectNear(effect->GetTransform().GetPosition(), at);
    }
}

// The status effects announce themselves with their table text, only when asked to and never for id 0.
TEST_F(BattlePresenterTest, AnnouncingEffectsFloatTheirText) {
    EnterLocalTurnOnScreen();
    BoardUnit& unit = PlaceUnit(Computer(), kShieldBearer, 2);
    StepFrames(1);
    EffectManager& effects = *EffectManager::Instance();
    const struct {
        int effect;
        bool stageText;
        std::vector<std::string> texts;
    } cases[] = {{100401, true, {"Stun"}}, {100403, true, {"Confuse"}}, {100404, true, {"Immortal"}},
                 {100403, false, {}},      {100402, true, {}},          {0, true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        StepSeconds(UIFXStageText::kBusySeconds + 0.1);
        engine::GameObject* shown = effects.ShowEffect(c.effect, unit.GetTransform(), nullptr, c.stageText);
        EXPECT_EQ(shown != nullptr, c.effect > 0);
        StepFrames(2);
        EXPECT_EQ(FloatingTexts(), c.texts);
    }
}

// Cards and units fly to where the handlers send them, starting after their delay.
TEST_F(BattlePresenterTest, CardMovesStartAfterTheirDelay) {
    EnterLocalTurnOnScreen();
    const RuntimeCardPtr card = AddToHand(Local(), kScout);
    StepSeconds(1);
    HandCardView& view = *screen->HandView(true)->Find(*card);
    const engine::Vector3 place = view.GetTransform().GetPosition();
    Presenter().PlayMoveHandCardToDeck(Local(), *card, Computer(), 0.5f);
    StepFrames(29);
    ExpectNear(view.GetTransform().GetPosition(), place);
    StepSeconds(0.6);
    ExpectNear(view.GetTransform().GetPosition(), BattleSideView::DeckPosition(false));

    struct Move {
        const char* name;
        std::function<void(const BoardUnit&)> play;
        engine::Vector3 to;
    };
    const Move moves[] = {
        {"to the hand",
         [&](const BoardUnit& unit) { Presenter().PlayMoveBoardUnitToHand(unit, Local(), *card, 0.2f); },
         screen->HandView(true)->AnchorPosition()},
        {"to the deck",
         [&](const BoardUnit& unit) { Presenter().PlayMoveBoardUnitToDeck(unit, Computer(), 0.2f); },
         BattleSideView::DeckPosition(false)},
    };
    std::int32_t slot = 1;
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        BoardUnit& unit = PlaceUnit(Local(), kScout, slot++);
        StepFrames(1);
        const engine::Vector3 onSlot = unit.GetTransform().GetPosition();
        move.play(unit);
        StepFrames(11);
        ExpectNear(unit.GetTransform().GetPosition(), onSlot);
        StepSeconds(0.8);
        ExpectNear(unit.GetTransform().GetPosition(), move.to);
    }
}

}  // namespace
