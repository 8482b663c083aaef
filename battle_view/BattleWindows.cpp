/*
 * Finds, opens and refills the battle's windows through the UIManager singleton. A new window
 * opens only after IsBuilt agrees, so a run without templates gets null or false. The record moves
 * into the window that takes it and is dropped when none does.
 */
#include "battle_view/BattleWindows.h"

#include <utility>

#include "battle_view/UIWindowStageToastData.h"
#include "engine/core/Resources.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIManager.h"
#include "ui/UIResource.h"

namespace BattleWindows {

UIBaseWindow* FindOpen(std::string_view windowClass) {
    return UIManager::Instance().FindUIWindow(windowClass, true);
}

bool IsOpen(std::string_view windowClass) {
    return FindOpen(windowClass) != nullptr;
}

// Needs both a prefab row for the class and a template at that row's path; either one missing
// counts as not built.
bool IsBuilt(std::string_view windowClass) {
    const std::shared_ptr<const iUIPrefab> row = UIResource::GetPrefabData(windowClass);
    return row && engine::Resources::HasTemplate(row->GetPath());
}

UIBaseWindow* Open(std::string_view windowClass, std::unique_ptr<IUIInfoData> record) {
    return IsBuilt(windowClass) ? UIManager::Instance().OpenModalWindow(windowClass, std::move(record))
                                : nullptr;
}

// A second toast while one is open replaces its record instead of stacking another window.
UIBaseWindow* OpenOrRedraw(std::string_view windowClass, std::unique_ptr<IUIInfoData> record) {
    if (UIBaseWindow* open = FindOpen(windowClass)) {
        open->SetInfo(std::move(record));
        return open;
    }
    return Open(windowClass, std::move(record));
}

bool OpenStageToast(std::string message, bool bIsMyTeam, float startDelay, float duration) {
    auto record = std::make_unique<UIWindowStageToastData>();
    record->mMessageS = std::move(message);
    record->mStartDelay = startDelay;
    record->mDuration = duration;
    record->mPositionType = bIsMyTeam ? InGameToastPositionType::Center : InGameToastPositionType::Top;
    return OpenOrRedraw(kStageToast, std::move(record)) != nullptr;
}

}  // namespace BattleWindows
