/*
 * Enables one entry for the current language and one for another, then checks the marker and what
 * a click reports. The entry compares itself with the host's language, so that is set before any
 * entry wakes.
 */
#include "ui/UILanguageButton.h"

#include <optional>

#include <gtest/gtest.h>

#include "tests/ui/UIPointerFixture.h"

namespace {

using UILanguageButtonTest = uitest::UIPointerFixture;

TEST_F(UILanguageButtonTest, TheCurrentLanguageIsMarkedAndOnlyAnotherOneIsReported) {
    mHost->language = engine::SystemLanguage::Korean;
    for (const auto language : {engine::SystemLanguage::Korean, engine::SystemLanguage::Japanese}) {
        SCOPED_TRACE(static_cast<int>(language));
        engine::GameObject& object = engine::GameObject::Create("Entry");
        // The marker is set on enabling, so the language and the marker object must be in place
        // before the entry becomes active.
        object.SetActive(false);
        auto& entry = object.AddComponent<UILanguageButton>();
        entry.mLanguage = language;
        entry.mSelect = &engine::GameObject::Create("Marker");
        // Stays empty if the callback does not run, which keeps "not reported" apart from every
        // real language.
        std::optional<engine::SystemLanguage> chosen;
        entry.mClickCallBack = [&chosen](engine::SystemLanguage picked) { chosen = picked; };
        object.SetActive(true);
        const bool current = language == mHost->language;
        EXPECT_EQ(entry.mSelect->IsActiveSelf(), current);
        entry.OnLanguageClick();
        EXPECT_EQ(chosen, current ? std::nullopt : std::optional(language));
    }
}

}  // namespace
