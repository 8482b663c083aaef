#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Table.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIOnOff.h"

// The settings popup: vibration, graphic quality, music and effect volumes, the account id with a copy
// button, and the customer service and terms pages. It keeps no setting of its own: every draw reads the
// managers and every change writes them, so a change applies at once and survives a restart.
class UIWindowSettingPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowSettingPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowSettingPopup";
    static constexpr int32_t kCopiedToastText = 1200071;
    static constexpr float kCopiedToastSeconds = 1;
    static constexpr float kVolumeStep = 0.1f;

    // What the template hands the window; any part may be missing.
    struct Parts {
        engine::Ref<engine::ui::Table> mUITable;
        engine::Ref<engine::GameObject> mVibrationPanel;
        engine::Ref<engine::GameObject> mResolutionPanel;
        std::vector<UIOnOff> vibrationOnOffList;  // 0 off, 1 on
        std::vector<UIOnOff> lQualityTabBtnList;  // by quality
        engine::Ref<engine::ui::Slider> mProgressBGM;
        engine::Ref<engine::ui::Slider> mProgressEffectSound;
        engine::Ref<engine::ui::Label> playerIDText;
    };

    void SetParts(Parts parts) { mParts = std::move(parts); }
    const Parts& GetParts() const { return mParts; }

    void DrawUI();
    void DrawVibrationUI();
    void onClickVibration(const engine::GameObject* sObject);
    void DrawQualityUI();
    void onClickQualityTab(const engine::GameObject* sObject);
    // The quality of the pressed tab; MEDIUM for anything else.
    int32_t GetClickTabType(const engine::GameObject* sObject) const;
    void DrawVolumeUI();
    void OnChangeBGMVolume();
    void OnChangeEffectVolume();
    void OnBtnDownBGMVolume();
    void OnBtnUpBGMVolume();
    void OnBtnDownEffectVolume();
    void OnBtnUpEffectVolume();
    void OnClickServiceCenter();
    void OnClickTerms();
    void OnClickCopyPlayerID();
    void OnClickClose() { Close(); }

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

private:
    // Moves the slider a step (clamped to 0 and 1); its change handler hands the value to the manager.
    static void StepSlider(engine::ui::Slider* slider, float step);
    static void DrawChoices(const std::vector<UIOnOff>& list, int32_t current);
    static std::optional<int32_t> IndexOfFace(const std::vector<UIOnOff>& list,
                                              const engine::GameObject* face);

    Parts mParts;
    // Set while the window writes the sliders itself, so their change handlers leave the managers alone.
    bool mDrawing = false;
};
