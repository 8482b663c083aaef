#pragma once

#include <array>
#include <functional>
#include <optional>

#include "battle_view/ReplaySpeedType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// A replay's speed buttons, pause button and close button. They play the replay on the engine's global time
// scale, so every battle wait and tween follows; outside a replay the panel stays hidden at normal speed.
class ReplayControls : public engine::Behaviour {
public:
    static constexpr std::size_t kSpeedCount = 4;
    static constexpr engine::Vector2 kButtonSize{90, 56};

    static float TimeScaleOf(ReplaySpeedType speed);

    // Builds the buttons once; afterwards only resets them.
    void Init(bool bReplay);

    // The button at that place in the speed row; none, or a place past the row, is normal speed.
    void OnClickReplaySpeed(std::optional<std::size_t> button);
    void OnClickReplayPlay();
    // Leaving the replay is the driver's; the button only asks.
    void SetCloseCallback(std::function<void()> onClose) { mOnClose = std::move(onClose); }
    void OnClickReplayClose();
    // A click on the shown panel at that board point: true when it hit one of its buttons.
    bool OnClick(engine::Vector3 world);

    ReplaySpeedType GetSpeed() const { return m_eReplaySpeed; }
    bool IsPaused() const { return m_bReplayPause; }
    bool IsShown() const;
    bool IsPauseNoticeShown() const;
    bool IsSpeedButtonOn(std::size_t button) const;
    engine::Vector3 SpeedButtonPosition(std::size_t button) const;
    engine::Vector3 PauseButtonPosition() const;
    engine::Vector3 CloseButtonPosition() const;

private:
    void Build();
    // The speed buttons' look.
    void ApplySpeed();
    // The time scale: nothing while paused, else the speed's.
    void ApplyPause();

    engine::GameObject* mPanel = nullptr;
    engine::GameObject* mPauseNotice = nullptr;
    std::array<engine::SpriteRenderer*, kSpeedCount> mSpeedButtons{};
    engine::SpriteRenderer* mPauseButton = nullptr;
    std::function<void()> mOnClose;
    ReplaySpeedType m_eReplaySpeed = ReplaySpeedType::Normal;
    bool m_bReplayPause = false;
};
