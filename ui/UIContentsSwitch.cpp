#include "ui/UIContentsSwitch.h"

#include "tables/GameTableManager.h"
#include "ui/UIWindowToastBase.h"

bool UIContentsSwitch::IsOpen(ContentsType type) {
    return GameTableManager::IsInstance() &&
           GameTableManager::Instance().GetContentsWappingTableValue(type) > 0;
}

bool UIContentsSwitch::CheckOpen(ContentsType type) {
    if (IsOpen(type))
        return true;
    UIWindowToast::Open(GameTableManager::GetText(kClosedToastText), kClosedToastSeconds);
    return false;
}
