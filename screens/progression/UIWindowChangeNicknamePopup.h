#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "ui/UIBaseWindow.h"

// The nickname change: the new name is checked while typed (no emoji, no ideographic space, no wider than
// the longest allowed name) and again when sent, after a confirmation dialog.
class UIWindowChangeNicknamePopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowChangeNicknamePopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowChangeNicknamePopup";
    static constexpr std::int32_t kPlaceholderText = 1018018;
    static constexpr std::int32_t kChangedText = 1018021;
    static constexpr std::int32_t kSameNameText = 1018023;
    static constexpr std::int32_t kEmptyNameText = 1018024;
    static constexpr std::int32_t kConfirmText = 1018517;
    static constexpr std::int32_t kForbiddenText = 1021117;
    static constexpr std::int32_t kSubmitSound = 110000001;
    static constexpr float kToastSeconds = 1;

    void SetInfo(std::unique_ptr<IUIInfoData> data) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void DrawUI();
    void SetChangeNicknameCallBack(std::function<void()> callback) {
        mNickNameChangeCallBack = std::move(callback);
    }
    void OnChangeNickname();
    void OnKeySubmitNickname();
    void OnClickChangeName();
    void OnClickClose() { Close(); }

    engine::Ref<engine::ui::TextInput> mInput;
    engine::Ref<engine::GameObject> InputBG_fixed;
    engine::Ref<engine::ui::Label> mInputLabel;
    engine::Ref<engine::ui::Label> mSizeCheckLabel;
    engine::Ref<engine::GameObject> mChangeOnBtn;
    engine::Ref<engine::GameObject> mChangeOffBtn;

private:
    bool IsWiderThanAllowed() const;
    void DrawChangeButton();
    // The first rule the name breaks, as the toast to show; empty when it may be asked for.
    std::string RefusalOf(const std::string& name) const;

    std::string mNickname;
    std::string mPreUerName;
    std::function<void()> mNickNameChangeCallBack;
};
