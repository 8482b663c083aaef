/*
 * Pushes the table's text into the label whenever the id or the language changes; a negative id
 * leaves the current text alone.
 */
#include "ui/UICustomLabel.h"

#include "tables/GameTableManager.h"

void UICustomLabel::SetStringKey(int32_t key) {
    if (key == mPreStringKey)
        return;
    StringKey = key;
    mPreStringKey = key;
    ReplaceText();
}

void UICustomLabel::ReplaceText() {
    if (StringKey >= 0)
        SetText(GameTableManager::GetText(StringKey));
}

void UICustomLabel::Awake() {
    UILocailLabel::Awake();
    // Runs after the base class, so the table's text has the last word.
    ReplaceText();
}

void UICustomLabel::ChangeLanguage(const IEvent* data) {
    UILocailLabel::ChangeLanguage(data);
    ReplaceText();
}
