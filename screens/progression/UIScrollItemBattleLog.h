#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "net/ArenaBattleLogData.h"
#include "screens/progression/ReplayVersion.h"
#include "screens/progression/UIArenaBattleLogUserSlot.h"

// One logged ranked match: the log's owner and the opponent with their points and tiers, won or lost, and
// the replay mark when this client can still replay it. Each player's slot opens that player's deck.
class UIScrollItemBattleLog : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemBattleLog";
    static constexpr std::int32_t kOldVersionText = 1015034;
    static constexpr std::int32_t kReplayStage = 520000;
    static constexpr float kToastSeconds = 1;
    static constexpr engine::Color kWinnerPointColor{0.40784314f, 1, 0.11372549f, 1};
    static constexpr engine::Color kLoserPointColor{1, 0, 0, 1};

    // `replayVersion` is the oldest replayable version; none replays nothing.
    void SetInfo(std::int64_t showUserKey, const ArenaBattleLogData& sBattleLog,
                 std::optional<ReplayVersion> replayVersion);
    void DrawUI();
    void DrawPlayer(UIArenaBattleLogUserSlot& slot, const ArenaBattleLogUserData& userData);
    void OnClickSlot(const engine::GameObject* sObject);
    void OnClickReplay();

    const ArenaBattleLogData& GetBattleLog() const { return mBattleLog; }
    bool IsReplayable() const;

    std::array<UIArenaBattleLogUserSlot, 2> lPlayerUI;  // 0 the log's owner, 1 the opponent
    engine::Ref<engine::GameObject> winBG;
    engine::Ref<engine::GameObject> loseBG;
    engine::Ref<engine::GameObject> replayPanel;

private:
    ArenaBattleLogData mBattleLog;
    std::int64_t mShowUserKey = 0;
    std::optional<ReplayVersion> mReplayVersion;
};
