/*
 * Keeps a label's font in step with the current language. The font type maps to a font kind, the
 * host is asked for the loaded font of that kind, and without one the label returns to the font it
 * had at Awake. Awake, OnEnable and the language event all end in ApplyLanguageFont, which can
 * therefore be repeated at will.
 */
#include "ui/UILocailLabel.h"

#include <optional>

#include "ui/UIHost.h"

namespace {

std::optional<LanguageFontKind> KindOf(UILocailLabel::FontType type) {
    switch (type) {
        case UILocailLabel::FontType::Bold:
            return LanguageFontKind::Title;
        case UILocailLabel::FontType::SemiBold:
            return LanguageFontKind::Description;
        case UILocailLabel::FontType::Normal:
            return LanguageFontKind::Number;
        case UILocailLabel::FontType::None:
            break;
    }
    return std::nullopt;
}

}  // namespace

void UILocailLabel::Awake() {
    // Through the virtual handler, so a derived label hears the change too.
    mLanguageChange =
        UIEvent::AddEvent<EventLangueChange>([this](const IEvent* data) { ChangeLanguage(data); });
    // Must come before the first apply: later GetFont may return a language font, and the fallback
    // would be lost.
    mOriginFont = GetFont();
    ApplyLanguageFont();
    Label::Awake();
}

void UILocailLabel::OnEnable() {
    Label::OnEnable();
    ApplyLanguageFont();
}

void UILocailLabel::OnDestroy() {
    UIEvent::RemoveEvent<EventLangueChange>(mLanguageChange);
    Label::OnDestroy();
}

void UILocailLabel::ChangeLanguage(const IEvent* /*data*/) {
    ApplyLanguageFont();
}

void UILocailLabel::ApplyLanguageFont() {
    const std::optional<LanguageFontKind> kind = KindOf(mFontType);
    const std::optional<LanguageFont> font = kind ? UIHost::Get().GetLanguageFont(*kind) : std::nullopt;
    const std::string& wanted = font ? font->name : mOriginFont;
    if (GetFont() != wanted)
        SetFont(wanted);
}
