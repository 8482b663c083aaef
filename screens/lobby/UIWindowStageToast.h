#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "screens/lobby/UIStageToast.h"
#include "ui/UIBaseWindow.h"

// The battle's short messages, played from a fixed pool of items; a message with no free item is dropped,
// and the window closes when the last item comes back.
class UIWindowStageToast : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowStageToast";
    static constexpr const char* kTemplatePath = "UI/UIWindowStageToast";

    void SetParts(std::vector<UIStageToast*> items, engine::Transform* center, engine::Transform* top);
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;

    int FreeItemCount() const { return static_cast<int>(mPlayToastMessageList.size()); }
    int GetMaxStackCount() const { return mMaxStackCount; }

private:
    void EndToast(UIStageToast& item);

    std::vector<engine::Ref<UIStageToast>> mPlayToastMessageList;
    std::array<engine::Ref<engine::Transform>, 2> mToastPositionList;
    int mMaxStackCount = 0;
};
