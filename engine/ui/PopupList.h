#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Panel;

// A choice of one text among several: a click opens a drop-down below the control with one touchable row
// per option; picking a row sets the value and closes it, as does selecting anything outside it.
class PopupList : public Behaviour, public UIEventHandler {
public:
    // The list whose change handlers are running; null outside them.
    static PopupList* GetCurrent() { return sCurrent; }

    const std::vector<std::string>& GetItems() const { return mItems; }
    void AddItem(std::string item) { mItems.push_back(std::move(item)); }
    void Clear() { mItems.clear(); }
    const std::string& GetValue() const { return mValue; }
    // The change handlers run when the value changes.
    void SetValue(std::string value);
    HandlerList& GetOnChange() { return mOnChange; }
    // The size of one row of the drop-down.
    void SetItemSize(Vector2 size) { mItemSize = size; }

    bool IsOpen() const { return static_cast<bool>(mDropDown); }
    // Opens the drop-down: its own panel, drawn just over the list's panel on the same sorting layer and
    // order, with the rows below the control.
    virtual void Show();
    void Close();
    GameObject* GetDropDown() const { return mDropDown.Get(); }
    Panel* GetDropDownPanel() const;

    void OnClick() override;
    void Update() override;
    void OnDisable() override { Close(); }

private:
    // One row of the open drop-down.
    class Row : public Behaviour, public UIEventHandler {
    public:
        void Bind(PopupList& list, std::string text);
        void OnClick() override;

    private:
        Ref<PopupList> mList;
        std::string mText;
    };

    static inline PopupList* sCurrent = nullptr;

    std::vector<std::string> mItems;
    std::string mValue;
    HandlerList mOnChange;
    Vector2 mItemSize{200, 40};
    Ref<GameObject> mDropDown;
};

}  // namespace engine::ui
