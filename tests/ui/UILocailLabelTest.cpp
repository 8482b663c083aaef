/*
 * Checks how labels react to a language change: which font they take, and when a keyed label reads
 * its text from the table again. The fixture instantiates four labels from one template. The tests
 * then set the host's title font, raise the language event and look at the labels, which listen
 * for that event until they are destroyed.
 */
#include "ui/UILocailLabel.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "tables/GameTableManager.h"
#include "tests/ui/UIPointerFixture.h"
#include "ui/UICustomLabel.h"

namespace {

constexpr const char* kTemplate = "test/labels";
constexpr const char* kMadeWith = "MadeWith";
constexpr const char* kTitleFont = "TitleFont";
constexpr int32_t kNoticeText = 100000099;

class UILocailLabelTest : public uitest::UIPointerFixture {
protected:
    void SetUp() override {
        UIPointerFixture::SetUp();
        // Built as a template, so the labels wake with their template fields set.
        engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
            // Gives both font labels the same starting font, so that a later difference can come
            // only from their type.
            const auto add = [&root](const char* name, UILocailLabel::FontType type) -> UILocailLabel& {
                auto& label = engine::GameObject::Create(name, &root).AddComponent<UILocailLabel>();
                label.SetFont(kMadeWith);
                label.mFontType = type;
                return label;
            };
            add("None", UILocailLabel::FontType::None);
            add("Bold", UILocailLabel::FontType::Bold);
            auto& keyed = engine::GameObject::Create("Keyed", &root).AddComponent<UICustomLabel>();
            keyed.StringKey = kNoticeText;
            engine::GameObject::Create("Free", &root).AddComponent<UICustomLabel>().SetText("set by code");
        });
        mRoot = engine::Instantiate(kTemplate);
        ASSERT_NE(mRoot, nullptr);
    }

    template <class T = UILocailLabel>
    T& Label(const char* name) {
        // The result is dereferenced at once, so the name must be a child of the template and
        // carry a T.
        return *mRoot->GetTransform().Find(name)->GetGameObject().GetComponent<T>();
    }

    // The font is stored before the event is raised, because the labels look it up while handling
    // the event. A nullopt stands for a language without a loaded title font.
    void ChangeLanguage(std::optional<LanguageFont> title) {
        mHost->titleFont = std::move(title);
        UIEvent::Invoke<EventLangueChange>();
    }

    engine::GameObject* mRoot = nullptr;
};

TEST_F(UILocailLabelTest, FontsFollowTheLanguageByTypeAndFallBackToTheFontTheLabelWasMadeWith) {
    // Made while the language has no fonts loaded.
    EXPECT_EQ(Label("Bold").GetFont(), kMadeWith);
    ChangeLanguage(LanguageFont{kTitleFont});
    EXPECT_EQ(Label("Bold").GetFont(), kTitleFont);
    EXPECT_EQ(Label("None").GetFont(), kMadeWith);
    ChangeLanguage(std::nullopt);
    EXPECT_EQ(Label("Bold").GetFont(), kMadeWith) << "a missing language font returns the label's own";
    EXPECT_EQ(Label("None").GetFont(), kMadeWith);
}

TEST_F(UILocailLabelTest, ALabelHiddenDuringTheChangeCatchesUpWhenShown) {
    UILocailLabel& bold = Label("Bold");
    bold.GetGameObject().SetActive(false);
    ChangeLanguage(LanguageFont{kTitleFont});
    // A font different from the one in the event shows that the label asks for the current font
    // when it is shown, and does not replay the change it missed.
    mHost->titleFont = LanguageFont{"LaterFont"};  // loaded while it was hidden, with no event yet
    bold.GetGameObject().SetActive(true);
    EXPECT_EQ(bold.GetFont(), "LaterFont");
}

TEST_F(UILocailLabelTest, AKeyedLabelShowsItsTableTextAgainAtEveryChangeAndAFreeOneKeepsItsText) {
    auto& keyed = Label<UICustomLabel>("Keyed");
    auto& free = Label<UICustomLabel>("Free");
    const std::string notice = GameTableManager::GetText(kNoticeText);
    // Without this, two empty strings would compare equal and prove nothing.
    ASSERT_FALSE(notice.empty());
    EXPECT_EQ(keyed.GetText(), notice);
    // Text set by code on a keyed label lasts only until the next language event, even one that
    // brings no font.
    keyed.SetText("set by a screen");
    ChangeLanguage(std::nullopt);
    EXPECT_EQ(keyed.GetText(), notice);
    EXPECT_EQ(free.GetText(), "set by code");
    // A new key takes effect at once, without an event.
    keyed.SetStringKey(100000089);
    EXPECT_EQ(keyed.GetText(), GameTableManager::GetText(100000089));

    engine::Destroy(mRoot);
    // Destruction is carried out as the frame runs, so the listener count is read after one step.
    StepFrames(1);
    EXPECT_EQ(UIEvent::ListenerCount<EventLangueChange>(), 0) << "destroyed labels stop listening";
}

}  // namespace
