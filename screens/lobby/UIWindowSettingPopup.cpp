/*
 * Shows the current settings on paired on/off buttons and sliders and passes each change straight
 * to the manager that owns it. Drawing goes from manager to widget, clicks and slider moves go
 * from widget to manager, and the button groups are then redrawn from the manager's answer. A
 * pressed object is turned into a list position by searching both faces of each pair, so the order
 * of the lists carries meaning. The volume sliders run both ways, and mDrawing keeps the drawing
 * direction from feeding back into the change handlers.
 */
#include "screens/lobby/UIWindowSettingPopup.h"

#include <string>

#include "engine/media/Clipboard.h"
#include "screens/lobby/LobbyLinks.h"
#include "screens/lobby/OnOffFaces.h"
#include "services/GameGraphicQualityManager.h"
#include "services/SoundManager.h"
#include "services/VibrationManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowToastBase.h"

// DrawUI reads the managers and mParts but not the record, so it can run before the record is
// moved into the base.
void UIWindowSettingPopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    DrawUI();
    UIBaseWindow::SetInfo(std::move(record));
}

void UIWindowSettingPopup::DrawUI() {
    if (engine::GameObject* panel = mParts.mVibrationPanel.Get()) {
        panel->SetActive(true);
    }
    if (engine::GameObject* panel = mParts.mResolutionPanel.Get()) {
        panel->SetActive(false);  // the desktop keeps its own window modes
    }
    DrawVibrationUI();
    if (engine::ui::Label* id = mParts.playerIDText.Get()) {
        id->SetText(UserManager::Instance().GetUserLoginID());
    }
    // Comes after the panels are switched on or off, so the layout works with their new state.
    if (engine::ui::Table* table = mParts.mUITable.Get()) {
        table->Reposition();
    }
    DrawQualityUI();
    DrawVolumeUI();
}

// Lights the entry at current and darkens the others: with three entries and current 1 the result
// is off, on, off. A current outside the list leaves none lit.
void UIWindowSettingPopup::DrawChoices(const std::vector<UIOnOff>& list, int32_t current) {
    for (int32_t index = 0; index < static_cast<int32_t>(list.size()); ++index) {
        OnOffFaces::Show(list[static_cast<size_t>(index)], index == current);
    }
}

std::optional<int32_t> UIWindowSettingPopup::IndexOfFace(const std::vector<UIOnOff>& list,
                                                         const engine::GameObject* face) {
    // The test of face matters because a pair may lack a face: a null argument would otherwise
    // equal that empty slot and return its index.
    for (int32_t index = 0; face && index < static_cast<int32_t>(list.size()); ++index) {
        const UIOnOff& faces = list[static_cast<size_t>(index)];
        if (faces.on.Get() == face || faces.off.Get() == face) {
            return index;
        }
    }
    return std::nullopt;
}

void UIWindowSettingPopup::DrawVibrationUI() {
    DrawChoices(mParts.vibrationOnOffList, VibrationManager::Instance()->IsVibrate() ? 1 : 0);
}

void UIWindowSettingPopup::onClickVibration(const engine::GameObject* sObject) {
    VibrationManager& vibration = *VibrationManager::Instance();
    // An object found in no pair counts as index 0 and so switches vibration off. Any later index
    // switches it on.
    if (IndexOfFace(mParts.vibrationOnOffList, sObject).value_or(0) <= 0) {
        vibration.SetVibrate(false);
    } else {
        vibration.SetVibrate(true);
        // Runs after the setting is on and gives the player a sample of it.
        vibration.Vibrate();
    }
    DrawVibrationUI();
}

void UIWindowSettingPopup::DrawQualityUI() {
    // The enum's number serves as the list index, so the tabs must stand in the order of the enum
    // values.
    DrawChoices(mParts.lQualityTabBtnList,
                static_cast<int32_t>(GameGraphicQualityManager::Instance()->GetGameGraphicQuality()));
}

int32_t UIWindowSettingPopup::GetClickTabType(const engine::GameObject* sObject) const {
    constexpr auto kFallback = static_cast<int32_t>(GameQualityOptionType::MEDIUM);
    const int32_t index = IndexOfFace(mParts.lQualityTabBtnList, sObject).value_or(kFallback);
    // The list may be longer than the range of qualities; a tab past HIGH also comes back as
    // MEDIUM.
    return index <= static_cast<int32_t>(GameQualityOptionType::HIGH) ? index : kFallback;
}

void UIWindowSettingPopup::onClickQualityTab(const engine::GameObject* sObject) {
    GameGraphicQualityManager::Instance()->SetGraphicQuaility(GetClickTabType(sObject));
    // Reads the quality back from the manager, so the lit tab shows what is in force, not what was
    // pressed.
    DrawQualityUI();
}

void UIWindowSettingPopup::DrawVolumeUI() {
    const SoundManager& sound = *SoundManager::Instance();
    // One flag covers both sliders. A return added before it is cleared would leave both change
    // handlers ignoring the player until the next full pass.
    mDrawing = true;
    if (engine::ui::Slider* effect = mParts.mProgressEffectSound.Get()) {
        effect->SetValue(sound.GetFXSoundVolume());
    }
    if (engine::ui::Slider* music = mParts.mProgressBGM.Get()) {
        music->SetValue(sound.GetBGMSoundVolume());
    }
    mDrawing = false;
}

void UIWindowSettingPopup::OnChangeBGMVolume() {
    if (engine::ui::Slider* music = mParts.mProgressBGM.Get(); music && !mDrawing) {
        SoundManager::Instance()->SetBGMVolume(music->GetValue());
    }
}

void UIWindowSettingPopup::OnChangeEffectVolume() {
    if (engine::ui::Slider* effect = mParts.mProgressEffectSound.Get(); effect && !mDrawing) {
        SoundManager::Instance()->SetEffectVolume(effect->GetValue());
    }
}

void UIWindowSettingPopup::StepSlider(engine::ui::Slider* slider, float step) {
    if (!slider) {
        return;
    }
    const float value = slider->GetValue() + step;
    // From 0.95 a step up gives 1.05 and is stored as 1; from 0.05 a step down gives -0.05 and is
    // stored as 0.
    slider->SetValue(value <= 0 ? 0 : value > 1 ? 1 : value);
}

void UIWindowSettingPopup::OnBtnDownBGMVolume() {
    StepSlider(mParts.mProgressBGM.Get(), -kVolumeStep);
    // Called directly so that the manager gets the value even if setting the slider raises no
    // change event. If it does raise one, the same value is written twice. A missing slider makes
    // both calls do nothing.
    OnChangeBGMVolume();
}

void UIWindowSettingPopup::OnBtnUpBGMVolume() {
    StepSlider(mParts.mProgressBGM.Get(), kVolumeStep);
    OnChangeBGMVolume();
}

void UIWindowSettingPopup::OnBtnDownEffectVolume() {
    StepSlider(mParts.mProgressEffectSound.Get(), -kVolumeStep);
    OnChangeEffectVolume();
}

void UIWindowSettingPopup::OnBtnUpEffectVolume() {
    StepSlider(mParts.mProgressEffectSound.Get(), kVolumeStep);
    OnChangeEffectVolume();
}

void UIWindowSettingPopup::OnClickServiceCenter() {
    // Passes a pointer to a member, not an address: this line picks the field, and
    // OpenContentsLink picks the configuration it is read from.
    LobbyLinks::OpenContentsLink(&FEConfiguration::customerURL);
}

void UIWindowSettingPopup::OnClickTerms() {
    LobbyLinks::OpenContentsLink(&FEConfiguration::termsURL);
}

void UIWindowSettingPopup::OnClickCopyPlayerID() {
    const std::string& id = UserManager::Instance().GetUserLoginID();
    // Without an id the clipboard keeps its content and no toast claims a copy.
    if (id.empty()) {
        return;
    }
    engine::media::Clipboard::SetText(id);
    UIWindowToast::Open(GameTableManager::GetText(kCopiedToastText), kCopiedToastSeconds);
}

bool UIWindowSettingPopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
