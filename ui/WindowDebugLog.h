#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"

// The debug panel: a closed look (group 0) and an open one (group 1) with a scrolling table of lines, shown
// scrolled to its last line when opened.
class WindowDebugLog : public engine::Behaviour {
public:
    static constexpr int kClosedGroup = 0;
    static constexpr int kOpenGroup = 1;

    // The panel made last; null when there is none.
    static WindowDebugLog* GetInstance() { return mInstance.Get(); }

    engine::Ref<engine::ui::ScrollView> mScroll;
    engine::Ref<engine::ui::Table> mTable;
    std::vector<engine::Ref<engine::GameObject>> mGroups;

    void Awake() override;
    void OnOpen() { ShowGroup(kOpenGroup); }
    void OnClose() { ShowGroup(kClosedGroup); }

private:
    void ShowGroup(int group);
    engine::Routine ScrollToEndNextFrame();

    static inline engine::Ref<WindowDebugLog> mInstance;
};
