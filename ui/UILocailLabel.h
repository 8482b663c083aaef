#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "ui/IEvent.h"
#include "ui/UIEvent.h"

// The label the screens use: it draws with one of the current language's fonts, chosen by its font type, and
// switches at every language change; a label hidden during the change catches up when shown again. Type
// None, or a font the language has not loaded, keeps the font the label was made with.
class UILocailLabel : public engine::ui::Label {
public:
    enum class FontType { None = 0, Bold = 1, SemiBold = 2, Normal = 3 };

    FontType mFontType = FontType::None;

    const std::string& GetOriginFont() const { return mOriginFont; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The language-change handler; the event's data is not read.
    virtual void ChangeLanguage(const IEvent* data);

protected:
    void ApplyLanguageFont();

private:
    std::string mOriginFont;
    UIEvent::Subscription mLanguageChange;
};
