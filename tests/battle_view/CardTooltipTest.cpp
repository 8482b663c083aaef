#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "battle/BattleTables.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/CardStatRange.h"
#include "battle_view/CardTooltipTemplates.h"
#include "battle_view/ChipTooltipPlacement.h"
#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardInfoSecondaryClickEvent.h"
#include "battle_view/UICardInfoSecondaryTooltip.h"
#include "battle_view/UICardInfoTooltip.h"
#include "battle_view/UICardInfoTooltipManager.h"
#include "battle_view/UICardItem.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/WorldText.h"
#include "engine/core/Camera.h"
#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Transform.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tests/battle_view/CardViewFixture.h"
#include "ui/UIHost.h"

namespace {

constexpr std::int64_t kScout = 2001;  // ATK 1, HP 2, rates 0.5, speed 3

TEST(ChipTooltipPlacementTest, TheTooltipScalesBackTowardItsDesignSize) {
    struct Case {
        float a;
        float scale;
    };
    const Case cases[] = {{0.8f, 1.2f}, {0.9f, 1}, {1, 1}, {1.1f, 1}, {1.25f, 1.25f}, {0.5f, 1.5f}};
    for (const Case& c : cases) {
        const auto placement = ChipTooltipPlacement::For({0.5f, 0.5f, 0}, c.a, 1000, 1920, 0);
        EXPECT_FLOAT_EQ(placement.scale.x, c.scale) << c.a;
        EXPECT_FLOAT_EQ(placement.scale.y, c.scale) << c.a;
        EXPECT_FLOAT_EQ(placement.scale.z, 1) << c.a;
    }
    const auto placement = ChipTooltipPlacement::For({0.75f, 0.25f, 9}, 0.8f, 1000, 1920, -3);
    EXPECT_FLOAT_EQ(placement.localPosition.x, 0.25f * 0.8f * 1000);
    EXPECT_FLOAT_EQ(placement.localPosition.y, -0.25f * 1920);
    EXPECT_FLOAT_EQ(placement.localPosition.z, -3);
}

TEST(CardStatRangeTest, HalvesRoundToTheEvenNeighbour) {
    struct Case {
        float rate;
        float roll;
        int rounded;
    };
    const Case cases[] = {{2.5f, 1, 2}, {2.5f, 3, 8},   {0.5f, 1, 0},
                          {1.5f, 1, 2}, {2.5f, -1, -2}, {0.4f, 3, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(CardStatRange::Round(c.rate, c.roll), c.rounded) << c.rate << " x " << c.roll;
    }
    EXPECT_EQ(CardStatRange::Text(10, 2.5f, 1, 3), "12 ~ 18");
}

// Bounds of what a text draws: the leftmost and rightmost glyph edges and how many rows its glyphs stand on,
// with the fixed metrics of the headless font (a character half the size wide).
struct TextExtent {
    float left = 1e9f;
    float right = -1e9f;
    std::set<float> rows;
};

TextExtent DrawnExtent() {
    engine::DrawList frame;
    engine::RenderPipeline::BuildFrame(frame);
    TextExtent extent;
    for (const engine::DrawVertex& vertex : frame.Vertices()) {
        extent.left = std::min(extent.left, vertex.position.x);
        extent.right = std::max(extent.right, vertex.position.x);
        extent.rows.insert(vertex.position.y);
    }
    return extent;
}

// The sounds the game is asked for, in order.
class SoundRecordingHost : public UIHost {
public:
    explicit SoundRecordingHost(std::vector<std::int32_t>& sounds) : mSounds(sounds) {}
    void PlaySound(std::int32_t soundId) override { mSounds.push_back(soundId); }

private:
    std::vector<std::int32_t>& mSounds;
};

class CardTooltipTest : public battle_view_test::CardViewFixture {
protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        UIHost::Set(std::make_unique<SoundRecordingHost>(sounds));
    }
    void TearDown() override {
        UIHost::Set(nullptr);
        CardViewFixture::TearDown();
    }

    std::vector<std::int32_t> sounds;

    UICardInfoTooltip& Tooltip() {
        return CardTooltipTemplates::AddTooltip(BoardShapes::AddObject("Root", nullptr), "Tooltip");
    }
};

// A long entry text wraps at words into lines within its width, each centred; without a width it stays
// one line, and a newline always breaks.
TEST_F(CardTooltipTest, LongEntryTextsWrapWithinTheirWidth) {
    struct Case {
        const char* text;
        float maxWidth;
        std::size_t lines;
    };
    // Ten pixels high: a character is 5 pixels wide, a line 10 high (two vertex rows a line).
    const Case cases[] = {{"Deals two damage to every enemy unit on the board", 100, 3},
                          {"Deals two damage to every enemy unit on the board", 0, 1},
                          {"First line\nsecond", 0, 2},
                          {"Unbreakablewordthatrunspastthewidth", 60, 3}};
    for (const Case& c : cases) {
        engine::GameObject& holder = BoardShapes::AddObject("Text", nullptr);
        holder.SetLayer(BoardShapes::kBattleLayer);
        WorldText& text = holder.AddComponent<WorldText>();
        text.SetHeight(10);
        text.SetMaxWidth(c.maxWidth);
        text.SetText(c.text);
        const TextExtent extent = DrawnExtent();
        EXPECT_EQ(extent.rows.size(), 2 * c.lines) << c.text;
        if (c.maxWidth > 0) {
            EXPECT_LE(extent.right - extent.left, c.maxWidth) << c.text;
        }
        // Centred on the object.
        EXPECT_NEAR(extent.left + extent.right, kPictureWidth, 5.01f) << c.text;
        engine::Destroy(&holder);
        StepFrames(1);
    }
}

// The entry list shows two frames after a draw, opening rightward beside slots 1 to 3 and leftward from
// slot 4; the description entry and the gauge follow the card.
TEST_F(CardTooltipTest, EntriesOpenBesideTheUnitsSlot) {
    struct Case {
        std::int32_t slot;
        UICardInfoTooltip::EntryPivot pivot;
    };
    const Case cases[] = {{1, UICardInfoTooltip::EntryPivot::Left},
                          {3, UICardInfoTooltip::EntryPivot::Left},
                          {4, UICardInfoTooltip::EntryPivot::Right},
                          {5, UICardInfoTooltip::EntryPivot::Right}};
    for (const Case& c : cases) {
        UICardInfoTooltip& tooltip = Tooltip();
        tooltip.GetGameObject().SetActive(true);
        tooltip.Init(MakeCard(kScout), c.slot);
        engine::GameObject& list = *tooltip.mCardInfoSecondaryTooltipListPanel;
        EXPECT_FALSE(list.IsActiveSelf());
        StepFrames(1);
        EXPECT_TRUE(tooltip.mNamePanel->IsActiveSelf());
        EXPECT_FALSE(list.IsActiveSelf());
        StepFrames(1);
        EXPECT_TRUE(list.IsActiveSelf());
        EXPECT_EQ(tooltip.GetPivot(), c.pivot) << c.slot;
        const float side = list.GetTransform().GetLocalPosition().x;
        EXPECT_EQ(side > 0, c.pivot == UICardInfoTooltip::EntryPivot::Left) << c.slot;
    }
    UICardInfoTooltip& tooltip = Tooltip();
    tooltip.GetGameObject().SetActive(true);
    tooltip.Init(MakeCard(kScout), -1);
    int lit = 0;
    for (const auto& sprite : tooltip.mMain.gauge) {
        lit += sprite->GetColor().a == 1.0f ? 1 : 0;
    }
    EXPECT_EQ(lit, 3);
    EXPECT_FALSE(tooltip.mMain.magicTitlePanel->IsActiveSelf());
}

// Tooltip anchors are indexed by slot - 1 while slots reach the configured maximum: a slot beyond the
// anchors has none, and the tooltip keeps its place and scale instead of reading past the list.
TEST_F(CardTooltipTest, ASlotBeyondTheAnchorsKeepsTheTooltipsPlace) {
    engine::GameObject& root = BoardShapes::AddObject("Screen", nullptr);
    UICardInfoTooltipManager& manager =
        CardTooltipTemplates::AddManager(root, 2, [](bool myTeam, std::int32_t slot) {
            return engine::Vector3{slot * 100.0f, myTeam ? -100.0f : 100.0f, 0};
        });
    std::int32_t slot = 2;
    manager.Init([&slot](const RuntimeCard&) { return slot; }, engine::Ref<engine::Camera>(camera));
    StepFrames(1);
    const RuntimeCardPtr card = MakeCard(kScout);

    manager.ShowCardInfo(InGameCardInfoTooltipType::BoardUnit, nullptr, card);
    UICardInfoTooltip& chip = *manager.chipInfo;
    EXPECT_TRUE(chip.GetGameObject().IsActiveSelf());
    const engine::Vector3 placed = chip.GetTransform().GetLocalPosition();
    const engine::Vector3 scale = chip.GetTransform().GetLocalScale();
    EXPECT_GT(placed.x, 0);

    EXPECT_EQ(manager.BoardAnchor(true, 3), nullptr);
    slot = 3;
    manager.ShowCardInfo(InGameCardInfoTooltipType::BoardUnit, nullptr, card);
    EXPECT_TRUE(chip.GetGameObject().IsActiveSelf());
    EXPECT_EQ(chip.GetSlot(), 3);
    EXPECT_EQ(chip.GetTransform().GetLocalPosition(), placed);
    EXPECT_EQ(chip.GetTransform().GetLocalScale(), scale);

    manager.HideCardInfo(false);
    EXPECT_FALSE(chip.GetGameObject().IsActiveSelf());
}

// Showing another hand card lowers the previous one; in a replay no card is lifted but the tooltip shows,
// and hiding lowers the card in any case. Every lift sounds, in a replay too; a tooltip without a hand card
// does not.
TEST_F(CardTooltipTest, TheLookedAtHandCardIsLiftedOutsideReplays) {
    engine::GameObject& root = BoardShapes::AddObject("Screen", nullptr);
    UICardInfoTooltipManager& manager =
        CardTooltipTemplates::AddManager(root, 5, [](bool, std::int32_t) { return engine::Vector3{}; });
    bool replay = false;
    manager.Init(nullptr, engine::Ref<engine::Camera>(camera), [&replay] { return replay; });
    engine::GameObject* first = Place(UICardItem::kUnitTemplate, {});
    engine::GameObject* second = Place(UICardItem::kUnitTemplate, {});
    UICardItem& a = *first->GetComponent<UICardItem>();
    UICardItem& b = *second->GetComponent<UICardItem>();
    const auto liftOf = [](UICardItem& card) { return card.FlipPanel->GetTransform().GetLocalPosition().z; };

    manager.ShowCardInfo(InGameCardInfoTooltipType::HandCard, &a, MakeCard(kScout));
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(liftOf(a), UICardInfoTooltipManager::kLiftZ);
    EXPECT_TRUE(manager.detailCardInfo->GetGameObject().IsActiveSelf());
    manager.ShowCardInfo(InGameCardInfoTooltipType::HandCard, &b, MakeCard(kScout));
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(liftOf(a), 0);
    EXPECT_FLOAT_EQ(liftOf(b), UICardInfoTooltipManager::kLiftZ);
    manager.HideCardInfo(false);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(liftOf(b), 0);

    replay = true;
    manager.ShowCardInfo(InGameCardInfoTooltipType::HandCard, &a, MakeCard(kScout));
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(liftOf(a), 0);
    EXPECT_TRUE(manager.detailCardInfo->GetGameObject().IsActiveSelf());
    EXPECT_EQ(manager.GetLiftedCard(), &a);
    manager.ShowCardInfo(InGameCardInfoTooltipType::OtherPlayer_UseCard, nullptr, MakeCard(kScout));
    const std::int32_t lift = UICardInfoTooltipManager::kLiftSound;
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{lift, lift, lift}));
}

// The detail panel shows the owned card's values, or in preview the range the random group allows (the
// sample group rolls -2 to 2).
TEST_F(CardTooltipTest, TheDetailPanelShowsValuesOrTheirRange) {
    UICardDetailInfo& panel = CardTooltipTemplates::AddDetailPanel(BoardShapes::AddObject("Screen", nullptr));
    CardData owned;
    owned.mIndex = kScout;
    owned.mAtk = 2;
    owned.mHP = 3;
    panel.SetInfo(owned, false);
    EXPECT_EQ(panel.atkText->GetText(), "2");
    EXPECT_EQ(panel.HpText->GetText(), "3");
    EXPECT_TRUE(panel.mUnitPanel->IsActiveSelf());
    EXPECT_FALSE(panel.mMagicPanel->IsActiveSelf());
    panel.SetInfo(owned, true);
    EXPECT_EQ(panel.atkText->GetText(), "0 ~ 2");
    EXPECT_EQ(panel.HpText->GetText(), "1 ~ 3");
    EXPECT_FALSE(panel.CardItem->unitStatPanel->IsActiveSelf());
}

// The detail panel's entries: one per keyword, then the summon entry; hovering the summon entry shows the
// summoned card, hovering a keyword its explanation, and letting go hides both.
TEST_F(CardTooltipTest, DetailEntriesOpenTheKeywordOrTheSummonedCard) {
    const CardWappingTable* summoner = nullptr;
    for (const auto& [key, card] : *GameTableManager::Instance().FindTable<CardTable>()) {
        const CardWappingTable* row = BattleTables::FindCard(card.index);
        if (row && card.type == CardType::unit && !row->lSubCardInfoList.empty() &&
            !row->lSubCardInfoKeywordList.empty() && row->lSubCardInfoKeywordList.front() >= 1) {
            summoner = row;
            break;
        }
    }
    ASSERT_TRUE(summoner) << "the sample table has a unit that summons";
    UICardDetailInfo& panel = CardTooltipTemplates::AddDetailPanel(BoardShapes::AddObject("Screen", nullptr));
    CardData owned;
    owned.mIndex = summoner->table.index;
    panel.SetInfo(owned, false);

    const std::size_t keywords = summoner->lSubTooltipInfoList.size();
    ASSERT_LT(keywords, panel.lUnitSecondaryList.size());
    for (std::size_t k = 0; k < panel.lUnitSecondaryList.size(); ++k) {
        EXPECT_EQ(panel.lUnitSecondaryList[k]->GetGameObject().IsActiveSelf(), k <= keywords) << k;
    }
    UICardInfoSecondaryClickEvent& summon = *panel.lUnitSecondaryList[keywords];
    EXPECT_EQ(summon.GetSummonCardIndex(), summoner->lSubCardInfoList.front());
    UICardInfoSecondarySummonTooltip& summonView = *summon.CardInfoSecondarySummonTooltip;
    summon.SetState(UICardInfoSecondaryClickEvent::ButtonState::Hover, false);
    EXPECT_TRUE(summonView.GetGameObject().IsActiveSelf());
    EXPECT_EQ(summonView.GetCardIndex(), summoner->lSubCardInfoList.front());
    EXPECT_TRUE(summonView.mSecondary.card->uiCardImageData());
    summon.SetState(UICardInfoSecondaryClickEvent::ButtonState::Normal, false);
    EXPECT_FALSE(summonView.GetGameObject().IsActiveSelf());

    if (keywords > 0) {
        UICardInfoSecondaryClickEvent& keyword = *panel.lUnitSecondaryList[0];
        keyword.SetState(UICardInfoSecondaryClickEvent::ButtonState::Pressed, false);
        EXPECT_TRUE(keyword.CardInfoSecondaryTooltip->GetGameObject().IsActiveSelf());
        keyword.SetState(UICardInfoSecondaryClickEvent::ButtonState::Normal, false);
        EXPECT_FALSE(keyword.CardInfoSecondaryTooltip->GetGameObject().IsActiveSelf());
    }
}

}  // namespace
