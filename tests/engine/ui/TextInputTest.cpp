/*
 * Drives text inputs with taps, typed text and keys, and checks their values, labels, callbacks
 * and focus marks. A tap selects an input, and typed text and keys then go to the selected one, so
 * each test taps before it types. The value and the label are checked separately, because the
 * label may show stars or the default text instead of the value.
 */
#include "engine/ui/TextInput.h"

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "tests/engine/ui/UIInputFixture.h"

namespace engine::ui {
namespace {

class TextInputTest : public testing::UIInputFixture {
protected:
    // The label is a child of the touchable box, so the tap lands on the box that carries the
    // input.
    TextInput& MakeInput(const std::string& name, Vector2 centre) {
        GameObject& object = MakeBox(name, centre, {400, 60});
        TextInput& input = object.AddComponent<TextInput>();
        input.SetLabel(&GameObject::Create(name + " label", &object).AddComponent<Label>());
        return input;
    }
    // Injected text is handled in the next update, so a frame runs before the caller checks
    // anything.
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
    // The default text is shown as it is, not as stars, and makes way once the input is selected.
    EXPECT_EQ(password.GetLabel()->GetText(), "Password");

    Type("ignored");  // nothing is selected yet
    Tap({0, 0});
    EXPECT_EQ(password.GetLabel()->GetText(), "");
    Type("p\xC3\xA4ss");  // a two-byte character counts once
    Type("\t\n");         // control characters are keys, not text
    // Takes off the last s, which leaves three characters; the one typed next brings the count
    // back to four.
    Key(KeyCode::Backspace);
    Type("\xE6\x97\xA5");
    EXPECT_EQ(password.GetValue(), "p\xC3\xA4s\xE6\x97\xA5");
    EXPECT_EQ(password.GetLabel()->GetText(), "****");
    // One change for the first text as a whole, one for Backspace and one for the last character.
    // The text typed before the selection and the control characters cause none.
    EXPECT_EQ(changes, 3);

    // The label is rebuilt from the stored value at once, without any typing or a frame in
    // between.
    password.SetInputType(TextInput::InputType::Standard);  // the show-password switch
    EXPECT_EQ(password.GetLabel()->GetText(), "p\xC3\xA4s\xE6\x97\xA5");
    // A typed password must not turn up in the log, whatever the input reports there.
    EXPECT_FALSE(Log().Contains("p\xC3\xA4s"));
}

TEST_F(TextInputTest, ReturnSubmitsAndTabMovesToTheNextInputOnly) {
    TextInput& id = MakeInput("id", {0, 100});
    TextInput& password = MakeInput("password", {0, -100});
    TextInput& after = MakeInput("after", {0, -300});
    id.SetSelectOnTab(&password.GetGameObject());
    // Gives the second input a target of its own, so a Tab key handled again by the newly selected
    // input would carry the selection on to "after".
    password.SetSelectOnTab(&after.GetGameObject());
    int submits = 0;
    id.GetOnSubmit().push_back([&] { ++submits; });
    Tap({0, 100});
    Type("player");
    Key(KeyCode::Return);
    EXPECT_EQ(submits, 1);
    // Return has left the first input selected, so Tab still moves on from there.
    Key(KeyCode::Tab);
    EXPECT_EQ(UICamera::GetSelectedObject(), &password.GetGameObject());
    Type("x");
    // Return and Tab have added nothing to the first value, and the x typed after the move went to
    // the second input alone.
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
    // The change callback stands for a changed value, not for a key press, so a Backspace with
    // nothing to delete must not call it.
    EXPECT_EQ(changes, 0);
}

TEST_F(TextInputTest, OnlyTheSelectedInputShowsItsFocusMarkAndACaretAfterItsText) {
    struct Field {
        TextInput* input;
        Widget* caret;
        GameObject* mark;
    };
    // Builds an input with a caret and a focus mark of its own. The label sits at x -150, so caret
    // positions are measured from there and the pivot decides on which side the text grows.
    const auto makeField = [&](const std::string& name, Vector2 centre, Pivot pivot) {
        TextInput& input = MakeInput(name, centre);
        Label& label = *input.GetLabel();
        label.SetOverflow(Label::Overflow::ResizeFreely);
        label.SetFontSize(20);
        label.SetPivot(pivot);
        label.GetTransform().SetLocalPosition({-150, 0, 0});
        // The default text must not push the caret along: at 10 per character it would be 90 wide,
        // yet an empty field has its caret at the label's place.
        input.SetDefaultText("Your name");
        Widget& caret = GameObject::Create(name + " caret", &input.GetGameObject()).AddComponent<Widget>();
        GameObject& mark = GameObject::Create(name + " mark", &input.GetGameObject());
        input.SetCaret(&caret);
        input.SetFocusMark(&mark);
        return Field{&input, &caret, &mark};
    };
    const Field left = makeField("left", {0, 100}, Pivot::Left);
    const Field centred = makeField("centred", {0, -100}, Pivot::Center);
    // Caret and mark must be on together for this to hold. A false result means that at least one
    // of them is off.
    const auto focused = [](const Field& field) {
        return field.caret->GetGameObject().IsActiveSelf() && field.mark->IsActiveSelf();
    };
    EXPECT_FALSE(focused(left));
    EXPECT_FALSE(focused(centred));

    Tap({0, 100});
    EXPECT_TRUE(focused(left));
    EXPECT_FALSE(focused(centred));
    // An empty left-aligned field has its caret where the text starts; each character moves it on by the
    // character's width (half the font size with the null font).
    EXPECT_FLOAT_EQ(left.caret->GetTransform().GetLocalPosition().x, -150);
    Type("abcd");
    EXPECT_FLOAT_EQ(left.caret->GetTransform().GetLocalPosition().x, -150 + 4 * 10);

    Tap({0, -100});
    // Selecting the second field has to switch the first one's caret and mark off without a tap of
    // its own.
    EXPECT_FALSE(focused(left));
    EXPECT_TRUE(focused(centred));
    Type("ab");  // centred text ends half its width right of the label's place
    EXPECT_FLOAT_EQ(centred.caret->GetTransform().GetLocalPosition().x, -150 + 10);
    Key(KeyCode::Backspace);
    // One character of 10 is left, and half of it lies to the right of the label's place.
    EXPECT_FLOAT_EQ(centred.caret->GetTransform().GetLocalPosition().x, -150 + 5);

    Tap({0, 400});  // nothing there: the selection ends
    EXPECT_FALSE(focused(centred));
}

}  // namespace
}  // namespace engine::ui
