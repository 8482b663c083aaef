/*
 * Holds the state behind the profile window: the season range on show, the range each drop-down
 * label stands for, and whether the drop-down still has to be filled. SetInfo resets the range and
 * draws; after that only OnChangeGameSeasonRecordType changes it. The public widget references are
 * tested before use, so a template may leave some of them empty.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/ProfileData.h"
#include "net/RSCallBackData.h"
#include "screens/progression/UITierInfomation.h"
#include "ui/UIBaseWindow.h"
#include "ui/UICustomPopupList.h"

// Selects the title, record and tier point in DrawUI. The current and all-season ranges use the
// best point, the previous season its final one.
enum class GameSeasonRecordType : std::int32_t { Current_Season = 0, Prev_Season = 1, All_Season = 2 };

// The player's season record: the tier head, the value of the owned cards, the best or final tier and the
// match figures of the chosen season range, with the ways to the nickname change and the battle log.
class UIWindowProfile : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowProfile";
    static constexpr const char* kTemplatePath = "UI/UIWindowProfile";
    // Titles above the record, one for each range. The option ids below name the same ranges in
    // the drop-down.
    static constexpr std::int32_t kCurrentSeasonTitleText = 1018501;
    static constexpr std::int32_t kPrevSeasonTitleText = 1018502;
    static constexpr std::int32_t kAllSeasonTitleText = 1018503;
    static constexpr std::int32_t kCurrentSeasonOptionText = 1018005;
    static constexpr std::int32_t kPrevSeasonOptionText = 1018008;
    static constexpr std::int32_t kAllSeasonOptionText = 1018007;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    // Reads UserManager afresh on each call, so changed data appear with the next draw. It also
    // refreshes the name and the drop-down.
    void DrawUI();
    void DrawSeasonComboBoxUI();
    // Does its work only when the list's value maps to another range than the one shown.
    void OnChangeGameSeasonRecordType();
    void OnChangeName();
    void OnClickTierInfo();
    void OnClickNickName();
    void OnClickBattleLog();
    void OnClickClose();

    GameSeasonRecordType GetRecordType() const { return mCurrentRecordType; }

    engine::Ref<engine::ui::Label> nickNameText;
    engine::Ref<engine::ui::Label> mAllCardPriceText;
    engine::Ref<engine::ui::Label> bestArenaTierTitle;
    engine::Ref<engine::ui::Label> bestArenaTierText;
    engine::Ref<engine::ui::Label> winCountText;
    engine::Ref<engine::ui::Label> gamesPlayedText;
    engine::Ref<engine::ui::Label> winningRateText;
    engine::Ref<engine::ui::Label> timesPlayedText;
    engine::Ref<engine::ui::Label> winStreakText;
    engine::Ref<engine::ui::Label> unitSummonedText;
    engine::Ref<engine::ui::Label> unitDestroyedText;
    engine::Ref<engine::ui::Label> unitCardUsedText;
    engine::Ref<engine::ui::Label> magicCardUsedText;
    engine::Ref<engine::ui::Label> totalDamageText;
    engine::Ref<engine::ui::Label> totalHealedText;
    engine::Ref<engine::ui::AtlasSprite> bestArenaTierIcon;
    engine::Ref<UICustomPopupList> mSeasonRecordPopupList;
    engine::Ref<UITierInfomation> uiTierInfomation;
    engine::Ref<engine::GameObject> mEditNickNameBtn;

private:
    // The point is passed separately because the caller decides whether the best or the final one
    // names the tier.
    void DrawRecord(const ProfileData& record, std::int32_t tierPoint);
    void OpenBattleLog(const RSCallBackData& reply);

    // Keyed by label because the popup list gives the choice back as text. The map sorts by label,
    // so the order of the items comes from the options array in DrawSeasonComboBoxUI.
    std::map<std::string, GameSeasonRecordType> mSeasonRecordOptions;
    GameSeasonRecordType mCurrentRecordType = GameSeasonRecordType::Current_Season;
    // True until the drop-down has been filled; later draws then don't add the same items again.
    bool bInitSeasonModeUI = true;
};
