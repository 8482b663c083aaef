/*
 * Turns clicks on a replay panel into a speed and a pause flag, and those two into the engine's
 * time scale and the buttons' look. Init builds the panel on its first call and must run before
 * the speed and play handlers, which use the built objects unchecked. OnClick finds the button
 * under a point and passes it to its handler. The handlers change the state first and then call
 * ApplySpeed or ApplyPause to show it.
 */
#include "battle_view/ReplayControls.h"

#include "battle_view/BattleHudTexts.h"
#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/WorldText.h"
#include "engine/core/GameObject.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr engine::Vector3 kFirstSpeedButton{-880, 470, 0};
constexpr float kButtonStep = 100;
// Indexed by button place, so the order has to match the values of ReplaySpeedType.
constexpr const char* kSpeedLabels[] = {"x0.5", "x1", "x1.5", "x2"};

}  // namespace

float ReplayControls::TimeScaleOf(ReplaySpeedType speed) {
    switch (speed) {
        case ReplaySpeedType::Slow:
            return 0.5f;
        case ReplaySpeedType::Normal:
            return 1.0f;
        case ReplaySpeedType::Fast:
            return 1.5f;
        case ReplaySpeedType::Very_Fast:
            return 2.0f;
    }
    // Only a value outside the enum gets here, and it plays at normal speed.
    return 1.0f;
}

void ReplayControls::Init(bool bReplay) {
    if (!mPanel) {
        Build();
    }
    mPanel->SetActive(bReplay);
    m_eReplaySpeed = ReplaySpeedType::Normal;
    m_bReplayPause = false;
    ApplySpeed();
    // Runs outside a replay too, so a time scale left at 0 or 2 by an earlier replay goes back to
    // 1.
    ApplyPause();
}

// Drawing and hit testing take their places from the same position methods and kButtonSize, so a
// button moved there stays clickable where it is seen. Labels are drawn one order above their
// boxes.
void ReplayControls::Build() {
    using namespace BattleViewColors;
    mPanel = &BoardShapes::AddObject("replayPanel", &GetGameObject());
    for (std::size_t i = 0; i < kSpeedCount; ++i) {
        mSpeedButtons[i] = &BoardShapes::AddBox(*mPanel, "ReplaySpeedBtn", SpeedButtonPosition(i),
                                                kButtonSize, kButtonOff, kHudOrder);
        BoardShapes::AddText(*mPanel, "ReplaySpeedLabel", SpeedButtonPosition(i), 26, kDarkText,
                             kHudOrder + 1)
            .SetText(kSpeedLabels[i]);
    }
    mPauseButton =
        &BoardShapes::AddBox(*mPanel, "PauseBtn", PauseButtonPosition(), kButtonSize, kButtonOff, kHudOrder);
    BoardShapes::AddText(*mPanel, "PauseLabel", PauseButtonPosition(), 26, kDarkText, kHudOrder + 1)
        .SetText("||");
    // No pointer is kept, because the close button's colour never changes.
    BoardShapes::AddBox(*mPanel, "CloseBtn", CloseButtonPosition(), kButtonSize, kButtonOff, kHudOrder);
    BoardShapes::AddText(*mPanel, "CloseLabel", CloseButtonPosition(), 26, kDarkText, kHudOrder + 1)
        .SetText("X");
    // A child of the panel, so hiding the panel hides the notice as well.
    mPauseNotice = &BoardShapes::AddObject("PauseTextPanel", mPanel);
    BoardShapes::AddText(*mPauseNotice, "PauseText", {0, 0, 0}, 48, kText, kHudOrder + 5)
        .SetText(BattleHudTexts::Get(BattleHudTexts::kPaused));
}

void ReplayControls::OnClickReplaySpeed(std::optional<std::size_t> button) {
    // The place in the row is the enum value: button 2 gives Fast, while none or 4 gives Normal.
    m_eReplaySpeed =
        button && *button < kSpeedCount ? static_cast<ReplaySpeedType>(*button) : ReplaySpeedType::Normal;
    ApplySpeed();
    // A paused replay stays paused: the new speed applies once it plays again.
    ApplyPause();
}

void ReplayControls::OnClickReplayPlay() {
    m_bReplayPause = !m_bReplayPause;
    ApplyPause();
}

bool ReplayControls::OnClick(engine::Vector3 world) {
    // Also false before Init, which keeps the handlers below from touching parts that are not
    // built yet.
    if (!IsShown()) {
        return false;
    }
    for (std::size_t i = 0; i < kSpeedCount; ++i) {
        if (BoardShapes::BoxContains(SpeedButtonPosition(i), kButtonSize, world)) {
            OnClickReplaySpeed(i);
            return true;
        }
    }
    if (BoardShapes::BoxContains(PauseButtonPosition(), kButtonSize, world)) {
        OnClickReplayPlay();
        return true;
    }
    if (BoardShapes::BoxContains(CloseButtonPosition(), kButtonSize, world)) {
        OnClickReplayClose();
        return true;
    }
    return false;
}

void ReplayControls::OnClickReplayClose() {
    // Without a callback the click does nothing here, though OnClick still reports it as a hit.
    if (mOnClose) {
        mOnClose();
    }
}

void ReplayControls::ApplySpeed() {
    for (std::size_t i = 0; i < kSpeedCount; ++i) {
        mSpeedButtons[i]->SetColor(IsSpeedButtonOn(i) ? BattleViewColors::kButton
                                                      : BattleViewColors::kButtonOff);
    }
}

void ReplayControls::ApplyPause() {
    // Pausing leaves m_eReplaySpeed alone, so a replay paused at Fast goes on at 1.5.
    engine::Time::SetTimeScale(m_bReplayPause ? 0.0f : TimeScaleOf(m_eReplaySpeed));
    mPauseNotice->SetActive(m_bReplayPause);
    mPauseButton->SetColor(m_bReplayPause ? BattleViewColors::kButton : BattleViewColors::kButtonOff);
}

bool ReplayControls::IsShown() const {
    return mPanel && mPanel->IsActiveInHierarchy();
}

bool ReplayControls::IsPauseNoticeShown() const {
    return mPauseNotice && mPauseNotice->IsActiveInHierarchy();
}

bool ReplayControls::IsSpeedButtonOn(std::size_t button) const {
    return button == static_cast<std::size_t>(m_eReplaySpeed);
}

engine::Vector3 ReplayControls::SpeedButtonPosition(std::size_t button) const {
    return kFirstSpeedButton + engine::Vector3{kButtonStep * static_cast<float>(button), 0, 0};
}

engine::Vector3 ReplayControls::PauseButtonPosition() const {
    // One place past the last speed button plus a quarter step: -880 + 400 + 25 puts it at x -455,
    // and the close button follows at -355.
    return SpeedButtonPosition(kSpeedCount) + engine::Vector3{kButtonStep / 4, 0, 0};
}

engine::Vector3 ReplayControls::CloseButtonPosition() const {
    return PauseButtonPosition() + engine::Vector3{kButtonStep, 0, 0};
}
