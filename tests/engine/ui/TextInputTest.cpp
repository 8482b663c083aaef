#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

class TextInputTest : public testing::UIInputFixture {
protected:
    TextInput& MakeInput(const std::string& name, Vector2 centre) {
        GameObject& object = MakeBox(name, centre, {400, 60});
        TextInput& input = object.AddComponent<TextInput>();
        input.SetLabel(&GameObject::Create(name + " label", &object).AddComponent<Label>());
        return input;
    }
    void Type(std::string_view text) {
        Input::InjectText(text);
        StepFrames(1);
    }
    void Key(KeyCode key) {
        Input::InjectKeyDown(key);
        StepFrames(1);
    }
    void Tap(Vector2 world) {
        MouseDown(world);
        MouseUp(world);
    }
};

TEST_F(TextInputTest, APasswordShowsOneStarPerCharacterAndKeepsTheTypedValue) {
    TextInput& password = MakeInput("password", {0, 0});
    password.SetInputType(TextInput::InputType::Password);
    password.SetDefaultText("Password");
    int changes = 0;
    password.GetOnChange().push_back([&] {
        EXPECT_EQ(TextInput::GetCurrent(), &password);
        ++changes;
    });
    EXPECT_EQ(password.GetLabel()->GetText(), "Password");

    Type("ignored");  // nothing is selected yet
    Tap({0, 0});
    EXPECT_EQ(password.GetLabel()->GetText(), "");
    Type("p\xC3\xA4ss");  // a two-byte character counts once
    Type("\t\n");         // control characters are keys, not text
    Key(KeyCode::Backspace);
    Type("\xE6\x97\xA5");
    EXPECT_EQ(password.GetValue(), "p\xC3\xA4s\xE6\x97\xA5");
    EXPECT_EQ(password.GetLabel()->GetText(), "****");
    EXPECT_EQ(changes, 3);

    password.SetInputType(TextInput::InputType::Standard);  // the show-password switch
    EXPECT_EQ(password.GetLabel()->GetText(), "p\xC3\xA4s\xE6\x97\xA5");
    EXPECT_FALSE(Log().Contains("p\xC3\xA4s"));
}

TEST_F(TextInputTest, ReturnSubmitsAndTabMovesToTheNextInputOnly) {
    TextInput& id = MakeInput("id", {0, 100});
    TextInput& password = MakeInput("password", {0, -100});
    TextInput& after = MakeInput("after", {0, -300});
    id.SetSelectOnTab(&password.GetGameObject());
    password.SetSelectOnTab(&after.GetGameObject());
    int submits = 0;
    id.GetOnSubmit().push_back([&] { ++submits; });
    Tap({0, 100});
    Type("player");
    Key(KeyCode::Return);
    EXPECT_EQ(submits, 1);
    Key(KeyCode::Tab);
    EXPECT_EQ(UICamera::GetSelectedObject(), &password.GetGameObject());
    Type("x");
    EXPECT_EQ(id.GetValue(), "player");
    EXPECT_EQ(password.GetValue(), "x");
}

TEST_F(TextInputTest, BackspaceOnAnEmptyInputChangesNothing) {
    TextInput& input = MakeInput("name", {0, 0});
    int changes = 0;
    input.GetOnChange().push_back([&] { ++changes; });
    Tap({0, 0});
    Key(KeyCode::Backspace);
    EXPECT_EQ(input.GetValue(), "");
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace engine::ui
