/*
 * Draws the card windows with the software renderer and judges the finished pictures by sampling
 * single pixels and counting contrasting ones. Art counts as visible when its colour differs from
 * a frame point near it, or from the same point in an earlier picture; text counts as visible when
 * enough pixels in its label stand out. Points come from the live objects' transforms, even when
 * an older picture is sampled, so an object must not move between two renders that are compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle_view/CardTemplates.h"
#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/FontBackend.h"
#include "engine/render/TtfFontBackend.h"
#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UICardGachaOpenEffectItem.h"
#include "screens/cards/UICardGachaResultItem.h"
#include "screens/cards/UIScrollItemCollection.h"
#include "screens/cards/UIWindowCardInfoPopup.h"
#include "screens/cards/UIWindowDeckInfoPopup.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "screens/cards/UIWindowLibrary.h"
#include "screens/cards/UIWindowLibrary_Codex.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "tests/support/TestPictures.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIGachaCardData.h"
#include "ui/UIInfoDeckInfoPopupData.h"

namespace {

using engine::Color;

// Compares channel by channel and ignores alpha. The tolerance is 3/255, about 0.012, so reds of
// 0.50 and 0.51 count as the same while 0.50 and 0.52 do not.
bool SameColor(Color a, Color b) {
    constexpr float kTolerance = 3.0f / 255;
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance;
}

// The card screens drawn by the software renderer on the full portrait screen, checked where a player looks:
// the cards' art inside their cells, the glyphs inside the labels, a popup over the window under it.
class CardShopPictureTest : public cardshoptest::CardShopFixture {
protected:
    // The font backend goes in after the base set-up but before a test opens a window, since the
    // labels need real glyphs for their pixels to be counted.
    void SetUp() override {
        CardShopFixture::SetUp();
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    }
    // The backend is taken out last, so whatever the base tear-down still destroys goes while the
    // font backend is in place.
    void TearDown() override {
        CardShopFixture::TearDown();
        engine::Fonts::SetBackend(nullptr);
    }

    // Three frames are stepped first so that a window just opened or clicked can update before the
    // picture is taken.
    std::shared_ptr<engine::Texture> Render(const char* name) {
        StepFrames(3);
        return engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(),
                                                      name);
    }

    // Maps a point in the object's own space to the screen; the default is the object's origin. Z
    // is set to 0 because only x and y pick a pixel.
    static engine::Vector3 ScreenPoint(const engine::Transform& transform, engine::Vector3 local = {}) {
        engine::ui::ScreenMapper mapper(Camera());
        const engine::Vector2 at = mapper.For(transform)(local);
        return {at.x, at.y, 0};
    }
    static Color At(const engine::Texture& picture, engine::Vector3 point) {
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // The middle of a full card's art, and a point of its window's frame above the card.
    static Color ArtOf(const engine::Texture& picture, const UICardItem3D& card) {
        return At(picture, ScreenPoint(card.GetGameObject().GetTransform(), {0, CardTemplates::kArtY, 0}));
    }
    static Color FrameAbove(const engine::Texture& picture, const engine::GameObject& object) {
        return At(picture, ScreenPoint(object.GetTransform(), {0, 200, 0}));
    }

    // The backdrop colour comes from just outside the label's top-left corner, so the count stands
    // for glyphs only where the ground behind the label is even.
    static int GlyphPixels(const engine::Texture& picture, const engine::ui::Label& label) {
        return ContrastPixels(picture, RectOf(label));
    }

    // Serials run upward from 501 in list order, so five indices get 501 to 505 and a repeated
    // index still gives a distinct card.
    static std::vector<CardData> NewCards(std::initializer_list<int64_t> indices) {
        std::vector<CardData> cards;
        int64_t serial = 500;
        for (const int64_t index : indices) {
            CardData card;
            card.mCardSN = ++serial;
            card.mIndex = index;
            card.mAtk = 2;
            card.mHP = 3;
            cards.push_back(card);
        }
        return cards;
    }
};

TEST_F(CardShopPictureTest, TheShopItsRevealPageAndTheGridUnderACardPopup) {
    auto* shop = Open<UIWindowGacha>(std::make_unique<UIBoolInfoData>(true));
    ASSERT_NE(shop, nullptr);
    const auto shopPicture = Render("shop");
    ASSERT_TRUE(shopPicture);
    for (const auto& cell : shop->cardGachaList) {
        if (cell->GetGameObject().IsActiveSelf()) {
            EXPECT_GT(GlyphPixels(*shopPicture, *cell->packNameText), 50) << cell->GetShopId();
            EXPECT_GT(GlyphPixels(*shopPicture, *cell->priceText), 20) << cell->GetShopId();
        }
    }

    // 2006 is a grade 3 card.
    auto info = std::make_unique<UIGachaCardData>();
    info->mGachaCardData = NewCards({2006, 2001, 3001, 2009, 2018});
    auto* opening = Open<UIWindowGachaResult>(std::move(info));
    ASSERT_NE(opening, nullptr);
    const auto facedown = Render("reveal-page");
    opening->OnClickNext();
    const auto turned = Render("reveal-page-turned");
    ASSERT_TRUE(facedown && turned);
    for (const auto& cell : opening->mOpenCardItemList) {
        if (!cell->GetGameObject().IsActiveSelf())
            continue;
        const UICardItem3D& card = *cell->mCardItem;
        EXPECT_FALSE(SameColor(ArtOf(*turned, card), FrameAbove(*turned, cell->GetGameObject())))
            << "the art of " << cell->GetCardData()->mIndex << " shows inside its cell";
        // The check before this one would also pass with a cover drawn over the art; comparing the
        // same point before and after the turn rules that out.
        EXPECT_FALSE(SameColor(ArtOf(*turned, card), ArtOf(*facedown, card))) << "the cover lifted";
    }

    // The second press leaves the reveal page for the grid of results.
    opening->OnClickNext();
    const auto grid = Render("opening-grid");
    ASSERT_TRUE(grid);
    // The middle cell lies between the popup's card and its text.
    UICardGachaResultItem& first = *opening->mResultCardItemList[2];
    // The point is kept and used again once the popup is open, so both samples read the same
    // pixel.
    const engine::Vector3 thumbnail = ScreenPoint(first.mCardItem->GetGameObject().GetTransform());
    const Color before = At(*grid, thumbnail);
    EXPECT_FALSE(SameColor(before, FrameAbove(*grid, first.GetGameObject()))) << "the thumbnail shows";
    Click(first.GetGameObject());
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowCardInfoPopup>(true);
    ASSERT_NE(popup, nullptr);
    const auto covered = Render("card-popup-over-grid");
    ASSERT_TRUE(covered);
    EXPECT_FALSE(SameColor(At(*covered, thumbnail), before)) << "the popup covers the grid's art";
    EXPECT_GT(GlyphPixels(*covered, *popup->GetGameObject()
                                         .GetTransform()
                                         .Find("Title")
                                         ->GetGameObject()
                                         .GetComponent<engine::ui::Label>()),
              30);
}

TEST_F(CardShopPictureTest, TheDeckPopupAndTheLibraryPages) {
    auto deck = std::make_unique<UIInfoDeckInfoPopupData>();
    deck->mUserDeckInfoData.mDeckName = "Mine";
    for (const int64_t index : {2001, 2006, 3001, 2012, 2009, 3007})
        deck->mUserDeckInfoData.lCardDatas.push_back({index, 2, 3});
    auto* deckPopup = Open<UIWindowDeckInfoPopup>(std::move(deck));
    ASSERT_NE(deckPopup, nullptr);
    const auto deckPicture = Render("deck-popup");
    ASSERT_TRUE(deckPicture);
    EXPECT_GT(GlyphPixels(*deckPicture, *deckPopup->mNameText), 30);
    const UICardItem3D& shown = *deckPopup->mDetail->CardItem;
    EXPECT_FALSE(SameColor(ArtOf(*deckPicture, shown), FrameAbove(*deckPicture, shown.GetGameObject())));
    // The popup is closed first so that it cannot lie over the library in the next pictures.
    deckPopup->Close();

    auto* library = Open<UIWindowLibrary>();
    ASSERT_NE(library, nullptr);
    const auto codexPicture = Render("codex");
    ASSERT_TRUE(codexPicture);
    auto& codex = *library->lTabOpenPageList[0]->GetComponent<UIWindowLibrary_Codex>();
    EXPECT_GT(GlyphPixels(*codexPicture, *codex.getPlaceLabel), 30);
    const UICardItem3D& codexCard = *codex.mDetail->CardItem;
    EXPECT_FALSE(
        SameColor(ArtOf(*codexPicture, codexCard), FrameAbove(*codexPicture, codexCard.GetGameObject())));

    Click(*library->lTabBtnList[2].off);
    const auto collections = Render("collections");
    ASSERT_TRUE(collections);
    int rows = 0;
    for (auto* row : library->lTabOpenPageList[2]->GetComponentsInChildren<UIScrollItemCollection>()) {
        // Rows switched off themselves or through a parent are left out, so the count covers only
        // rows that can be seen.
        if (!row->GetGameObject().IsActiveInHierarchy())
            continue;
        ++rows;
        EXPECT_GT(GlyphPixels(*collections, *row->mNameText), 50);
    }
    EXPECT_EQ(rows, 1) << "one unit set";
}

}  // namespace
