#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleTables.h"
#include "battle/BoardUnit.h"
#include "battle/StatManager.h"
#include "battle_view/BoardUnitChip.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardMaskReference.h"
#include "battle_view/CardShapes.h"
#include "battle_view/CardTemplates.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardImage.h"
#include "battle_view/UICardItem.h"
#include "battle_view/UICardItem3D.h"
#include "battle_view/UICardItem3D_VFX.h"
#include "battle_view/UICardItem_RenderTexture.h"
#include "battle_view/WorldText.h"
#include "engine/core/BoxCollider2D.h"
#include "engine/core/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Resources.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/UILobbyReplyView.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tests/battle_view/CardViewFixture.h"
#include "tests/support/TestPictures.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"

namespace {

constexpr std::int64_t kCommander = 1;  // a player card
constexpr std::int64_t kScout = 2001;
constexpr std::int64_t kFireBolt = 3001;

bool Near(engine::Color actual, engine::Color expected) {
    constexpr float kTolerance = 3.0f / 255;
    return std::fabs(actual.r - expected.r) <= kTolerance && std::fabs(actual.g - expected.g) <= kTolerance &&
           std::fabs(actual.b - expected.b) <= kTolerance;
}

struct CounterCase {
    const char* name;
    std::function<float()> next;
    std::vector<std::pair<int, float>> expected;  // call number (from 1), value
};

TEST(CardMaskReferenceTest, EachCounterCyclesThroughItsRange) {
    const CounterCase cases[] = {
        {"reference", CardMaskReference::ExpedirReferenceID, {{1, 101}, {70, 170}, {71, 100}, {72, 101}}},
        {"in-game card info",
         CardMaskReference::ExpedirInGameCardInfoReferenceID,
         {{1, 172}, {29, 200}, {30, 171}}},
        {"render texture slot", CardMaskReference::ExpedirRanderTextureOffID, {{1, 2}, {99, 100}, {100, 1}}},
    };
    for (const CounterCase& c : cases) {
        CardMaskReference::Reset();
        int call = 0;
        for (const auto& [at, value] : c.expected) {
            float got = 0;
            while (call < at) {
                got = c.next();
                ++call;
            }
            EXPECT_EQ(got, value) << c.name << ", call " << at;
        }
    }
}

class CardViewTest : public battle_view_test::CardViewFixture {
protected:
    static std::optional<engine::StencilState> StencilOf(const engine::MeshRenderer& renderer) {
        const auto material = renderer.GetSharedMaterial();
        return material ? material->GetStencil() : std::nullopt;
    }
};

// The art gets stencil copies one renderer per frame; a new number starts over and gives every renderer
// fresh copies, the ones already masked included.
TEST_F(CardViewTest, TheArtIsMaskedOneRendererPerFrame) {
    engine::GameObject* art = Place(CardArtDrawing::Contests("art_field_scout"), {});
    ASSERT_TRUE(art);
    UICardImage& image = *art->GetComponent<UICardImage>();
    const auto renderers = art->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    const auto referenceOf = [&](std::size_t k) {
        const auto stencil = StencilOf(*renderers[k]);
        return stencil ? static_cast<int>(stencil->reference) : -1;
    };

    image.SetMaskStencilRefIndex(101);
    EXPECT_EQ(referenceOf(0), -1);
    StepFrames(1);
    EXPECT_EQ(referenceOf(0), 101);
    EXPECT_EQ(referenceOf(1), -1);
    EXPECT_FALSE(image.bDrawMaskStencilRefIndex);
    StepFrames(1);
    EXPECT_EQ(referenceOf(1), 101);
    EXPECT_TRUE(image.bDrawMaskStencilRefIndex);
    EXPECT_EQ(StencilOf(*renderers[1])->compare, engine::StencilCompare::Equal);

    const auto masked = renderers[0]->GetSharedMaterial();
    image.SetMaskStencilRefIndex(120);
    StepFrames(1);
    EXPECT_EQ(referenceOf(0), 120);
    EXPECT_NE(renderers[0]->GetSharedMaterial(), masked);
    EXPECT_EQ(referenceOf(1), 101);
    StepFrames(1);
    EXPECT_EQ(referenceOf(1), 120);
}

// Two hand cards overlapping, the later one drawn over the earlier: each art shows only inside its own
// card's window, and the art beyond the window (it is larger) never shows.
TEST_F(CardViewTest, TwoOverlappingCardsEachShowTheirArtInsideTheirOwnMask) {
    const engine::Vector3 left{-40, 0, 0};
    const engine::Vector3 right{40, 0, 0};
    engine::GameObject* first = Place(UICardItem::kUnitTemplate, left);
    engine::GameObject* second = Place(UICardItem::kUnitTemplate, right);
    ASSERT_TRUE(first && second);
    first->GetComponent<UICardItem>()->Init(MakeCard(kScout));
    second->GetComponent<UICardItem>()->Init(MakeCard(2002));
    CardShapes::ShiftSortingOrders(*second, 10);
    StepFrames(3);

    const auto picture = Render("overlapping-cards");
    ASSERT_TRUE(picture);
    const engine::Color scoutArt = CardShapes::ColorOfName("art_field_scout");
    const engine::Color bearerArt = CardShapes::ColorOfName("art_shield_bearer");
    const engine::Color background = CardTemplates::BackgroundColor("bg_unit");
    const float artY = CardTemplates::kArtY;
    // The first card's window left of the overlap, the overlap (the later card's window), the later card's
    // window beyond the first card.
    EXPECT_TRUE(Near(PixelAt(*picture, left + engine::Vector3{-50, artY - 30, 0}), scoutArt));
    EXPECT_TRUE(Near(PixelAt(*picture, {0, artY - 30, 0}), bearerArt));
    EXPECT_TRUE(Near(PixelAt(*picture, right + engine::Vector3{50, artY - 30, 0}), bearerArt));
    // Art reaches beyond the window but is cut there: the card's background shows below the window, and
    // the board above the card.
    EXPECT_TRUE(
        Near(PixelAt(*picture, left + engine::Vector3{-50, artY - CardTemplates::kArtHeight / 2 - 12, 0}),
             background));
    EXPECT_TRUE(Near(PixelAt(*picture, left + engine::Vector3{-50, CardTemplates::kCardHeight / 2 + 5, 0}),
                     engine::Color::Black()));
}

// A full card drawn through its offscreen rig: the card's own mask and art take 0 while the counter moves
// on, the rig takes the next number and a far-off place of its own, and its camera renders the art into a
// fresh texture that shows in the card's window, with the art beyond the window left out.
TEST_F(CardViewTest, TheFullCardDrawnThroughItsTextureShowsItsArt) {
    engine::GameObject* object = Place(UICardItem3D::kRenderTextureTemplate, {});
    ASSERT_TRUE(object);
    UICardItem3D& view = *object->GetComponent<UICardItem3D>();
    CardData owned;
    owned.mIndex = kScout;
    view.Init(owned);
    ASSERT_TRUE(view.bUseRenderTexture());
    UICardItem_RenderTexture& rig = *view.renderTexture();
    EXPECT_EQ(view.CardMaskMaterial->GetFloat("_StencilRef"), 0);
    EXPECT_EQ(rig.CardMaskMaterial->GetFloat("_StencilRef"), 102);
    EXPECT_EQ(rig.contentsPanel->GetTransform().GetLocalPosition(), (engine::Vector3{4000, 4000, 0}));
    ASSERT_TRUE(rig.mNewContentsTexture);
    EXPECT_EQ(rig.mNewContentsTexture->GetName(), UICardItem_RenderTexture::kTextureName);
    EXPECT_EQ(rig.mNewContentsTexture->GetFormat(), engine::RenderTextureFormat::RGB111110Float);
    EXPECT_EQ(rig.sRenderCamera->GetTargetTexture(), rig.mNewContentsTexture);
    StepFrames(3);

    const auto picture = Render("render-texture-card");
    ASSERT_TRUE(picture);
    const engine::Texture& drawn = *rig.mNewContentsTexture;
    engine::testing::SaveTestPicture(drawn, "render-texture-card-texture");
    const engine::Color art = CardShapes::ColorOfName("art_field_scout");
    EXPECT_TRUE(Near(drawn.GetPixel(5, drawn.GetHeight() - 5), art));
    const float artY = CardTemplates::kArtY;
    EXPECT_TRUE(Near(PixelAt(*picture, {-50, artY - 30, 0}), art));
    EXPECT_TRUE(Near(PixelAt(*picture, {-50, artY - CardTemplates::kArtHeight / 2 - 12, 0}),
                     CardTemplates::BackgroundColor("bg_unit")));
}

// The info button follows the card's switch (its collider with it) and opens the card's information
// popup for the card shown.
TEST_F(CardViewTest, TheInfoButtonOpensTheCardsInformation) {
    const auto row = UIResource::GetPrefabData(UILobbyReplyView::kCardInfoPopup);
    ASSERT_TRUE(row);
    engine::Resources::RegisterTemplate(row->GetPath(),
                                        [](engine::GameObject& root) { root.AddComponent<UIBaseWindow>(); });
    engine::GameObject* object = Place(UICardItem3D::kTemplate, {});
    ASSERT_TRUE(object);
    UICardItem3D& view = *object->GetComponent<UICardItem3D>();
    CardData owned;
    owned.mIndex = kScout;
    owned.mAtk = 7;
    const auto collider = [&view] {
        return view.InfoBtn->GetGameObject().GetComponent<engine::BoxCollider2D>();
    };
    using State = engine::ui::Button::State;

    view.Init(owned);
    EXPECT_EQ(view.InfoBtn->GetState(), State::Disabled);
    EXPECT_FALSE(collider()->IsEnabled());

    view.bIsClickInfo = true;
    view.Init(owned);
    EXPECT_EQ(view.InfoBtn->GetState(), State::Normal);
    EXPECT_TRUE(collider()->IsEnabled());
    view.InfoBtn->Click();
    const UIBaseWindow* popup = UIManager::Instance().FindUIWindow(UILobbyReplyView::kCardInfoPopup, true);
    ASSERT_TRUE(popup);
    const auto* info = dynamic_cast<const UIInfoCardPopupData*>(popup->GetInfoData());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->mCardData.mIndex, kScout);
    EXPECT_EQ(info->mCardData.mAtk, 7);
    EXPECT_FALSE(info->mShowQuickBtn);
}

// Cost changes punch the label, a redraw writes it plainly; a used card never lights up; a card is
// playable only by the active side with mana to cover it.
TEST_F(CardViewTest, AHandCardFollowsItsCostAndHighlight) {
    engine::GameObject* object = Place(UICardItem::kUnitTemplate, {});
    ASSERT_TRUE(object);
    UICardItem& item = *object->GetComponent<UICardItem>();
    const RuntimeCardPtr card = MakeCard(2005);
    item.Init(card);
    ASSERT_TRUE(item.manaCostText);
    EXPECT_EQ(item.manaCostText->GetText(), "4");

    card->GetStatManager().GetStat(StatType::MANA_COST)->SetBaseValue(2);
    EXPECT_EQ(item.manaCostText->GetText(), "2");
    StepSeconds(0.3);
    EXPECT_GT(item.manaCostText->GetTransform().GetLocalScale().x, 1.5f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(item.manaCostText->GetTransform().GetLocalScale().x, 1.0f);

    item.SetHighlightingEnabled(true, true);
    EXPECT_TRUE(item.IsHighlighted());
    item.UseCard();
    item.SetHighlightingEnabled(true, true);
    EXPECT_FALSE(item.IsHighlighted());
    EXPECT_FALSE(item.disibleglowPanel->IsActiveSelf());

    item.SetPriorityText(2.25f);
    EXPECT_EQ(item.priorityText->GetText(), "2.2");
}

// The full card per card type: a player card hides its texts and takes its art from the player folder;
// a unit shows the owned card's values, not the table's; a magic card shows no stats.
TEST_F(CardViewTest, TheFullCardDrawsEachCardType) {
    struct Case {
        std::int64_t index;
        bool common;
        bool stats;
        const char* artParent;
    };
    const Case cases[] = {
        {kCommander, false, false, "Player"}, {kScout, true, true, ""}, {kFireBolt, true, false, ""}};
    for (const Case& c : cases) {
        engine::GameObject* object = Place(UICardItem3D::kTemplate, {});
        ASSERT_TRUE(object);
        UICardItem3D& view = *object->GetComponent<UICardItem3D>();
        CardData owned;
        owned.mIndex = c.index;
        owned.mAtk = 7;
        owned.mHP = 9;
        view.Init(owned);
        EXPECT_EQ(view.commonPanel->IsActiveSelf(), c.common) << c.index;
        EXPECT_EQ(view.unitStatPanel->IsActiveSelf(), c.stats) << c.index;
        ASSERT_TRUE(view.uiCardImageData()) << c.index;
        if (c.stats) {
            EXPECT_EQ(view.atkText->GetText(), "7");
            EXPECT_EQ(view.hpText->GetText(), "9");
        }
        EXPECT_EQ(view.bgPanel->GetChildCount(), c.common ? 1 : 0) << c.index;
        view.Init(std::nullopt);
        EXPECT_FALSE(object->IsActiveSelf());
    }
}

// Every card of the sample table draws its art in every view that shows it, with no template or sprite
// missing and nothing logged.
TEST_F(CardViewTest, EverySampleCardDrawsInEveryView) {
    const auto* cards = GameTableManager::Instance().FindTable<CardTable>();
    ASSERT_TRUE(cards);
    for (const auto& [key, row] : *cards) {
        SCOPED_TRACE(row.index);
        CardData owned;
        owned.mIndex = row.index;
        const RuntimeCardPtr card = MakeCard(row.index);
        if (const char* hand = UICardItem::TemplateFor(row.type)) {
            UICardItem& item = *Place(hand, {})->GetComponent<UICardItem>();
            item.Init(card);
            EXPECT_TRUE(item.uiCardImageData());
            EXPECT_EQ(item.starIcon->GetSprite()->name,
                      "VK_Images/VKCard/star_on_" + std::to_string(row.grade) + ".png");
        }
        UICardItem3D& full = *Place(UICardItem3D::kTemplate, {})->GetComponent<UICardItem3D>();
        full.Init(owned);
        EXPECT_TRUE(full.uiCardImageData());
        UICardItem3D_VFX& effect = *Place(UICardItem3D_VFX::kTemplate, {})->GetComponent<UICardItem3D_VFX>();
        effect.Init(card);
        EXPECT_TRUE(effect.uiCardImageData());
        UICardItem3D_Icon& icon = *Place(UICardItem3D_Icon::kTemplate, {})->GetComponent<UICardItem3D_Icon>();
        icon.Init(owned);
        EXPECT_FALSE(icon.emptyPanel->IsActiveSelf());
        UICardItem2D_Icon& thumbnail =
            *Place(UICardItem2D_Icon::kTemplate, {})->GetComponent<UICardItem2D_Icon>();
        thumbnail.Init(owned);
        ASSERT_TRUE(thumbnail.cardImage->GetSprite());
        EXPECT_EQ(thumbnail.cardImage->GetSprite()->name, "VK_Images/VKUnit_Thumb/" + row.img + "_thumb.png");
        if (row.type == CardType::unit) {
            BoardUnitChip::RegisterTemplate(row.chip);
            engine::GameObject& chipObject = *Place(CardArtDrawing::Chip(row.chip), {});
            chipObject.GetComponent<BoardUnit>()->runtimeCard = card;
            BoardUnitChip& chip = *chipObject.GetComponent<BoardUnitChip>();
            chip.ShowStats(row.atk, row.hp);
            EXPECT_TRUE(chip.GetArt());
            EXPECT_TRUE(chip.GetChipBackground());
        }
        StepFrames(1);
    }
    EXPECT_EQ(Log().Count(engine::LogType::Warning), 0u);
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);
}

}  // namespace
