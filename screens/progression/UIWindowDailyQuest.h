#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/DailyQuestData.h"
#include "screens/progression/UITierInfomation.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIEvent.h"
#include "ui/UIEventBase.h"

// The season head, the time to the daily reset and the day's main quest, whose completion lets the player
// share the daily reward pot. It lists no single daily quests.
class UIWindowDailyQuest : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDailyQuest";
    static constexpr const char* kTemplatePath = "UI/UIWindowDailyQuest";
    static constexpr std::int32_t kTitleText = 1030005;
    static constexpr std::int32_t kMainQuestText = 1030019;
    static constexpr std::int32_t kRemainTimeText = 1002006;
    static constexpr std::int32_t kPotTitleText = 1002023;
    static constexpr std::int32_t kPotInfoText = 1002024;
    static constexpr std::int32_t kUnrankedPotText = 1002505;
    static constexpr std::int32_t kOffPotText = 1029013;
    static constexpr int kWinIconCount = 5;
    static constexpr const char* kUpdateExpireTime = "UpdateExpireTime";

    UIWindowDailyQuest();

    // The server's clock the daily reset is kept by; 0 before it is known.
    static std::int64_t ServerNow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void DrawUI();
    void UpdateExpireTime();
    void OnClickTierInfo();
    void OnClickPotInfo();
    void OnClickClose();

    engine::Ref<UITierInfomation> uiTierInfomation;
    engine::Ref<engine::ui::Label> remainTimeText;
    engine::Ref<engine::ui::Label> mainQuestNameText;
    std::vector<engine::Ref<engine::GameObject>> mWinIconList;
    engine::Ref<engine::GameObject> unRankPotPanel;
    engine::Ref<engine::GameObject> onPotPanel;
    engine::Ref<engine::GameObject> offPotPanel;
    engine::Ref<engine::ui::AtlasSprite> potTierIcon;
    engine::Ref<engine::ui::Label> potTierText;
    engine::Ref<engine::ui::Label> potPowerText;

private:
    void DrawHeadUI();
    void DrawMainQuestUI();
    void DrawRemainTime();
    void OpenPotTierTable();

    std::vector<DailyQuestData> mlQuestData;  // no screen lists single daily quests
    bool bFirstCreate = true;
    UIEvent::Subscription mScreenSizeChanged;
};
