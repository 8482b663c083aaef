/*
 * Turns a pointer click into a delayed listener call: OnPointerClick filters and blocks, Press
 * fires the animation trigger, and separate coroutines time the click and the unblocking.
 */
#include "foundation/AnimatedButton.h"

#include "engine/core/GameObject.h"

void AnimatedButton::ButtonClickedEvent::Invoke() const {
    // A copy, so a listener may add or remove listeners.
    const std::vector<Listener> listeners = mListeners;
    for (const Listener& listener : listeners) {
        if (listener) {
            listener();
        }
    }
}

void AnimatedButton::Start() {
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void AnimatedButton::OnDisable() {
    // Hiding stops the unblock timer; a button shown again must take clicks again.
    blockInput = false;
}

void AnimatedButton::OnPointerClick(int button) {
    if (button != kPrimaryButton || !interactable || blockInput || !IsActiveAndEnabled()) {
        return;
    }
    blockInput = true;
    Press();
    // Both delays start together and overlap: a click at 0 s reaches the listeners at about 0.1 s,
    // and the next is accepted from about 0.5 s.
    StartCoroutine(UnblockAfterDelay());
}

// A direct call skips the interactable and blockInput tests and sets no block.
void AnimatedButton::Press() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (animator) {
        animator->SetTrigger(kPressedTrigger);
    }
    StartCoroutine(InvokeClickAfterDelay());
}

engine::Routine AnimatedButton::InvokeClickAfterDelay() {
    co_await engine::WaitForSeconds{kClickDelaySeconds};
    m_onClick.Invoke();
}

engine::Routine AnimatedButton::UnblockAfterDelay() {
    co_await engine::WaitForSeconds{kBlockSeconds};
    blockInput = false;
}
