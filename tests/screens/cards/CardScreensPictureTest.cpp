/*
 * Draws the card screens with the software renderer and judges the pictures by their pixels. Each
 * test opens a window over the player's cards, steps some frames, renders, and samples colours at
 * the world positions of the widgets. Most checks compare a card's spot with a reference colour,
 * taken from the window's face or from an earlier picture, so they depend on layout and contrast
 * rather than on exact images. The camera set-up and the pixel lookup must agree on one world unit
 * a pixel.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_view/UICardDetailInfo.h"
#include "battle_view/UICardItem3D.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "screens/cards/UICardDeck_SelectableCardItem.h"
#include "screens/cards/UIWindowCardInfoPopup.h"
#include "screens/cards/UIWindowDeck.h"
#include "screens/cards/UIWindowUpgradeCard.h"
#include "screens/cards/UIWindowUpgradeCardResult.h"
#include "tests/screens/cards/CardScreensFixture.h"
#include "tests/support/SampleTables.h"
#include "tests/support/TestPictures.h"

namespace {

// Table indexes dealt out in turn by SetUp, so serial 100 + i holds entry i % 9. Serials 102 and
// 111 are therefore both 2006, and 103 and 112 both 2008, which the upgrade test relies on.
constexpr int64_t kUnits[] = {2001, 2003, 2006, 2008, 2012, 2017, 3001, 3007, 3012};

// The card screens drawn by the software renderer on the portrait screen, one world unit a pixel.
class CardScreensPictureTest : public cards_test::CardScreensFixture {
protected:
    static constexpr engine::Color kBackground{0.3f, 0.3f, 0.3f, 1};

    void SetUp() override {
        CardScreensFixture::SetUp();
        // Text needs a real font backend to appear in the picture; TearDown takes it away again
        // after the base has finished.
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        // The orthographic size is half the visible height, so half the screen's height makes one
        // world unit cover one pixel.
        camera.SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(kBackground);
        // Serials 100 to 123, with attack running from 1 to 5 and HP from 2 to 5.
        for (int i = 0; i < 24; ++i)
            AddCard(100 + i, kUnits[i % std::size(kUnits)], 1 + i % 5, 2 + i % 4);
    }
    void TearDown() override {
        CardScreensFixture::TearDown();
        engine::Fonts::SetBackend(nullptr);
    }

    // The picture's pixel at a world point (one unit a pixel, origin at the centre, y up).
    static engine::Color At(const engine::Texture& picture, engine::Vector3 world) {
        // World y grows upwards and picture rows grow downwards, hence the minus sign: a point at
        // y -760 is read 760 rows below the middle. The casts cut fractions towards the centre.
        return picture.GetPixel(engine::Screen::Width() / 2 + static_cast<int>(world.x),
                                engine::Screen::Height() / 2 - static_cast<int>(world.y));
    }
    // Where the thumbnail of the grid's cell shows that card.
    static engine::Vector3 ThumbnailOf(const UICardDeck_Card_List& grid, int index) {
        // The index is the item's place in the list, not its place on the screen, and the list
        // must currently hold a cell for it.
        const engine::GameObject* cell = grid.mCardListView->GetItemObject(index);
        EXPECT_NE(cell, nullptr);
        return cell->GetComponent<UICardDeck_SelectableCardItem>()
            ->cardItem2DHolder->GetTransform()
            .GetPosition();
    }
    // Adds up the three colour differences and ignores alpha. A shift of 0.03 in each channel sums
    // to 0.09 and counts as the same colour; 0.04 in each sums to 0.12 and differs.
    static bool Differs(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.1f;
    }

    // Pixels of the square around the point, every other one, that have the colour.
    static int PixelsLike(const engine::Texture& picture, engine::Vector3 point, engine::Color color) {
        // Offsets from -30 to 30 in steps of 2 give 31 by 31, or 961, samples. The limits of 100
        // used by the tests are thus about a tenth of the square.
        int pixels = 0;
        for (int dy = -30; dy <= 30; dy += 2)
            for (int dx = -30; dx <= 30; dx += 2)
                pixels += !Differs(
                    At(picture, point + engine::Vector3{static_cast<float>(dx), static_cast<float>(dy), 0}),
                    color);
        return pixels;
    }

    // Steps one frame first, so that a change made just before the call is in the picture. The
    // result can be null, which callers check before reading pixels.
    std::shared_ptr<engine::Texture> Render(const char* picture) {
        StepFrames(1);
        return engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(),
                                                      picture);
    }
};

TEST_F(CardScreensPictureTest, DeckEdit) {
    AddDeck(1, {100, 101, 102, 106}, "Alpha");
    AddDeck(2);
    auto* window = UIManager::Instance().OpenModalWindow<UIWindowDeck>();
    ASSERT_NE(window, nullptr);
    window->OnClickEditDeck(1);
    StepFrames(4);
    const auto picture = Render("deck-edit");
    ASSERT_NE(picture, nullptr);
    // A reference colour from a fixed point of the window. The point belongs to the present layout
    // and has to move with it, or the comparisons below lose their meaning.
    const engine::Color frame = At(*picture, {-280, -760, 0});
    EXPECT_TRUE(Differs(At(*picture, ThumbnailOf(*window->MyCardListUI, 0)), frame))
        << "the cell shows its card";
    EXPECT_TRUE(Differs(At(*picture, ThumbnailOf(*window->MyCardListUI, 1)), frame));
}

TEST_F(CardScreensPictureTest, GridWithGradePopup) {
    AddDeck(1, {100, 101});
    auto* window = UIManager::Instance().OpenModalWindow<UIWindowDeck>();
    ASSERT_NE(window, nullptr);
    StepFrames(4);
    // Taken before the popup opens, to learn what colour each thumbnail has when nothing lies over
    // it.
    const auto before = Render("grid");
    ASSERT_NE(before, nullptr);
    window->MyCardListUI->OnClickGrade();
    const auto picture = Render("grid-grade-popup");
    ASSERT_NE(picture, nullptr);
    // A thumbnail under the popup: its art showed before, the popup's face covers it now.
    const engine::Vector3 popup = window->MyCardListUI->FilterGradeUI->mPopup->GetTransform().GetPosition();
    const auto& items = window->MyCardListUI->mCardListView->GetItems();
    bool covered = false;
    for (const ListViewItem& item : items) {
        const engine::Vector3 art = ThumbnailOf(*window->MyCardListUI, item.mIndex);
        // Only thumbnails centred within 200 units across and 40 up or down of the popup's centre
        // are judged. The sampled square reaches 30 further, so the popup's face has to cover 230
        // by 70 units each way from its centre.
        if (std::fabs(art.x - popup.x) > 200 || std::fabs(art.y - popup.y) > 40)
            continue;
        covered = true;
        EXPECT_EQ(PixelsLike(*picture, art, At(*before, art)), 0) << "the popup covers the cell's art";
    }
    // Without this, the test would pass with nothing checked if the layout moved the cells away
    // from the popup.
    EXPECT_TRUE(covered) << "a cell lies under the popup";
}

// A card's popup opened from its cell's info button covers the deck screen's grid, art and all.
TEST_F(CardScreensPictureTest, CardPopupOverTheDeckScreen) {
    AddDeck(1, {100, 101});
    auto* window = UIManager::Instance().OpenModalWindow<UIWindowDeck>();
    ASSERT_NE(window, nullptr);
    StepFrames(4);
    const auto before = Render("deck");
    ASSERT_NE(before, nullptr);
    const UICardDeck_Card_List& grid = *window->MyCardListUI;
    const engine::GameObject* cell = grid.mCardListView->GetItemObject(1);
    ASSERT_NE(cell, nullptr);
    const engine::Vector3 art = ThumbnailOf(grid, 1);
    const engine::Color artColor = At(*before, art);
    // The art's colour must fill a good part of the square at first; otherwise finding none of it
    // later would prove nothing.
    ASSERT_GT(PixelsLike(*before, art, artColor), 100) << "the cell shows its art";

    // Calls the button's handler directly, so this does not depend on pointer routing.
    cell->GetComponent<UICardDeck_SelectableCardItem>()->OnClickInfoBtn();
    auto* popup = UIManager::Instance().FindUIWindow<UIWindowCardInfoPopup>(true);
    ASSERT_NE(popup, nullptr);
    const auto covered = Render("card-popup-over-deck");
    ASSERT_NE(covered, nullptr);
    EXPECT_EQ(PixelsLike(*covered, art, artColor), 0) << "the popup covers the cell's art";
}

// The grid scrolled by half a cell, so that rows stand past both edges of its clip: with their art drawn
// and hidden, the pictures differ inside the clip and nowhere outside it.
TEST_F(CardScreensPictureTest, RecycledCellsArtIsCutToTheGridsClip) {
    // Adds serials 200 to 223 for 48 cards in total, which gives the grid enough rows to scroll.
    for (int i = 0; i < 24; ++i)
        AddCard(200 + i, kUnits[i % std::size(kUnits)]);
    AddDeck(1, {100, 101});
    auto* window = UIManager::Instance().OpenModalWindow<UIWindowDeck>();
    ASSERT_NE(window, nullptr);
    StepFrames(4);
    UIListView& list = *window->MyCardListUI->mCardListView;
    // Moves the content by 420 units, one row and a half. The half matters: a whole number of rows
    // would leave no cell cut by the clip's edges.
    list.GetGameObject().GetComponent<engine::ui::ScrollView>()->MoveRelative({0, 1.5f * 280, 0});
    StepFrames(2);
    const auto withArt = Render("grid-scrolled-clip");
    ASSERT_NE(withArt, nullptr);
    // Hides only the art and leaves the cells themselves active, so the difference between the two
    // pictures comes from the art alone.
    for (auto* cell : list.GetGameObject().GetComponentsInChildren<UICardDeck_SelectableCardItem>())
        cell->cardItem2DHolder->SetActive(false);
    const auto withoutArt = Render("grid-scrolled-clip-no-art");
    ASSERT_NE(withoutArt, nullptr);

    const engine::ui::Panel* panel = engine::ui::Panel::Find(list.GetGameObject());
    ASSERT_NE(panel, nullptr);
    // The clip is asked for in the camera's screen space, so it can be compared with picture
    // coordinates directly.
    const auto clip = panel->GetScreenClip(*engine::Camera::GetAllCameras().front());
    ASSERT_TRUE(clip.has_value());
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < withArt->GetHeight(); ++y)
        for (int x = 0; x < withArt->GetWidth(); ++x) {
            const bool art = Differs(withArt->GetPixel(x, y), withoutArt->GetPixel(x, y));
            // The half pixel tests the pixel's centre, so a pixel on the clip's edge is counted on
            // the side where most of it lies.
            const bool inClip = clip->Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            (inClip ? inside : outside) += art;
        }
    // Guards the check below, which would also hold if no art were drawn at all.
    EXPECT_GT(inside, 1000) << "the cells show their art";
    EXPECT_EQ(outside, 0) << "no art past the grid's clip";
}

TEST_F(CardScreensPictureTest, UpgradeWithThreeResourcesAndItsResult) {
    // Gives card 2006 the next grade 2012, since the target, serial 102, is a 2006 and needs one
    // to be upgradable. The pattern is 8 characters long with its line break, which is the length
    // replaced. The tables are loaded before the window opens and reads them.
    engine::testing::LoadSampleBundleTables([](std::string_view path, std::string text) {
        if (path.ends_with("card.csv")) {
            if (const auto at = text.find("\n2006,0,"); at != std::string::npos)
                text.replace(at, 8, "\n2006,2012,");
        }
        return text;
    }).LoadResourcesTablesNow("en");
    UserManager::Instance().mUpgradeCardProbabilityData.SetData(UpgradeCardProbabilityData{3, 333, 12345});
    auto data = std::make_unique<UIInfoUpgradeCardData>();
    data->upgradeCardData = *UserManager::Instance().mUserData.mUserCards.GetData(102);
    auto* window = UIManager::Instance().OpenModalWindow<UIWindowUpgradeCard>(std::move(data));
    ASSERT_NE(window, nullptr);
    StepFrames(4);
    // These serials are a 2008, a 2006 and a 2008, the same grade as the target, so the window can
    // take them as resources.
    for (int64_t cardSN : {103, 111, 112})
        window->AddCardFromCardListSlot(*UserManager::Instance().mUserData.mUserCards.GetData(cardSN));
    StepFrames(3);
    const auto upgradePicture = Render("upgrade-three-resources");
    ASSERT_NE(upgradePicture, nullptr);
    // The window's bare face at a fixed point, which is what a slot without a drawn card would
    // show.
    const engine::Color face = At(*upgradePicture, {-500, 700, 0});
    std::vector<const UICardItem3D*> cards{window->mUpgradeCardTargetDataUI.Get()};
    for (const auto& slot : window->mResourceCardIconList)
        cards.push_back(slot->cardItem.Get());
    for (const UICardItem3D* card : cards) {
        ASSERT_NE(card, nullptr);
        // Some samples may match the face by chance, so fewer than 100 of the 961 is accepted
        // instead of none.
        EXPECT_LT(PixelsLike(*upgradePicture, card->GetGameObject().GetTransform().GetPosition(), face), 100)
            << "the target and every resource show their card";
    }

    auto result = std::make_unique<UIInfoCardUpgradeResultData>();
    result->mBeforeCardData = *UserManager::Instance().mUserData.mUserCards.GetData(102);
    // Starts from a copy of the card before the upgrade, so only the index and attack differ:
    // serial 102 goes from attack 3 to 5 and keeps its HP of 4.
    CardData after = *result->mBeforeCardData;
    after.mIndex = 2012;
    after.mAtk += 2;
    result->mAfterCardData = after;
    ASSERT_NE(UIManager::Instance().OpenModalWindow<UIWindowUpgradeCardResult>(std::move(result)), nullptr);
    auto* resultWindow = UIManager::Instance().FindUIWindow<UIWindowUpgradeCardResult>(true);
    StepFrames(3);
    const auto resultPicture = Render("upgrade-result");
    ASSERT_NE(resultPicture, nullptr);
    for (const UICardDetailInfo* panel : {resultWindow->mBeforeUI.Get(), resultWindow->mAfterUI.Get()}) {
        ASSERT_NE(panel->CardItem, nullptr);
        const engine::Vector3 centre = panel->CardItem->GetGameObject().GetTransform().GetPosition();
        // The reference colour comes from this same picture, at a point on the result window's
        // face, because the earlier window's face need not have the same colour.
        EXPECT_LT(PixelsLike(*resultPicture, centre, At(*resultPicture, {-440, 0, 0})), 100)
            << "the detail panel shows a card, not the window's face";
    }
}

}  // namespace
