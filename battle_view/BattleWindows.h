#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/IUIInfoData.h"

class UIBaseWindow;

// The windows over the battle, opened by their registered class names: the screens build them, the
// battle only names them.
namespace BattleWindows {

inline constexpr const char* kMulligan = "UIWindowStageMulligan";
inline constexpr const char* kGameResult = "UIWindowGameResult";
inline constexpr const char* kSettingPopup = "UIWindowStageSettingPopup";
inline constexpr const char* kDisconnectPopup = "UIWindowStageDisconnectPopup";
inline constexpr const char* kDialog = "UIWindowDialogCommon";
inline constexpr const char* kTutorial = "UIWindowStageTutorial";
inline constexpr const char* kStageToast = "UIWindowStageToast";

// Whether the window's template is there: a run without the screens (a headless battle, the battle's own
// tests) opens none of these windows and keeps the battle's silent defaults.
bool IsBuilt(std::string_view windowClass);
// Opens the window modally with the record; null when it is not built.
UIBaseWindow* Open(std::string_view windowClass, std::unique_ptr<IUIInfoData> record);
// The open window takes the record; a closed one opens modally with it.
UIBaseWindow* OpenOrRedraw(std::string_view windowClass, std::unique_ptr<IUIInfoData> record);
UIBaseWindow* FindOpen(std::string_view windowClass);
bool IsOpen(std::string_view windowClass);
// A stage toast of the side: a start delay, then the message for its duration; false when the window is
// not built.
bool OpenStageToast(std::string message, bool bIsMyTeam, float startDelay, float duration);

}  // namespace BattleWindows
