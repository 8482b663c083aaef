/*
 * Declares a window that receives its widgets in one Parts bundle and has a matching member for
 * each of them, so the handlers and draw methods work on members instead of looking widgets up.
 * Public handlers take the input from the controls, while the steps of a start are private and
 * pass outcomes along through bool results, reply data and stored functions. Besides the widgets,
 * the window's own state is a scene-change callback and the password text. A waiting retry has no
 * flag here: it is looked up by its invoke name.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "net/RSCallBackData.h"
#include "screens/cards/ReadyDeckPaneHost.h"
#include "screens/cards/UIReady_DeckSlotList.h"
#include "tables/TableEnums.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIOnOff.h"

// The declarations below use these types just by pointer, reference or Ref, so their names are
// enough here. Code that calls into a stage or reads a StageTable has to include the full
// definition itself.
class UIReady_PVEStage;
class UIReady_PVPStage;
class UIReady_TutorialStage;
struct StageTable;

// The battle-ready window: play mode, stage and deck, then every check between the start button and the
// battle. Tutorial and practice stages enter the battle scene once the server confirms the stage; ranked
// and friend stages hand over to the matching window. It opens with the change to the battle scene as its
// one action.
class UIWindowReady : public UIBaseWindow, public ReadyDeckPaneHost {
public:
    static constexpr const char* kWindowName = "UIWindowReady";
    static constexpr const char* kTemplatePath = "UI/UIWindowReady";
    static constexpr const char* kMatchingWindow = "UIWindowMatching";
    static constexpr const char* kDeckWindow = "UIWindowDeck";

    // The text and sound ids share the type int32_t, so the compiler accepts one where the other
    // is meant.
    static constexpr int32_t kEntryLimitText = 1017014;
    static constexpr int32_t kSeasonCalculateText = 1200077;
    static constexpr int32_t kRoomCodeLengthText = 1011040;
    static constexpr int32_t kRoomCodeDigitsText = 1011038;
    static constexpr int32_t kDailyExpiredText = 1200075;
    static constexpr int32_t kShortDeckText = 1022003;
    static constexpr int32_t kRetryText = 1011009;
    static constexpr int32_t kRetrySubText = 1011019;
    static constexpr int32_t kStartSound = 108;
    static constexpr int32_t kModePanelCloseSound = 130;
    static constexpr int32_t kStartLitSound = 139;
    // Unsigned like std::string::size(), so the two compare without a sign conversion.
    static constexpr std::size_t kRoomCodeLength = 6;
    static constexpr float kRefusalToastSeconds = 2.0f;
    static constexpr float kShortDeckToastSeconds = 1.0f;
    static constexpr float kAutoRetrySeconds = 5.0f;

    // The plain pointers start as nullptr, so a bundle filled only in part carries null for the
    // rest. The UIOnOff pairs are held by value.
    struct Parts {
        engine::GameObject* selectModePanel = nullptr;
        engine::Animator* selectModePanelAni = nullptr;
        engine::ui::Label* modeText = nullptr;
        engine::ui::Label* headTitleText = nullptr;
        engine::ui::Label* startBtnText = nullptr;
        engine::ui::Label* offStartBtnText = nullptr;
        UIOnOff startBtn;
        UIOnOff selectPVPModeBtn;
        UIOnOff selectPVEModeBtn;
        UIOnOff selectTutorialModeBtn;
        UIReady_DeckSlotList* deckSlotList = nullptr;
        UIReady_PVEStage* pveStage = nullptr;
        UIReady_PVPStage* pvpStage = nullptr;
        UIReady_TutorialStage* tutorialStage = nullptr;
        engine::GameObject* passwordPanel = nullptr;
        engine::ui::TextInput* passwordInput = nullptr;
    };
    void SetParts(const Parts& parts);

    // Takes ownership of the record; the caller moves it in and can't use it afterwards.
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void Awake() override;
    void OnEnable() override;
    bool OnKeyEscapeExcute() override;
    // Answers true in every state, so a condition on what escape may do belongs in
    // OnKeyEscapeExcute.
    bool IsKeyEscapeExcute() const override { return true; }

    // Both arguments are plain bools, so a swapped call still compiles: the lit state comes first,
    // the sound second.
    void DrawStartBtn(bool bActive, bool bSound) override;
    void DrawUI();
    void DrawCommonUI();
    void OpenRetryStart();

    // Bound to controls.
    void OnClickStart();
    void OnClickSelectMode();
    void OnClickPVPMode();
    void OnClickPVEMode();
    void OnClickTutorialMode();
    void OnClickCloseSelectMode();
    void OnClickQuickMoveToDeck();
    void OnChangePassword(const std::string& value);
    void OnClickClose();

    bool IsStartLit() const;
    bool IsPasswordPanelShown() const;
    std::string GetPasswordValue() const;
    std::string GetStartText() const;
    // These getters hand out whatever the Ref holds without testing it, so the caller has to check
    // for null.
    UIReady_DeckSlotList* GetDeckSlotList() const { return mDeckSlotList.Get(); }
    UIReady_PVEStage* GetPVEStage() const { return mPVEStage.Get(); }
    UIReady_TutorialStage* GetTutorialStage() const { return mTutorialStage.Get(); }
    bool IsAutoRetryPending() const { return IsInvoking(kAutoRetryInvoke); }

private:
    // Nothing ties this text to the method AutoRetryStart below. The retry has to be scheduled and
    // looked up under this same name, or IsAutoRetryPending answers false while one is waiting.
    static constexpr const char* kAutoRetryInvoke = "AutoRetryStart";

    void SettingModeStage();
    // Static and without arguments or result, so its effect lies outside the window object.
    static void InitSettingModeData();
    void ChangeMode(StageModeType mode);
    void OnClickCloseChangeSelectMode();
    void OnClickPVPStart();
    void OnClickPVEStart(bool bDailyCheck);
    // The deck checks of a stage played with the player's own deck; false when the start stops.
    bool CheckOwnDeck(const StageTable& stage);
    // Takes the remaining work by value, so it can be kept and run after this call has returned.
    // Whatever the function captures by pointer or reference must live until then.
    void RunAfterDailyCheck(std::function<void()> next);
    void OnStartReply(const RSCallBackData& result);
    void RequestGetAllCardSync(int32_t code);
    void AutoRetryStart();
    void SetPasswordValue(const std::string& value);

    // Empty until something is assigned; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> mChangeStageSceneCallback;
    void ShowModePanel(bool on, bool off);

    engine::Ref<engine::GameObject> mSelectModePanel;
    engine::Ref<engine::Animator> mSelectModePanelAni;
    engine::Ref<engine::ui::Label> mModeText;
    engine::Ref<engine::ui::Label> mHeadTitleText;
    engine::Ref<engine::ui::Label> mStartBtnText;
    engine::Ref<engine::ui::Label> mOffStartBtnText;
    UIOnOff mStartBtn;
    UIOnOff mSelectPVPModeBtn;
    UIOnOff mSelectPVEModeBtn;
    UIOnOff mSelectTutorialModeBtn;
    engine::Ref<UIReady_DeckSlotList> mDeckSlotList;
    engine::Ref<UIReady_PVEStage> mPVEStage;
    engine::Ref<UIReady_PVPStage> mPVPStage;
    engine::Ref<UIReady_TutorialStage> mTutorialStage;
    engine::Ref<engine::GameObject> mPasswordPanel;
    engine::Ref<engine::ui::TextInput> mPasswordInput;
    std::string mPasswordValue;
};
