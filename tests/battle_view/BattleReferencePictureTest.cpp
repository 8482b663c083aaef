#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/BattleBoardLayout.h"
#include "battle/BattleTables.h"
#include "battle/Player.h"
#include "battle/Stat.h"
#include "battle/StatManager.h"
#include "battle_view/BattleHud.h"
#include "battle_view/BattleTouchInput.h"
#include "battle_view/HandCardView.h"
#include "battle_view/HandZoneView.h"
#include "battle_view/LaunchObject.h"
#include "battle_view/TouchSurfaceView.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TtfFontBackend.h"
#include "engine/storage/Files.h"
#include "tables/GameTableManager.h"
#include "tests/battle_view/BattlePictureFixture.h"

using namespace play_test;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// A pixel differs when a channel is off by more than this; a picture matches while few pixels differ.
constexpr float kPixelTolerance = 24.0f / 255;
constexpr double kDifferingShare = 0.005;

std::filesystem::path ReferencePath(const std::string& name) {
    return std::filesystem::path(CLIENT_SOURCE_DIR) / "tests/battle_view/references" / (name + ".png");
}

// Set by scripts/renew-references: the pictures drawn become the references.
bool Renewing() {
    const char* renew = std::getenv("CLIENT_RENEW_REFERENCES");
    return renew && std::string(renew) == "1";
}

double DifferingShare(const engine::Texture& drawn, const engine::Texture& reference) {
    int differing = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const engine::Color a = drawn.GetPixel(x, y);
            const engine::Color b = reference.GetPixel(x, y);
            if (std::fabs(a.r - b.r) > kPixelTolerance || std::fabs(a.g - b.g) > kPixelTolerance ||
                std::fabs(a.b - b.b) > kPixelTolerance) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (kWidth * kHeight);
}

// The battle drawn by the software renderer at chosen moments, in the client's portrait window, and held
// against the committed pictures.
class BattleReferencePictureTest : public battle_view_test::BattlePictureFixture {
protected:
    BattleReferencePictureTest() : BattlePictureFixture(kWidth, kHeight) {}

    void ExpectLooksLikeReference(const std::string& name) {
        const auto drawn = Render("battle-" + name);
        ASSERT_TRUE(drawn);
        std::string error;
        const std::filesystem::path path = ReferencePath(name);
        if (Renewing()) {
            ASSERT_TRUE(engine::storage::Files::MakeFolders(path.parent_path()));
            ASSERT_TRUE(engine::PngWriter::Save(*drawn, path, error)) << error;
            return;
        }
        const auto bytes = engine::storage::Files::ReadBytes(path);
        ASSERT_TRUE(bytes) << "no reference " << path << ": run scripts/renew-references";
        const auto reference = engine::ImageDecoder::Decode(*bytes, name);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->GetWidth(), kWidth);
        ASSERT_EQ(reference->GetHeight(), kHeight);
        EXPECT_LE(DifferingShare(*drawn, *reference), kDifferingShare) << name;
    }

    HandCardView& ViewOf(const RuntimeCardPtr& card) { return *screen->HandView(true)->Find(*card); }

    // Dragged up by more than the lift's pixels while the finger is still on the card.
    void Lift(HandCardView& card) {
        DragUp(card, 16);
        ASSERT_TRUE(card.IsLifted());
    }

    // Ends the local turn and steps until the unit on that enemy slot shows its range mark: its attack
    // starts.
    void StepToAttackStart(std::int32_t enemySlot) {
        const TouchSurfaceView* across = nullptr;
        for (const auto& surface : screen->GetTouchInput().GetSurfaces()) {
            const BoardSlot& slot = surface->GetSlot();
            if (!slot.bIsMyTeam && slot.eTouchPointAreaType == InGameTouchPointAreaType::Unit_Slot &&
                slot.unitSlot == enemySlot) {
                across = surface.Get();
            }
        }
        ASSERT_NE(across, nullptr);
        driver->SendTurnEnd(&Local());
        for (int frame = 0; frame < 60 * 20 && across->GetMode() != TouchSurfaceView::Mode::Range; ++frame) {
            StepFrames(1);
        }
        ASSERT_EQ(across->GetMode(), TouchSurfaceView::Mode::Range);
    }
};

TEST_F(BattleReferencePictureTest, TheHand) {
    EnterLocalTurnOnScreen();
    AddToHand(Local(), kScout);
    AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    ExpectLooksLikeReference("hand");
}

TEST_F(BattleReferencePictureTest, LitSurfacesForALiftedUnitCard) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Local(), kShieldBearer, 2);
    const RuntimeCardPtr scout = AddToHand(Local(), kScout);
    StepSeconds(1);
    Lift(ViewOf(scout));
    StepSeconds(0.5);
    ExpectLooksLikeReference("lit-surfaces");
}

TEST_F(BattleReferencePictureTest, AnArrowAimedAtAnEnemyUnit) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Computer(), kShieldBearer, 4);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    Lift(ViewOf(bolt));
    MoveTo(BattleBoardLayout(BattleTables::GetSystemConf().slotMax).UnitSlotPosition(false, 4));
    StepSeconds(0.5);
    ExpectLooksLikeReference("aimed-arrow");
}

// A bolt halfway to its target and the frame it lands, the local avatar shielded and the enemy hurt.
TEST_F(BattleReferencePictureTest, ABoltInFlightAndItsHit) {
    EnterLocalTurnOnScreen();
    Local().playerInfo->statManager.AddPlayerShiledHP(4);
    Computer().playerInfo->statManager.AddHP(nullptr, -5, SystemEffectType::none);
    PlaceUnit(Computer(), kShieldBearer, 4);
    const RuntimeCardPtr bolt = AddToHand(Local(), kFireBolt);
    StepSeconds(1);
    Play(Local(), bolt, Slot(InGameTouchPointAreaType::Unit_Slot, false, 4));
    const LaunchObject* bullet = nullptr;
    for (int frame = 0; frame < 5 * 60 && !bullet; ++frame) {
        StepFrames(1);
        bullet = engine::FindObjectOfType<LaunchObject>();
    }
    ASSERT_NE(bullet, nullptr);
    StepFrames(9);
    ExpectLooksLikeReference("bolt-flight");
    StepFrames(9);
    ExpectLooksLikeReference("bolt-hit");
}

// A unit's lunge at the moment of its hit, and the struck unit's death after it.
TEST_F(BattleReferencePictureTest, ALungesHitAndADeath) {
    EnterLocalTurnOnScreen();
    PlaceUnit(Local(), kShieldBearer, 3);
    BoardUnit& victim = PlaceUnit(Computer(), kScout, 3);
    victim.statManager->GetStat(StatType::HP)->SetBaseValue(1);
    StepToAttackStart(3);
    StepSeconds(BattleTables::GetSystemConf().unitAttackMoveTime);
    ExpectLooksLikeReference("lunge-hit");
    StepSeconds(1.5);
    EXPECT_TRUE(victim.bDead);
    ExpectLooksLikeReference("death");
}

// The HUD in Korean: the texts come from the Korean table and the board's Latin font draws their Hangul
// from the Korean fallback, inside the banner's line.
TEST_F(BattleReferencePictureTest, TheKoreanBattleScreen) {
    if (!engine::TtfFontBackend().HasFont("Noto Sans CJK KR") ||
        !std::filesystem::exists("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")) {
        GTEST_SKIP() << "the Noto CJK fonts are not installed: run scripts/setup";
    }
    GameTableManager::Instance().ReloadTextTables("kr");
    EnterLocalTurnOnScreen();
    PlaceUnit(Computer(), kShieldBearer, 4);
    AddToHand(Local(), kScout);
    screen->GetHud().SetActiveMyTurnUIObject(true, 3);
    screen->GetHud().SetPlayerTurnUI({true, true, true, false, false});
    StepFrames(1);
    ASSERT_EQ(screen->GetHud().GetBannerText(), "\uB0B4 \uD134");
    const auto drawn = Render("battle-korean");
    ASSERT_TRUE(drawn);
    // The banner stands at the HUD's centre, its letters 64 units high.
    const engine::Vector3 bannerAt = screen->GetHud().GetTransform().GetPosition();
    const engine::Vector2 centre = screen->GetCamera().WorldToDrawPoint(bannerAt);
    const float halfLine =
        (screen->GetCamera().WorldToDrawPoint(bannerAt + engine::Vector3{0, 32, 0}) - centre).Magnitude();
    int lettered = 0;
    for (int y = static_cast<int>(centre.y - halfLine); y < static_cast<int>(centre.y + halfLine); ++y) {
        for (int x = static_cast<int>(centre.x - 4 * halfLine); x < static_cast<int>(centre.x + 4 * halfLine);
             ++x) {
            const engine::Color pixel = drawn->GetPixel(x, y);
            lettered += pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f ? 1 : 0;
        }
    }
    EXPECT_GT(lettered, 40) << "the banner's Hangul, " << halfLine << " pixels above and below its centre";
    ExpectLooksLikeReference("korean");
    GameTableManager::Instance().ReloadTextTables("en");
}

}  // namespace
