#include <gtest/gtest.h>

#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardIcons.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/FontBackend.h"
#include "engine/render/TtfFontBackend.h"
#include "screens/cards/UICardGachaItem.h"
#include "screens/cards/UICardGachaOpenEffectItem.h"
#include "screens/cards/UICardGachaResultItem.h"
#include "screens/cards/UIWindowCardInfoPopup.h"
#include "screens/cards/UIWindowDeckInfoPopup.h"
#include "screens/cards/UIWindowGacha.h"
#include "screens/cards/UIWindowGachaResult.h"
#include "screens/cards/UIWindowLibrary.h"
#include "tests/screens/cards/CardShopFixture.h"
#include "tests/support/TestPictures.h"
#include "ui/UIBoolInfoData.h"
#include "ui/UIGachaCardData.h"
#include "ui/UIInfoCardPopupData.h"
#include "ui/UIInfoDeckInfoPopupData.h"

namespace {

class CardShopPictureTest : public cardshoptest::CardShopFixture {
protected:
    void SetUp() override {
        CardShopFixture::SetUp();
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
    }
    void TearDown() override {
        CardShopFixture::TearDown();
        engine::Fonts::SetBackend(nullptr);
    }

    std::shared_ptr<engine::Texture> Render(const char* name) {
        StepFrames(3);
        return engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(),
                                                      name);
    }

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

TEST_F(CardShopPictureTest, TheShopAndItsOpening) {
    auto* shop = Open<UIWindowGacha>(std::make_unique<UIBoolInfoData>(true));
    ASSERT_NE(shop, nullptr);
    const auto shopPicture = Render("shop");
    ASSERT_TRUE(shopPicture);
    auto info = std::make_unique<UIGachaCardData>();
    info->mGachaCardData = NewCards({2006, 2001, 3001, 2009, 2018});
    auto* opening = Open<UIWindowGachaResult>(std::move(info));
    ASSERT_NE(opening, nullptr);
    ASSERT_TRUE(Render("reveal-page"));
    opening->OnClickNext();
    ASSERT_TRUE(Render("reveal-page-turned"));
    opening->OnClickNext();
    ASSERT_TRUE(Render("opening-grid"));
}

TEST_F(CardShopPictureTest, ThePopupsAndTheLibrary) {
    auto card = std::make_unique<UIInfoCardPopupData>();
    card->mCardData.mIndex = 2006;
    card->mCardData.mAtk = 4;
    card->mCardData.mHP = 5;
    card->mShowQuickBtn = true;
    ASSERT_NE(Open<UIWindowCardInfoPopup>(std::move(card)), nullptr);
    ASSERT_TRUE(Render("card-popup"));
    UIManager::Instance().FindUIWindow<UIWindowCardInfoPopup>(true)->Close();
    auto deck = std::make_unique<UIInfoDeckInfoPopupData>();
    deck->mUserDeckInfoData.mDeckName = "Mine";
    for (const int64_t index : {2001, 2006, 3001, 2012, 2009, 3007}) {
        deck->mUserDeckInfoData.lCardDatas.push_back({index, 2, 3});
    }
    ASSERT_NE(Open<UIWindowDeckInfoPopup>(std::move(deck)), nullptr);
    ASSERT_TRUE(Render("deck-popup"));
    UIManager::Instance().FindUIWindow<UIWindowDeckInfoPopup>(true)->Close();
    auto* library = Open<UIWindowLibrary>();
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(Render("codex"));
}

}  // namespace
