/*
 * Keeps windows in lists by class name, in the order they were added, for reuse, lookup and bulk
 * removal. An entry can outlive its window and then reads as null: TakeForOpen and RemoveIf erase
 * such entries as they meet them, while the const Find passes over them.
 */
#include "ui/UIWindowPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/UIBaseWindow.h"

void UIWindowPool::Add(UIBaseWindow& window) {
    auto& list = mWindowPoolList[window.GetWindowClass()];
    // Adding a window twice leaves one entry at its first position.
    if (std::none_of(list.begin(), list.end(),
                     [&window](const auto& pooled) { return pooled.Get() == &window; }))
        list.emplace_back(&window);
}

void UIWindowPool::Remove(const UIBaseWindow& window) {
    const auto found = mWindowPoolList.find(window.GetWindowClass());
    if (found != mWindowPoolList.end())
        std::erase_if(found->second, [&window](const auto& pooled) { return pooled.Get() == &window; });
}

UIBaseWindow* UIWindowPool::TakeForOpen(std::string_view windowClass, bool onlyInactive) {
    const auto found = mWindowPoolList.find(windowClass);
    if (found == mWindowPoolList.end())
        return nullptr;
    auto& list = found->second;
    // Walking from the back prefers the latest added window, and erasing an entry does not shift
    // those still to be visited. With three entries the indices are 2, 1, 0. The window returned
    // stays in its list.
    for (std::size_t index = list.size(); index-- > 0;) {
        UIBaseWindow* window = list[index].Get();
        if (!window) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Without onlyInactive the latest live window is returned even if it is showing.
        if (!onlyInactive || !window->GetGameObject().IsActiveSelf())
            return window;
    }
    return nullptr;
}

UIBaseWindow* UIWindowPool::Find(std::string_view windowClass, bool activeOnly,
                                 const std::function<bool(const UIBaseWindow&)>& test) const {
    const auto found = mWindowPoolList.find(windowClass);
    if (found == mWindowPoolList.end())
        return nullptr;
    for (const auto& pooled : found->second) {
        UIBaseWindow* window = pooled.Get();
        // Unlike TakeForOpen, this search runs oldest first and asks for activity in the
        // hierarchy, so a window under an inactive parent does not count as active.
        if (!window || (activeOnly && !window->GetGameObject().IsActiveInHierarchy()))
            continue;
        if (!test || test(*window))
            return window;
    }
    return nullptr;
}

bool UIWindowPool::HasLive(std::string_view windowClass) const {
    return Find(windowClass, false) != nullptr;
}

void UIWindowPool::RemoveIf(const std::function<bool(const UIBaseWindow&)>& select,
                            const std::function<void(UIBaseWindow&)>& removed) {
    // Collect first: what the removal hook does must not touch a list being walked.
    std::vector<engine::Ref<UIBaseWindow>> taken;
    for (auto& [windowClass, list] : mWindowPoolList) {
        for (std::size_t index = list.size(); index-- > 0;) {
            UIBaseWindow* window = list[index].Get();
            // Dead entries are dropped without asking the selector, which therefore only ever sees
            // live windows.
            if (window && !select(*window))
                continue;
            if (window)
                taken.push_back(list[index]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    for (const auto& window : taken) {
        // Checked again because the hook for an earlier window may have destroyed this one.
        if (UIBaseWindow* live = window.Get())
            removed(*live);
    }
}
