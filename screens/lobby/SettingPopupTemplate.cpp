/*
 * Builds the settings popup: a column of rows for vibration, resolution, quality, volumes and
 * account, with two buttons below it. Controls report to the window through handlers that capture
 * it by reference, so the window is added before them. The objects the window must update later
 * are collected in a parts record and handed over last.
 */
#include <string>

#include "engine/ui/Table.h"
#include "screens/lobby/LobbyTemplateParts.h"
#include "screens/lobby/UIWindowSettingPopup.h"
#include "tables/GameTableManager.h"

namespace {

using namespace UIWindowTemplate;
using namespace LobbyTemplateParts;

// Apart from the title, the ids run on from kVibrationText, so kOffText is 1030022 and kTermsText
// is 1030033. The order of the entries must follow the text table.
enum SettingText : int32_t {
    kSettingsText = 1030017,
    kVibrationText = 1030021,
    kOffText,
    kOnText,
    kGraphicsText,
    kLowText,
    kMediumText,
    kHighText,
    kMusicText,
    kEffectsText,
    kAccountIdText,
    kCopyText,
    kCustomerServiceText,
    kTermsText,
};

constexpr engine::Vector2 kChoiceSize{240, 88};
constexpr engine::Vector2 kStepSize{96, 88};
constexpr float kCaptionX = -300;

// A row's caption on the left of its controls.
engine::GameObject& AddRow(engine::GameObject& table, const char* name, int32_t captionText) {
    engine::GameObject& row = AddChild(table, name);
    AddLabel(row, "Caption", GameTableManager::GetText(captionText), {kCaptionX, 0});
    return row;
}

// A volume row: down step, slider, up step.
engine::ui::Slider& AddVolumeRow(engine::GameObject& table, const char* name, int32_t captionText,
                                 std::function<void()> down, std::function<void()> up) {
    engine::GameObject& row = AddRow(table, name, captionText);
    // One pointer serves both buttons. AddButton overwrites it, so the "-" has to be set before
    // the second button is made.
    engine::ui::Label* caption = nullptr;
    AddButton(row, "Down", &caption, {-120, 0}, kStepSize).GetOnClick().push_back(std::move(down));
    caption->SetText("-");
    AddButton(row, "Up", &caption, {340, 0}, kStepSize).GetOnClick().push_back(std::move(up));
    caption->SetText("+");
    // The slider sits halfway between the step buttons: (-120 + 340) / 2 = 110.
    return AddSlider(row, "Slider", {320, 32}, {110, 0});
}

}  // namespace

void BuildSettingPopup(engine::GameObject& root) {
    auto& window = AddWindow<UIWindowSettingPopup>(root, SortingLayerType::Top);
    AddSprite(root, "Dim", "black", {1080, 1920}).SetAlpha(0.5f);
    AddFrame(root, GameTableManager::GetText(kSettingsText), [&window] { window.OnClickClose(); },
             {960, 1300});

    UIWindowSettingPopup::Parts parts;
    // Rows hang from the frame's inner top-left corner.
    engine::GameObject& tableObject = AddChild(root, "Table", {-320, 420});
    auto& table = tableObject.AddComponent<engine::ui::Table>();
    table.SetColumns(1);
    table.SetPadding({0, 24});
    parts.mUITable = &table;

    engine::GameObject& vibration = AddRow(tableObject, "Vibration", kVibrationText);
    parts.mVibrationPanel = &vibration;
    // Both choices share this handler, and the window tells them apart by the face it is given.
    const auto onVibration = [&window](const engine::GameObject& face) { window.onClickVibration(&face); };
    // Off comes first, so index 0 of the list is the off choice and index 1 the on choice. Each
    // entry is itself a pair of a lit and a dimmed face.
    parts.vibrationOnOffList = {AddChoice(vibration, "Off", kOffText, {0, 0}, onVibration, kChoiceSize),
                                AddChoice(vibration, "On", kOnText, {260, 0}, onVibration, kChoiceSize)};
    // This row is added without caption or controls; the window receives just the bare object.
    parts.mResolutionPanel = &AddChild(tableObject, "Resolution");

    engine::GameObject& quality = AddRow(tableObject, "Quality", kGraphicsText);
    const auto onQuality = [&window](const engine::GameObject& face) { window.onClickQualityTab(&face); };
    // The order must agree with the index in the list: 0 is low, 1 is medium and 2 is high.
    const int32_t qualityTexts[] = {kLowText, kMediumText, kHighText};
    for (int index = 0; index < 3; ++index) {
        // The choices land at x -60, 140 and 340. With a width of 180 and a step of 200, 20 units
        // stay free between neighbours.
        parts.lQualityTabBtnList.push_back(
            AddChoice(quality, "Quality" + std::to_string(index), qualityTexts[index],
                      {static_cast<float>(index) * 200 - 60, 0}, onQuality, {180, 88}));
    }

    parts.mProgressBGM = &AddVolumeRow(
        tableObject, "Music", kMusicText, [&window] { window.OnBtnDownBGMVolume(); },
        [&window] { window.OnBtnUpBGMVolume(); });
    // The slider's change handler is separate from the step buttons' handlers, so dragging and
    // stepping reach the window through different methods.
    parts.mProgressBGM->GetOnChange().push_back([&window] { window.OnChangeBGMVolume(); });
    parts.mProgressEffectSound = &AddVolumeRow(
        tableObject, "Effects", kEffectsText, [&window] { window.OnBtnDownEffectVolume(); },
        [&window] { window.OnBtnUpEffectVolume(); });
    parts.mProgressEffectSound->GetOnChange().push_back([&window] { window.OnChangeEffectVolume(); });

    engine::GameObject& account = AddRow(tableObject, "Account", kAccountIdText);
    // The label starts empty; the window gets a pointer to it and can fill in the id.
    parts.playerIDText = &AddLabel(account, "PlayerID", {}, {60, 0});
    AddTextButton(account, "Copy", kCopyText, {330, 0}, [&window] { window.OnClickCopyPlayerID(); },
                  {180, 88});

    // These two buttons are children of the root, so they are placed by their own coordinates and
    // take no part in the table's column.
    AddTextButton(root, "ServiceCenter", kCustomerServiceText, {-220, -460},
                  [&window] { window.OnClickServiceCenter(); }, {400, 96});
    AddTextButton(root, "Terms", kTermsText, {220, -460}, [&window] { window.OnClickTerms(); }, {400, 96});
    // The record is moved into the window, so any further part has to be set above this call.
    window.SetParts(std::move(parts));
}
