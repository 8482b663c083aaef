#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle_view/PassTurnBanner.h"
#include "battle_view/TurnCountdown.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class SpriteRenderer;
}  // namespace engine
class BattleStageManager;
class ReplayControls;
class WorldText;

// The battle's own HUD: the turn-change banner with the computer-turn flag, the my-turn banner with the
// round, the end-turn button, the end-turn timer, the battle light and a replay's speed and pause controls.
// It shows what the driver reports and reads the network-error state only to freeze the timer.
class BattleHud : public engine::Behaviour {
public:
    static constexpr float kBannerSeconds = 1.2f;
    static constexpr engine::Vector3 kEndTurnButton{820, 0, 0};
    static constexpr engine::Vector2 kEndTurnButtonSize{200, 80};
    // Above the opponent's mana crystals and their count, which run under it lower down.
    static constexpr engine::Vector3 kSettingButton{820, 560, 0};
    static constexpr engine::Vector2 kSettingButtonSize{120, 80};

    // The driver is read for its time limit and network-error state only.
    void Init(std::int32_t turnOverSeconds, engine::Ref<BattleStageManager> driver);

    // At each battle's start: the replay controls show in a replay only, at normal speed and playing.
    void SetUpForBattle(bool bReplay);
    // The battle light keeps its full intensity whether or not the local player may move.
    void SetMainLightIntensity(bool bBlack);
    const engine::Light& GetMainLight() const { return *mMainLight; }
    ReplayControls& GetReplayControls() const { return *mReplayControls; }

    void SetPlayerTurnUI(const PassTurnBanner::TurnChange& change);
    void SetActiveMyTurnUIObject(bool active, std::int32_t round);
    void SetEndTurnButtonEnabled(bool enabled);
    bool IsEndTurnButtonEnabled() const { return mEndTurnEnabled; }
    bool EndTurnButtonContains(engine::Vector3 world) const;
    // The settings button shows except in a replay.
    bool SettingButtonContains(engine::Vector3 world) const;
    // Opens the battle's settings popup, unless the battle is over.
    void OnClickSetting();
    void StartTurnCountdown(std::int32_t seconds);
    void StopTurnCountdown();
    void ShowToast(const std::string& text, float seconds);

    // The last seconds of a turn tick.
    static constexpr std::int32_t kTickSound = 10008;

    const std::string& GetBannerText() const;
    const std::string& GetMyTurnText() const;
    const std::string& GetEndTurnText() const;
    bool IsComputerTurn() const { return mComputerTurn; }
    std::int32_t GetTicksPlayed() const { return mTicks; }

    void Update() override;

private:
    std::unique_ptr<TurnCountdown> mCountdown;
    engine::Ref<BattleStageManager> mDriver;
    WorldText* mBanner = nullptr;
    WorldText* mMyTurn = nullptr;
    WorldText* mToast = nullptr;
    WorldText* mEndTurnLabel = nullptr;
    WorldText* mComputerFlag = nullptr;
    engine::SpriteRenderer* mEndTurn = nullptr;
    engine::GameObject* mSettingButton = nullptr;
    engine::SpriteRenderer* mTimerFill = nullptr;
    engine::Light* mMainLight = nullptr;
    ReplayControls* mReplayControls = nullptr;
    float mBannerLeft = 0;
    float mToastLeft = 0;
    bool mEndTurnEnabled = false;
    bool mComputerTurn = false;
    std::int32_t mTicks = 0;
};
