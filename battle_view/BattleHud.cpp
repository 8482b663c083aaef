/*
 * Draws the battle's own controls and notices and runs their timers. Init creates every child
 * object and the countdown, so it has to run before any other method, as these use the pointers
 * unchecked. The driver's calls then change texts, colours and remaining times, and Update counts
 * those times down each frame, clears expired texts and resizes the timer bar. Clicks are not
 * received here: callers ask whether a point lies on a button and act on the answer.
 */
#include "battle_view/BattleHud.h"

#include "battle/BattleStageManager.h"
#include "battle_view/BattleHudTexts.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BattleWindows.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/ReplayControls.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Light.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "services/SoundManager.h"
#include "ui/UIWindowCallBackData.h"

namespace {

constexpr float kTimerWidth = 300;

std::int32_t BannerText(PassAniType type) {
    switch (type) {
        case PassAniType::GameStartToPlayerTurn:
        case PassAniType::OtherTurnToPlayerTurn:
        case PassAniType::BattleTurnToPlayerTurn:
            return BattleHudTexts::kYourTurn;
        case PassAniType::GameStartToOtherTurn:
        case PassAniType::PlayerTurnToOtherTurn:
        case PassAniType::BattleTurnToOtherTurn:
            return BattleHudTexts::kOpponentTurn;
        case PassAniType::PlayerTurnToBattleTurn:
        case PassAniType::OtherTurnToBattleTurn:
            return BattleHudTexts::kBattleTurn;
    }
    // Reached only by a value outside the cases above; it gives the function a result on every
    // path.
    return BattleHudTexts::kBattleTurn;
}

}  // namespace

void BattleHud::Init(std::int32_t turnOverSeconds, engine::Ref<BattleStageManager> driver) {
    using namespace BattleViewColors;
    mCountdown = std::make_unique<TurnCountdown>(turnOverSeconds);
    mDriver = driver;
    engine::GameObject& root = GetGameObject();
    mBanner = &BoardShapes::AddText(root, "PassTurnBanner", {0, 0, 0}, 64, kText, kHudOrder + 5);
    mMyTurn = &BoardShapes::AddText(root, "MyTurn", {0, -70, 0}, 32, kAttack, kHudOrder + 5);
    mToast = &BoardShapes::AddText(root, "Toast", {0, 70, 0}, 30, kText, kHudOrder + 5);
    mComputerFlag = &BoardShapes::AddText(root, "ComputerTurn", {-820, 0, 0}, 26, kAttack, kHudOrder + 2);
    mEndTurn =
        &BoardShapes::AddBox(root, "EndTurnBtn", kEndTurnButton, kEndTurnButtonSize, kButtonOff, kHudOrder);
    mEndTurnLabel = &BoardShapes::AddText(root, "EndTurnLabel", kEndTurnButton, 30, kDarkText, kHudOrder + 1);
    mEndTurnLabel->SetText(BattleHudTexts::Get(BattleHudTexts::kEndTurn));
    BoardShapes::AddBox(root, "TimerBack", kEndTurnButton + engine::Vector3{0, -70, 0}, {kTimerWidth, 14},
                        kManaSpent, kHudOrder);
    mTimerFill = &BoardShapes::AddBox(root, "TimerFill", kEndTurnButton + engine::Vector3{0, -70, 0},
                                      {kTimerWidth, 14}, kAttack, kHudOrder + 1);
    // Hidden until a countdown runs; Update sets this again each frame from the countdown's state.
    mTimerFill->SetEnabled(false);
    mSettingButton =
        &BoardShapes::AddBox(root, "SettingBtn", kSettingButton, kSettingButtonSize, kButton, kHudOrder)
             .GetGameObject();
    // A child of the button object, so hiding the button in a replay hides its label as well.
    BoardShapes::AddText(*mSettingButton, "SettingLabel", {}, 30, kDarkText, kHudOrder + 1).SetText("...");
    mMainLight = &BoardShapes::AddObject("MainLight", &root).AddComponent<engine::Light>();
    mReplayControls = &BoardShapes::AddObject("ReplayControls", &root).AddComponent<ReplayControls>();
    mReplayControls->Init(false);
    // In a replay the back key leaves it, and so does the close button.
    mReplayControls->SetCloseCallback([driver] {
        if (BattleStageManager* still = driver.Get()) {
            still->OnBackKeyExcute();
        }
    });
}

void BattleHud::SetUpForBattle(bool bReplay) {
    mReplayControls->Init(bReplay);
    mSettingButton->SetActive(!bReplay);
}

bool BattleHud::SettingButtonContains(engine::Vector3 world) const {
    // The rectangle is a constant and knows nothing of visibility, so the active test is what
    // keeps a replay's hidden button from taking clicks.
    return mSettingButton->IsActiveSelf() &&
           BoardShapes::BoxContains(kSettingButton, kSettingButtonSize, world);
}

void BattleHud::OnClickSetting() {
    const BattleStageManager* driver = mDriver.Get();
    // Only a driver that reports the game as over blocks the popup; with no driver it still opens.
    if (driver && driver->GetGameOver()) {
        return;
    }
    BattleWindows::Open(BattleWindows::kSettingPopup, std::make_unique<UIWindowCallBackData>());
}

void BattleHud::SetMainLightIntensity(bool /*bBlack*/) {
    mMainLight->SetIntensity(1);
}

void BattleHud::SetPlayerTurnUI(const PassTurnBanner::TurnChange& change) {
    const PassTurnBanner shown = PassTurnBanner::For(change);
    // Both parts of the result are optional and independent. A change that leaves one empty keeps
    // what was shown before, so the flag can outlast several banners.
    if (shown.computerTurn) {
        mComputerTurn = *shown.computerTurn;
        mComputerFlag->SetText(mComputerTurn ? BattleHudTexts::Get(BattleHudTexts::kUnitsAttack) : "");
    }
    if (shown.banner) {
        mBanner->SetText(BattleHudTexts::Get(BannerText(*shown.banner)));
        // A new banner restarts the full 1.2 seconds, even when the previous one has not run out.
        mBannerLeft = kBannerSeconds;
    }
}

void BattleHud::SetActiveMyTurnUIObject(bool active, std::int32_t round) {
    mMyTurn->SetText(active ? BattleHudTexts::Format(BattleHudTexts::kRound, round) : std::string());
}

void BattleHud::SetEndTurnButtonEnabled(bool enabled) {
    mEndTurnEnabled = enabled;
    mEndTurn->SetColor(enabled ? BattleViewColors::kButton : BattleViewColors::kButtonOff);
}

bool BattleHud::EndTurnButtonContains(engine::Vector3 world) const {
    // Tests the position only; whether the button is enabled is a separate question, answered by
    // IsEndTurnButtonEnabled.
    return BoardShapes::BoxContains(kEndTurnButton, kEndTurnButtonSize, world);
}

void BattleHud::StartTurnCountdown(std::int32_t seconds) {
    // Stops first, so a call with 0 seconds, or with the time limit off, ends the earlier
    // countdown instead of leaving it running.
    mCountdown->Stop();
    const BattleStageManager* driver = mDriver.Get();
    if (driver && driver->GetTurnOverUse() && seconds > 0) {
        mCountdown->Start(static_cast<float>(seconds));
    }
}

void BattleHud::StopTurnCountdown() {
    mCountdown->Stop();
}

void BattleHud::ShowToast(const std::string& text, float seconds) {
    mToast->SetText(text);
    // Replaces the time of an earlier toast. It has to be above 0, as Update clears the text only
    // when a positive time runs out.
    mToastLeft = seconds;
}

const std::string& BattleHud::GetBannerText() const {
    return mBanner->GetText();
}

const std::string& BattleHud::GetMyTurnText() const {
    return mMyTurn->GetText();
}

const std::string& BattleHud::GetEndTurnText() const {
    return mEndTurnLabel->GetText();
}

void BattleHud::Update() {
    const float delta = engine::Time::DeltaTime();
    // The second argument freezes the countdown during a network error. A true result means a tick
    // is due, counted even when there is no sound service to play it.
    if (mCountdown->Advance(delta, mDriver && mDriver->GetNetworkErrorState())) {
        ++mTicks;
        if (SoundManager* sounds = SoundManager::Instance()) {
            sounds->PlaySound(kTickSound, false);
        }
    }
    mTimerFill->SetEnabled(mCountdown->IsRunning());
    // The width follows the fill: at 0.5 the bar is 150 of 300 wide.
    mTimerFill->SetSize({kTimerWidth * mCountdown->GetFill(), 14});
    // The first test limits the clearing to the frame in which the time runs out. With 0.2 left
    // and a frame of 0.3, the value becomes -0.1, the text is cleared, and later frames skip the
    // subtraction.
    if (mBannerLeft > 0 && (mBannerLeft -= delta) <= 0) {
        mBanner->SetText("");
    }
    if (mToastLeft > 0 && (mToastLeft -= delta) <= 0) {
        mToast->SetText("");
    }
}
