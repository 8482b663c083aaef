#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

class UIBaseWindow;

// Every live window instance per window class, oldest first, shown or not. Destroyed entries are purged
// by the walks that meet them.
class UIWindowPool {
public:
    void Add(UIBaseWindow& window);
    void Remove(const UIBaseWindow& window);
    // The newest live instance of the class; with onlyInactive, the newest one that is not active.
    UIBaseWindow* TakeForOpen(std::string_view windowClass, bool onlyInactive);
    // The oldest live instance that is active in the hierarchy when activeOnly is set and passes the test.
    UIBaseWindow* Find(std::string_view windowClass, bool activeOnly,
                       const std::function<bool(const UIBaseWindow&)>& test = {}) const;
    bool HasLive(std::string_view windowClass) const;
    // Takes every window that the test selects out of the pools (newest first per class) and hands it over.
    void RemoveIf(const std::function<bool(const UIBaseWindow&)>& select,
                  const std::function<void(UIBaseWindow&)>& removed);

private:
    std::map<std::string, std::vector<engine::Ref<UIBaseWindow>>, std::less<>> mWindowPoolList;
};
