/*
 * Runs the burn and effect-colour tweens over simulated time and checks what reaches their target.
 * A tween sits on the same game object as its target, which is a burn sprite, a light or a label,
 * and moves as the fixture steps time. Without a target its value reads as zero or black.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Light.h"
#include "tests/support/UIFixture.h"
#include "ui/TweenBurn.h"
#include "ui/TweenLabelEffectColor.h"
#include "ui/UIWindowTemplate.h"

namespace {

class UICustomTweenTest : public engine::testing::UIFixture {
protected:
    // Callers add the target component before the tween and set the end values after it. No time
    // is stepped in between, so the first step works with the full setup.
    template <class Tween>
    static Tween& AddTween(engine::GameObject& object, float seconds) {
        auto& tween = object.AddComponent<Tween>();
        tween.SetDuration(seconds);
        return tween;
    }
};

TEST_F(UICustomTweenTest, BurnFollowsTheClampedFactorAndWithoutASpriteReadsZero) {
    UIWindowTemplate::RegisterAtlas();
    struct Case {
        const char* what;
        std::function<float(float)> curve;
        float expected;
    };
    // Half of a one-second run gives a factor of 0.5, so 0 to 5 reads 2.5. A curve result of 1.5
    // is held at 1 and reads 5, not 7.5; -0.5 is held at 0 and reads 0, not -2.5.
    const Case cases[] = {{"halfway", [](float t) { return t; }, 2.5f},
                          {"overshooting curve", [](float) { return 1.5f; }, 5},
                          {"undershooting curve", [](float) { return -0.5f; }, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = engine::GameObject::Create("Burning");
        auto& sprite = object.AddComponent<UISpriteBurn>();
        sprite.SetAtlasName(UIWindowTemplate::kAtlas);
        auto& tween = AddTween<TweenBurn>(object, 1);
        tween.from = 0;
        tween.to = 5;
        tween.SetAnimationCurve(c.curve);
        StepSeconds(0.5);
        EXPECT_FLOAT_EQ(sprite.GetBurnIntensity(), c.expected);
    }
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    auto& tween = AddTween<TweenBurn>(bare, 1);
    // With an end value of 5 and half the run gone, the zero below comes from the missing sprite
    // and not from a tween that stood still.
    tween.to = 5;
    StepSeconds(0.5);
    EXPECT_EQ(tween.GetValue(), 0);
}

TEST_F(UICustomTweenTest, ALightFadedToBlackGoesOutAndComesOnAgainAsTheColourRises) {
    engine::GameObject& object = engine::GameObject::Create("Lamp");
    auto& light = object.AddComponent<engine::Light>();
    auto& tween = AddTween<TweenLabelEffectColor>(object, 1);
    tween.from = engine::Color::White();
    tween.to = engine::Color::Black();
    StepSeconds(0.5);
    EXPECT_TRUE(light.IsEnabled());
    // 0.5 + 0.6 = 1.1 s is past the one-second end, so the colour is exactly black, and that is
    // what turns the light off.
    StepSeconds(0.6);
    EXPECT_EQ(light.GetColor(), engine::Color::Black());
    EXPECT_FALSE(light.IsEnabled());
    // Half a second back from black gives a grey, which is enough to switch the light on again.
    tween.PlayReverse();
    StepSeconds(0.5);
    EXPECT_TRUE(light.IsEnabled());
}

TEST_F(UICustomTweenTest, ALabelsEffectColourIsTweenedAndNoTargetReadsBlack) {
    engine::GameObject& object = engine::GameObject::Create("Caption");
    auto& label = object.AddComponent<engine::ui::Label>();
    auto& tween = AddTween<TweenLabelEffectColor>(object, 1);
    tween.from = engine::Color::Black();
    tween.to = engine::Color::White();
    StepSeconds(0.5);
    EXPECT_NEAR(label.GetEffectColor().r, 0.5f, 0.02f);
    EXPECT_EQ(label.GetColor(), engine::Color::White()) << "the text colour is not the effect colour";

    engine::GameObject& empty = engine::GameObject::Create("Empty");
    EXPECT_EQ(AddTween<TweenLabelEffectColor>(empty, 1).GetValue(), engine::Color::Black());
}

}  // namespace
