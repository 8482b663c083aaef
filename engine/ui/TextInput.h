#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Label;
class Widget;

// A one-line text field. It takes the keyboard while selected (pressed, or chosen by Tab from the field
// before it): typed text is appended, Backspace removes the last character, Return submits and Tab moves on.
// Its label shows the value, the placeholder while empty and unselected, or for a password one "*" per
// character: the typed password lives only here, and no input logs its value. While selected it shows its
// focus mark and its caret, which stands after the last character shown.
class TextInput : public Behaviour, public UIEventHandler {
public:
    enum class InputType { Standard, Password };

    // The input whose change or submit handlers are running; null outside them.
    static TextInput* GetCurrent() { return sCurrent; }

    const std::string& GetValue() const { return mValue; }
    // The change handlers run when the value changes.
    void SetValue(std::string value);
    const std::string& GetDefaultText() const { return mDefaultText; }
    void SetDefaultText(std::string text);
    InputType GetInputType() const { return mInputType; }
    void SetInputType(InputType type);
    Label* GetLabel() const { return mLabel.Get(); }
    void SetLabel(Label* label);
    // The object Tab selects next; none keeps the selection here.
    void SetSelectOnTab(GameObject* next) { mSelectOnTab = Ref<GameObject>(next); }
    // Shown only while selected; the caret is a sibling of the label, placed by its pivot.
    void SetCaret(Widget* caret);
    void SetFocusMark(GameObject* mark);

    HandlerList& GetOnChange() { return mOnChange; }
    HandlerList& GetOnSubmit() { return mOnSubmit; }

    bool IsSelected() const;
    // Shows the value (or placeholder) in the label again.
    void UpdateLabel();
    void Submit();

    void OnSelect(bool selected) override;
    void OnInput(std::string_view text) override;
    void Update() override;
    void Start() override { UpdateLabel(); }

private:
    void Run(const HandlerList& handlers);
    void ShowFocus();

    static inline TextInput* sCurrent = nullptr;

    std::string mValue;
    std::string mDefaultText;
    InputType mInputType = InputType::Standard;
    Ref<Label> mLabel;
    Ref<GameObject> mSelectOnTab;
    Ref<Widget> mCaret;
    Ref<GameObject> mFocusMark;
    std::int64_t mSelectedFrame = -1;
    HandlerList mOnChange;
    HandlerList mOnSubmit;
};

}  // namespace engine::ui
