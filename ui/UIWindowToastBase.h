#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseWindow.h"

struct UIWindowToastData : IUIInfoData {
    float mDuration = 0;
    float mStartDelay = 0;
    std::string mMessageS;
};

// A message that shows for its start delay and duration, the span of its alpha tween, then closes and is
// destroyed. A toast opened while one shows replaces its text and starts over.
class UIWindowToastBase : public UIBaseWindow {
public:
    static constexpr int kDefaultMaxSizeX = 600;

    void SetLabel(engine::ui::Label* label) { mLabelToastMessage = label; }
    // The fade of the message; its end closes the toast.
    void SetTweenAlpha(engine::ui::TweenAlpha* tween) { mTweenAlpha = tween; }
    engine::ui::Label* GetLabel() const { return mLabelToastMessage.Get(); }

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void InActive() override;

    // The box of a message printed `printedWidth` wide: none while it fits on one line, else the widest line
    // by as many lines as it needs.
    static std::optional<engine::Vector2> FitMessage(float printedWidth, int maxSizeX, int lineHeight);

    int mMaxSizeX = kDefaultMaxSizeX;
    int mHeihtSize;

protected:
    explicit UIWindowToastBase(int lineHeight) : mHeihtSize(lineHeight) {}
    virtual void OnShowing() {}

private:
    engine::Ref<engine::ui::TweenAlpha> mTweenAlpha;
    engine::Ref<engine::ui::Label> mLabelToastMessage;
};

class UIWindowToast : public UIWindowToastBase {
public:
    static constexpr const char* kWindowName = "UIWindowToast";
    static constexpr const char* kTemplatePath = "UI/UIWindowToast";
    static constexpr int32_t kSound = 136;

    UIWindowToast() : UIWindowToastBase(50) {}
    static UIWindowToast* Open(std::string message, float duration, int layerType = -1, int orderType = -1);

protected:
    void OnShowing() override;
};

// The toast of the system layer: a start delay, no sound, and lines as wide as the screen allows.
class UIWindowSystemToast : public UIWindowToastBase {
public:
    static constexpr const char* kWindowName = "UIWindowSystemToast";
    static constexpr const char* kTemplatePath = "UI/UIWindowSystemToast";

    UIWindowSystemToast() : UIWindowToastBase(65) {}
    static UIWindowSystemToast* Open(std::string message, float startDelay, float duration,
                                     int layerType = -1, int orderType = -1);

protected:
    void OnShowing() override;
};
