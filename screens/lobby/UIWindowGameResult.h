/*
 * Declares the window that presents one battle's outcome, together with the ids and timings it
 * uses. Widgets arrive as plain pointers in Parts and are held as engine::Ref members, while the
 * battle record arrives through SetInfo. Tier points and commander HP each have a routine that
 * takes a start and an end figure. The counting sound is window state, shared by the play and stop
 * helpers and readable from outside through its id.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "net/GameNetworkView.h"
#include "screens/lobby/UIGameResult_CommanderHP.h"
#include "screens/lobby/UIGameResult_PlacementRecordSlot.h"
#include "ui/UIBaseWindow.h"

// Only references to this type, or to an optional of it, appear below, so a declaration is enough.
// Code that builds or reads a TierTable needs the full definition.
struct TierTable;

// The end of every battle: win or lose and, for ranked stages, the tier points counted from the old figure
// to the new, the placement record, and a rank or commander change when the points cross a tier. Home
// leaves the battle.
struct CardWappingTable;

class UIWindowGameResult : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowGameResult";
    static constexpr const char* kTemplatePath = "UI/UIWindowGameResult";
    static constexpr int32_t kPointsUpText = 1016000;
    static constexpr int32_t kPointsDownText = 1016001;
    static constexpr int32_t kNoTierText = 1016002;
    // The title the template's animator shows on a win or a loss presentation.
    static constexpr int32_t kWinTitleText = 1016003;
    static constexpr int32_t kLoseTitleText = 1016004;
    static constexpr int32_t kWinSound = 10217;
    static constexpr int32_t kLoseSound = 10216;
    static constexpr int32_t kCountUpSound = 10221;
    static constexpr int32_t kCountDownSound = 10218;
    static constexpr int32_t kRankUpSound = 10220;
    static constexpr int32_t kRankDownSound = 10222;
    static constexpr int32_t kWinMusic = 31;
    static constexpr int32_t kLoseMusic = 32;
    // The order of the delays depends on the outcome: for a win the count delay (1.88) is shorter
    // than the music delay (2.0), for a loss the music delay (1.0) is shorter than the count delay
    // (1.63).
    static constexpr float kWinCountDelay = 1.88f;
    static constexpr float kLoseCountDelay = 1.63f;
    static constexpr float kWinMusicDelay = 2.0f;
    static constexpr float kLoseMusicDelay = 1.0f;
    static constexpr float kCountStepSeconds = 0.03f;
    static constexpr float kHPStepSeconds = 0.4f;

    // Borrowed widget pointers; the struct owns none of them. A part that is not filled in stays
    // null, and the two lists start empty.
    struct Parts {
        engine::Animator* resultAnimator = nullptr;
        engine::ui::AtlasSprite* prevTierIcon = nullptr;
        engine::ui::AtlasSprite* nextTierIcon = nullptr;
        engine::ui::Label* getTierPointText = nullptr;
        engine::ui::Label* currentTierPointText = nullptr;
        engine::ui::ProgressBar* tierSlider = nullptr;
        engine::ui::Label* currentSliderTierPointText = nullptr;
        std::vector<UIGameResult_PlacementRecordSlot*> placementSlots;
        engine::ui::AtlasSprite* placementCompleteTierIcon = nullptr;
        engine::GameObject* commanderHPPanel = nullptr;
        std::vector<UIGameResult_CommanderHP*> commanderHPList;
        engine::ui::Label* commanderText = nullptr;
        // The old and the new commander's art go under them.
        engine::GameObject* prevCommanderPanel = nullptr;
        engine::GameObject* nextCommanderPanel = nullptr;
    };
    void SetParts(const Parts& parts);

    // Static, so an outcome can be classified without a window instance.
    static bool IsWin(GameResultType result);

    void Awake() override;
    // Takes ownership of the record; the caller's pointer is empty after the move.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnDisable() override;
    void Close() override;
    // Returns true and does nothing else, so the back key neither closes this window nor confirms
    // the result.
    bool OnKeyEscapeExcute() override { return true; }
    bool IsKeyEscapeExcute() const override { return true; }

    void OnClickConfirm();

    std::string GetTierPointText() const;
    std::string GetCurrentTierPointText() const;
    std::string GetCommanderText() const;
    // The counting sound now looping, 0 when none.
    int32_t GetCountingSound() const { return mPointSoundId; }
    // Refers to the window's own member, so copy the data if it must outlive the window.
    const UIGameReultData& GetResultData() const { return mResultData; }
    // The entries are engine::Ref, so resolve each one and check it before use.
    const std::vector<engine::Ref<UIGameResult_CommanderHP>>& GetCommanderHPList() const {
        return lCommanderHPList;
    }
    const std::vector<engine::Ref<UIGameResult_PlacementRecordSlot>>& GetPlacementSlots() const {
        return lPlacementRecordSloList;
    }

private:
    void PlayBgm();
    void ResultUI(bool win);
    void Trigger(const std::string& name);
    void PlacementUI();
    engine::Routine updateTierPoint(float delay, int32_t start, int32_t end);
    // Either tier may be absent, hence the optionals; test each before reading it.
    void DrawPoint(int32_t point, const std::optional<TierTable>& prevTier,
                   const std::optional<TierTable>& nextTier);
    void RankStep(int32_t start, int32_t end);
    // Both rows are plain references, so the caller must have found both commanders before
    // calling.
    void DrawCommanderArt(const CardWappingTable& oldCommander, const CardWappingTable& newCommander);
    engine::Routine updateCommanderHP(float maxTime, int32_t start, int32_t end);
    void PlayCountingSound(int32_t soundId);
    void StopCountingSound();
    // The index is unsigned: a negative HP figure converted to it would wrap to a huge value, so
    // check the range before converting.
    void SetPip(std::size_t index, CommanderHPType type, int32_t playIndex);

    UIGameReultData mResultData;
    engine::Ref<engine::Animator> resultAnimator;
    engine::Ref<engine::ui::AtlasSprite> prevTierIcon;
    engine::Ref<engine::ui::AtlasSprite> nextTierIcon;
    engine::Ref<engine::ui::Label> GetTierPointLabel;
    engine::Ref<engine::ui::Label> currentTierPointText;
    engine::Ref<engine::ui::ProgressBar> mTierSlider;
    engine::Ref<engine::ui::Label> currentSliderTierPointText;
    std::vector<engine::Ref<UIGameResult_PlacementRecordSlot>> lPlacementRecordSloList;
    engine::Ref<engine::ui::AtlasSprite> placementCompleteTierIcon;
    engine::Ref<engine::GameObject> commanderHPPanel;
    std::vector<engine::Ref<UIGameResult_CommanderHP>> lCommanderHPList;
    engine::Ref<engine::ui::Label> commanderText;
    engine::Ref<engine::GameObject> prevCommanderPanel;
    engine::Ref<engine::GameObject> nextCommanderPanel;
    // The source and the id below describe the same sound and have to change together, or
    // GetCountingSound reports the wrong one.
    engine::Ref<engine::AudioSource> mPointSound;
    int32_t mPointSoundId = 0;
};
