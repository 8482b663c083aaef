#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextInput.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"

struct UIUserCardDeckPopupData : IUIInfoData {
    int32_t mDeckKey = 0;
};

// Renames a deck: a live check keeps emoji and the ideographic space out of the input, and the confirm
// checks the filter words, emptiness and change before asking the server.
class UIWindowChangeDeckNamePopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowChangeDeckNamePopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowChangeDeckNamePopup";
    static constexpr int32_t kPlaceholderText = 1022032;
    static constexpr int32_t kUnchangedText = 1022033;
    static constexpr int32_t kForbiddenText = 1021117;
    static constexpr int32_t kChangedText = 1022031;
    static constexpr int32_t kSubmitSound = 110000001;

    // Opens the popup on the deck; the callback runs after a successful rename.
    static UIWindowChangeDeckNamePopup* OpenFor(int32_t deckKey, std::function<void()> onRenamed);

    engine::Ref<engine::ui::TextInput> mInput;
    engine::Ref<engine::GameObject> InputBG_fixed;
    std::function<void()> mDeckNameChangeCallBack;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void OnChangeDeckName();
    void OnKeySubmitDeckName();
    void OnConfirm();
    void OnClickClose() { Close(); }

private:
    std::string InputValue() const;
    void SetInputValue(const std::string& value);

    int32_t mDeckKey = 0;
    std::string mDeckName;
    std::string mPreUerName;
};
