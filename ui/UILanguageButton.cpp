/*
 * Sets the marker once, from the language current at Awake; a click leaves the marker alone and
 * does nothing for the current language or without a callback.
 */
#include "ui/UILanguageButton.h"

#include "foundation/SceneObjectExtensions.h"
#include "ui/UIHost.h"

void UILanguageButton::Awake() {
    GameCore::Utils::SceneObjectExtensions::SetActiveSelf(mSelect.Get(),
                                                          UIHost::Get().GetCurrentLanguage() == mLanguage);
}

void UILanguageButton::OnLanguageClick() {
    if (UIHost::Get().GetCurrentLanguage() != mLanguage && mClickCallBack)
        mClickCallBack(mLanguage);
}
