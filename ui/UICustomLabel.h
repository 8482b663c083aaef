#pragma once

#include <cstdint>

#include "ui/UILocailLabel.h"

// A localized label bound to a text id: with an id it shows the table's text on creation and again at every
// language change, over any text a screen set; with -1 its text is the screens' alone.
class UICustomLabel : public UILocailLabel {
public:
    int32_t StringKey = -1;

    int32_t GetStringKey() const { return StringKey; }
    // A different id is kept and shown at once.
    void SetStringKey(int32_t key);
    void SetLanguage() { ReplaceText(); }
    // With an id, the label's text becomes the table's text of it.
    void ReplaceText();

    void Awake() override;
    void ChangeLanguage(const IEvent* data) override;

private:
    int32_t mPreStringKey = -1;
};
