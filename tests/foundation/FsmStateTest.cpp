/*
 * Checks the flags that FsmState keeps for entering and suspending, and the type it reports,
 * through a derived class that overrides nothing. OnEnter and OnExit answer whether they changed
 * the state, so a repeated or unmatched call gives false.
 */
#include "foundation/FsmState.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace {

class SampleState : public GameCore::Pattern::FsmState {};

TEST(FsmStateTest, EnterAndExitSucceedOnlyAsAPair) {
    SampleState state;
    EXPECT_FALSE(state.IsEnter());
    EXPECT_FALSE(state.OnExit());
    EXPECT_TRUE(state.OnEnter());
    EXPECT_FALSE(state.OnEnter());
    EXPECT_TRUE(state.IsEnter());
    EXPECT_TRUE(state.OnExit());
    EXPECT_FALSE(state.OnExit());
    EXPECT_FALSE(state.IsEnter());
}

TEST(FsmStateTest, PauseAndOverrideSuspendUntilResume) {
    SampleState state;
    EXPECT_FALSE(state.IsSuspended());
    state.OnPause();
    EXPECT_TRUE(state.IsSuspended());
    state.OnResume();
    EXPECT_FALSE(state.IsSuspended());
    // Override suspends by itself, without a pause before it.
    state.OnOverride();
    EXPECT_TRUE(state.IsSuspended());
}

TEST(FsmStateTest, ReportsTheDerivedRunTimeType) {
    SampleState state;
    // Asking through a base reference shows that the type comes from the object, not from the
    // static type.
    const GameCore::Pattern::FsmState& base = state;
    EXPECT_EQ(base.GetRTTI(), std::type_index(typeid(SampleState)));
    EXPECT_TRUE(state.Update());
}

}  // namespace
