/*
 * Draws the battle-entry windows with the software renderer and checks single pixels, so that a
 * window whose state is right but which draws nothing still fails. A test prepares the user data,
 * opens a window, lets time run until its animation has settled, renders the picture and then
 * looks up points by the positions of the window's own objects. Comparisons are by tolerance or by
 * which colour channel leads, not against stored images. The camera is scaled so that world
 * positions convert to pixels by an offset alone, which the pixel and glyph helpers depend on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle_view/BattleWindows.h"
#include "battle_view/CardArtDrawing.h"
#include "battle_view/CardShapes.h"
#include "battle_view/UIMulliganWindowData.h"
#include "engine/core/Camera.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/render/TtfFontBackend.h"
#include "screens/lobby/UIInfoMatchingResultData.h"
#include "screens/lobby/UIReady_StageList.h"
#include "screens/lobby/UIScrollItemStage.h"
#include "screens/lobby/UIWindowGameResult.h"
#include "screens/lobby/UIWindowMatching.h"
#include "screens/lobby/UIWindowReady.h"
#include "screens/lobby/UIWindowStageDisconnectPopup.h"
#include "screens/lobby/UIWindowStageMulligan.h"
#include "screens/lobby/UIWindowStageTutorial.h"
#include "shell/TutorialManager.h"
#include "tests/screens/lobby/BattleEntryFixture.h"
#include "tests/support/TestPictures.h"
#include "ui/UIInfoRecord.h"
#include "ui/UIWindowCallBackData.h"

namespace {

using testing_decks::CompleteDeck;
using testing_decks::GiveDeck;

constexpr engine::Color kBackground{0.3f, 0.3f, 0.3f, 1};

// Compares red, green and blue one by one and ignores alpha. The default tolerance is about 0.024,
// so 0.30 and 0.32 are near while 0.30 and 0.33 are not; one channel out of range is enough to
// fail.
bool Near(engine::Color actual, engine::Color expected, float tolerance = 6.0f / 255) {
    return std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
           std::fabs(actual.b - expected.b) <= tolerance;
}

// The battle-entry windows drawn by the software renderer on the portrait screen, a world unit a pixel.
class BattleEntryPictureTest : public battle_entry_testing::BattleEntryFixture {
protected:
    void SetUp() override {
        BattleEntryFixture::SetUp();
        // Label checks need real glyphs in the picture, so the font backend is in place before a
        // window is opened.
        engine::Fonts::SetBackend(std::make_unique<engine::TtfFontBackend>());
        auto& camera = engine::GameObject::Create("UICamera").AddComponent<engine::Camera>();
        // The orthographic size is half the visible height. On a screen 1000 pixels high it is
        // 500, so 1000 world units fill 1000 pixels. Another size would make At read the wrong
        // places.
        camera.SetOrthographicSize(static_cast<float>(engine::Screen::Height()) / 2);
        camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera.SetBackgroundColor(kBackground);
    }
    void TearDown() override {
        // The reverse of SetUp: the windows and their labels go before the font backend they draw
        // with.
        BattleEntryFixture::TearDown();
        engine::Fonts::SetBackend(nullptr);
    }

    // The result of a ranked win from that tier point to 205, with ten wins.
    static UIWindowGameResult* OpenRankedWin(std::int32_t previousTierPoint) {
        // The new tier point and the win count are read from the user's arena data, while the old
        // point travels in the window's record. Both have to be set before opening; from 190 to
        // 205 makes a gain of 15.
        ArenaData& arena = UserManager::Instance().mUserData.mArenaData;
        arena.mWinCount = 10;
        arena.mCurrentTierPoint = 205;
        UIGameReultData data;
        data.stageIndex = 201;
        data.mResult = GameResultType::WIN;
        data.prevTierPoint = previousTierPoint;
        return UIManager::Instance().OpenModalWindow<UIWindowGameResult>(
            std::make_unique<UIInfoRecord<UIGameReultData>>(data));
    }

    std::shared_ptr<engine::Texture> Render(const char* name) {
        // One more frame lets changes made since the last step, such as a click on a card, reach
        // the drawn objects. The name identifies the picture.
        StepFrames(1);
        return engine::testing::RenderSoftwarePicture(engine::Screen::Width(), engine::Screen::Height(),
                                                      name);
    }
    // The pixel of a world point, y up from the screen's centre.
    static engine::Color At(const engine::Texture& picture, engine::Vector3 world) {
        // World y points up and picture rows run down, hence the minus. On a 1000 by 2000 picture
        // the point (-220, 100) is pixel (280, 900). Fractions are cut toward zero, so a point can
        // be off by under a pixel.
        return picture.GetPixel(engine::Screen::Width() / 2 + static_cast<int>(world.x),
                                engine::Screen::Height() / 2 - static_cast<int>(world.y));
    }
    // Some pixel of the label's box differs from the box's corner: its glyphs were drawn.
    static bool HasGlyphs(const engine::Texture& picture, const engine::ui::Label& label) {
        const engine::Vector3 centre = label.GetTransform().GetPosition();
        const engine::Vector2 size = label.GetSize();
        // The top left corner of the box stands for the ground behind the text. The wide tolerance
        // of 0.2 keeps slight shading from counting as a glyph, and text close to the ground's
        // colour is not detected.
        const engine::Color corner = At(picture, {centre.x - size.x / 2, centre.y + size.y / 2, 0});
        // A few rows across the box, for labels wrapped onto more than one line.
        for (const float dy : {-size.y / 4, 0.0f, size.y / 4}) {
            // Every second pixel is tried. A box of 200 by 40 is read in rows at -10, 0 and 10,
            // from -100 up to 98, and the first clear difference ends the search.
            for (float dx = -size.x / 2; dx < size.x / 2; dx += 2) {
                if (!Near(At(picture, {centre.x + dx, centre.y + dy, 0}), corner, 0.2f)) {
                    return true;
                }
            }
        }
        return false;
    }
    // The path runs from the window's own transform, with slashes between child names. Null means
    // either that nothing is at the path or that the object there has no label.
    static const engine::ui::Label* FindLabel(const UIBaseWindow& window, std::string_view path) {
        const engine::Transform* found = window.GetTransform().Find(path);
        return found ? found->GetGameObject().GetComponent<engine::ui::Label>() : nullptr;
    }
};

TEST_F(BattleEntryPictureTest, TheReadyWindowShowsAPracticeStageWithItsDifficultyAndALitStart) {
    GiveDeck(1, CompleteDeck());
    UserData& data = UserManager::Instance().mUserData;
    // The stage is chosen through the user data, as the window's argument carries a callback only.
    // These values therefore have to be set before it opens.
    data.mLastSelectStageMode = StageModeType::PVE;
    data.mLastSelectStageIndex = 101;
    auto* ready =
        UIManager::Instance().OpenModalWindow<UIWindowReady>(std::make_unique<UIWindowCallBackData>([] {}));
    ASSERT_NE(ready, nullptr);
    StepFrames(3);
    const auto picture = Render("ready-practice");
    ASSERT_TRUE(picture);
    ASSERT_TRUE(ready->IsStartLit());
    const engine::Transform* start = ready->GetTransform().Find("Start");
    ASSERT_NE(start, nullptr);
    // A point 220 units left of the button's centre reads the button's face. Warm means here that
    // red leads blue by more than 0.2, which leaves the exact shade free to change.
    const engine::Vector3 edge = start->GetPosition() + engine::Vector3{-220, 0, 0};
    const engine::Color lit = At(*picture, edge);
    EXPECT_GT(lit.r, lit.b + 0.2f) << "the lit start face is the warm one";
    const engine::ui::Label* startText = FindLabel(*ready, "Start/Label");
    ASSERT_NE(startText, nullptr);
    EXPECT_TRUE(HasGlyphs(*picture, *startText));

    // The chosen practice row: its difficulty bar in the difficulty row's colour.
    UIListView* list = ready->GetPVEStage()->GetListView();
    ASSERT_NE(list, nullptr);
    engine::GameObject* row = list->GetItemObject(0);
    ASSERT_NE(row, nullptr);
    const auto* stage = row->GetComponent<UIScrollItemStage>();
    // The bars below belong to the lit face of the row. Their pixels mean something only if that
    // face is on and at least one bar is shown, so both are asserted before the lookup.
    ASSERT_TRUE(stage->IsLitFaceShown());
    ASSERT_GE(stage->ShownBarCount(true), 1);
    const engine::Transform* bar = row->GetTransform().Find("On/Difficulty/Bar0");
    ASSERT_NE(bar, nullptr);
    // The sample deck is far weaker than the stage's computer: the green row.
    const engine::Color shown = At(*picture, bar->GetPosition());
    // The colour is checked twice: the row's configured colour must be green, and so must the
    // pixel at the bar. The second fails if the bar is covered or was never drawn in its colour.
    const engine::Color row_colour = stage->GetBarColor(0);
    EXPECT_GT(row_colour.g, row_colour.r);
    EXPECT_GT(shown.g, shown.r + 0.1f);
    EXPECT_GT(shown.g, shown.b + 0.1f);
}

TEST_F(BattleEntryPictureTest, TheMatchingMulliganAndDisconnectWindowsDrawTheirTexts) {
    UserManager::Instance().mUserData.mLastSelectStageIndex = 201;
    auto record = std::make_unique<UIInfoMatchingResultData>();
    record->waitSec = 20;
    auto* matching = UIManager::Instance().OpenModalWindow<UIWindowMatching>(std::move(record));
    ASSERT_NE(matching, nullptr);
    auto picture = Render("matching");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(HasGlyphs(*picture, *FindLabel(*matching, "RemainPanel/RemainTime")));
    EXPECT_TRUE(HasGlyphs(*picture, *FindLabel(*matching, "PlayerSlot/UserName")));
    // The tier's commander art beside the slot, in its own colour against the window's frame.
    const engine::Transform* commander = matching->GetTransform().Find("PlayerSlot/CardView");
    ASSERT_NE(commander, nullptr);
    ASSERT_EQ(commander->GetChildCount(), 1);
    // Compares a point on the figure with one 150 below the holder's centre. They must differ by
    // more than 0.05 in some channel; with no art drawn, both would show the same frame.
    const engine::Vector3 art = commander->GetPosition();
    EXPECT_FALSE(Near(At(*picture, art + engine::Vector3{-60, -50, 0}),
                      At(*picture, art + engine::Vector3{0, -150, 0}), 0.05f))
        << "the commander art shows";
    // Each window is closed before the next one opens, so that the pictures do not show one lying
    // over another.
    matching->Close();

    UserManager::Instance().SetCurrentPlayStage(101);
    UIMulliganPopupData data;
    // Thirty cards with serials 1 to 30, alternating between a unit card for odd serials and a
    // magic card for even ones. The serials must differ, since they tell copies of one card apart.
    for (int serial = 1; serial <= 30; ++serial) {
        CardData card;
        card.mCardSN = serial;
        card.mIndex = serial % 2 ? 2001 : 3002;
        data.lMulliganCardData.push_back(card);
    }
    data.firstAttackTeam = true;
    // A point in server time, not a duration: with the clock fixed at kNow it leaves 30 seconds to
    // choose.
    data.mulliganTime = kNow + 30;
    auto* mulligan = dynamic_cast<UIWindowStageMulligan*>(BattleWindows::OpenOrRedraw(
        BattleWindows::kMulligan,
        std::make_unique<UIMulliganWindowData>(data, [](std::vector<CardData>) {})));
    ASSERT_NE(mulligan, nullptr);
    // Two cells are marked and cell 1 is left alone as the plain one to compare with. Both samples
    // are taken at the same offset, 60 below the cell's centre.
    mulligan->Cells()[0]->OnClickCard();
    mulligan->Cells()[4]->OnClickCard();
    picture = Render("mulligan-two-marks");
    ASSERT_TRUE(picture);
    const engine::Vector3 marked =
        mulligan->Cells()[0]->GetTransform().GetPosition() + engine::Vector3{0, -60, 0};
    const engine::Vector3 plain =
        mulligan->Cells()[1]->GetTransform().GetPosition() + engine::Vector3{0, -60, 0};
    EXPECT_FALSE(Near(At(*picture, marked), At(*picture, plain), 0.05f)) << "the mark tints a marked card";
    EXPECT_TRUE(HasGlyphs(*picture, *FindLabel(*mulligan, "Card0/CardName")));
    mulligan->Close();

    // The user's key is set to the 7 that the message carries, so the popup is about the player's
    // own lost connection and uses its two-line panel.
    UserManager::Instance().mUserData.mInfo.mUserKey = 7;
    auto* popup = UIWindowStageDisconnectPopup::Open({PVPDisconnectMessageType::My_Disconnect, 7, 20});
    ASSERT_NE(popup, nullptr);
    picture = Render("disconnect-own");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(HasGlyphs(*picture, *FindLabel(*popup, "TwolinePanel/TopText")));
}

TEST_F(BattleEntryPictureTest, TheResultShowsARankedWinWithRankUpAndAPlainLoss) {
    auto* result = OpenRankedWin(190);
    ASSERT_NE(result, nullptr);
    // Waits out the delay before the counting and one second more, so that the tier point label
    // has reached its final 205 when the picture is taken.
    StepSeconds(UIWindowGameResult::kWinCountDelay + 1);
    auto picture = Render("result-ranked-win-rank-up");
    ASSERT_TRUE(picture);
    EXPECT_EQ(result->GetCurrentTierPointText(), "205");
    EXPECT_TRUE(HasGlyphs(*picture, *FindLabel(*result, "GetTierPoint")));
    EXPECT_TRUE(HasGlyphs(*picture, *FindLabel(*result, "CurrentTierPoint")));
    result->Close();

    // The arena data still says 205 from the win above, and 190 is passed as the old point. The
    // gain text is nevertheless empty, which shows that this practice stage reports no tier points
    // even when the two values differ.
    UIGameReultData data;
    data.stageIndex = 101;
    data.mResult = GameResultType::LOSE;
    data.prevTierPoint = 190;
    result = UIManager::Instance().OpenModalWindow<UIWindowGameResult>(
        std::make_unique<UIInfoRecord<UIGameReultData>>(data));
    ASSERT_NE(result, nullptr);
    picture = Render("result-plain-loss");
    ASSERT_TRUE(picture);
    EXPECT_EQ(result->GetTierPointText(), "");
}

TEST_F(BattleEntryPictureTest, ARiseToANewCommanderShowsBothCommandersFiguresBesideTheirHitPoints) {
    // The gold row must be in the tables before the result is opened. The step from 195 to 205
    // then crosses from silver into gold, and the two tiers have different commanders.
    LoadTablesWithAGoldCommander();
    auto* result = OpenRankedWin(195);
    ASSERT_NE(result, nullptr);
    // Covers the delay, ten counting steps and a second of reserve, so that the commander panel
    // has come up by the time of the picture.
    StepSeconds(UIWindowGameResult::kWinCountDelay + 10 * UIWindowGameResult::kCountStepSeconds + 1);
    const auto picture = Render("result-commander-up");
    ASSERT_TRUE(picture);

    // Silver's commander on the left, gold's on the right, each its own full figure.
    const engine::Transform* panel = result->GetTransform().Find("CommanderHPPanel");
    ASSERT_NE(panel, nullptr);
    // The two holders share one name, so a lookup by path could not tell them apart. Walking the
    // children keeps their order, silver first and gold second, and the table of figures below
    // follows it.
    std::vector<const engine::Transform*> holders;
    for (int i = 0; i < panel->GetChildCount(); ++i) {
        if (const engine::Transform* child = panel->GetChild(i);
            child->GetGameObject().GetName() == "CardView") {
            holders.push_back(child);
        }
    }
    ASSERT_EQ(holders.size(), 2u);
    // Each pair names the full figure that has to be drawn and the card art of the same commander
    // that must not be drawn in its place.
    const std::pair<const char*, const char*> figures[] = {{"unit_warlord_grom", "art_warlord_grom"},
                                                           {"unit_commander_aria", "art_commander_aria"}};
    for (std::size_t i = 0; i < holders.size(); ++i) {
        const auto [figure, card] = figures[i];
        // Exactly one child means that the holder has its figure and nothing was added to it
        // twice.
        ASSERT_EQ(holders[i]->GetChildCount(), 1u) << figure;
        EXPECT_TRUE(engine::Resources::HasTemplate(CardArtDrawing::PlayerSprite(figure))) << figure;
        // Away from the emblem, the figure's body shows in its own colour.
        const engine::Vector3 body = holders[i]->GetPosition() + engine::Vector3{-60, -50, 0};
        EXPECT_TRUE(Near(At(*picture, body), CardShapes::ColorOfName(figure))) << figure;
        EXPECT_FALSE(Near(At(*picture, body), CardShapes::ColorOfName(card))) << figure;
    }
}

TEST_F(BattleEntryPictureTest, TutorialBalloonsAndTheReadyOverlayDrawTheirMessages) {
    // A new player's ready window: the overlay of the first tutorial points at Start.
    GiveDeck(1, CompleteDeck());
    // Tutorial mode together with a fresh tutorial state brings up the overlay. The fixture drops
    // the tutorial singleton after each test, so no earlier completion hides it.
    UserManager::Instance().mUserData.mLastSelectStageMode = StageModeType::Tutorial;
    auto* ready =
        UIManager::Instance().OpenModalWindow<UIWindowReady>(std::make_unique<UIWindowCallBackData>([] {}));
    ASSERT_NE(ready, nullptr);
    StepSeconds(1);
    auto picture = Render("ready-tutorial-overlay");
    ASSERT_TRUE(picture);
    const engine::ui::Label* overlayMessage =
        FindLabel(*ready, "TutorialStage/Tutorial/RootPanel/Balloon/Message");
    ASSERT_NE(overlayMessage, nullptr);
    // A hidden label still has a position and a size, and the glyph search would then read
    // whatever is drawn there. The label has to be active before its pixels say anything about it.
    ASSERT_TRUE(overlayMessage->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(HasGlyphs(*picture, *overlayMessage));
    const engine::Transform* pointer = ready->GetTransform().Find("TutorialStage/Tutorial/RootPanel/Pointer");
    ASSERT_NE(pointer, nullptr);
    const engine::Color mark = At(*picture, pointer->GetPosition());
    // Red must lead blue by more than 0.3 at the pointer's own position.
    EXPECT_GT(mark.r, mark.b + 0.3f) << "the pointer in the warm placeholder colour";

    // Its close button completes the tutorial: the overlay stays closed from then on.
    ready->GetTransform()
        .Find("TutorialStage/Tutorial/RootPanel/Balloon/Close")
        ->GetGameObject()
        .GetComponent<engine::ui::Button>()
        ->Click();
    StepFrames(1);
    // The click has to do two things: record step 2 as complete, which keeps the overlay from
    // returning, and hide it at once. The label pointer is still good here because the ready
    // window is closed only afterwards.
    EXPECT_TRUE(TutorialManager::Instance().IsCompleteStep(2));
    EXPECT_FALSE(overlayMessage->GetGameObject().IsActiveInHierarchy());
    ready->Close();

    // The third battle step: its message in the balloon left of the pointer.
    auto* step = UIWindowStageTutorial::Open(3, nullptr, nullptr);
    ASSERT_NE(step, nullptr);
    StepFrames(2);
    picture = Render("tutorial-step-balloon");
    ASSERT_TRUE(picture);
    // The step window has several balloons and reports the one it is showing. Its name and text
    // are compared first, so that the glyph check is made on the right balloon.
    const UITutorialArrowMessage* balloon = step->GetShownArrowMessage();
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->GetGameObject().GetName(), "Arrow2");
    EXPECT_EQ(balloon->GetMessageText()->GetText(), GameTableManager::GetText(3400403));
    EXPECT_TRUE(HasGlyphs(*picture, *balloon->GetMessageText()));
    EXPECT_FALSE(balloon->GetBuffMessageText()->GetGameObject().IsActiveSelf()) << "the step has no icon";
}

}  // namespace
