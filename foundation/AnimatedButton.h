#pragma once

#include <functional>
#include <vector>

#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// A button that plays its press animation and tells its listeners a moment later, so the animation is seen
// before the screen reacts; clicks right after a press are ignored.
class AnimatedButton : public engine::Behaviour {
public:
    // The engine's mouse button numbers; touches arrive as the primary button.
    static constexpr int kPrimaryButton = 0;
    static constexpr float kClickDelaySeconds = 0.1f;
    static constexpr float kBlockSeconds = 0.5f;
    static constexpr const char* kPressedTrigger = "Pressed";

    class ButtonClickedEvent {
    public:
        using Listener = std::function<void()>;
        void AddListener(Listener listener) { mListeners.push_back(std::move(listener)); }
        void RemoveAllListeners() { mListeners.clear(); }
        int GetListenerCount() const { return static_cast<int>(mListeners.size()); }
        void Invoke() const;

    private:
        std::vector<Listener> mListeners;
    };

    void Start() override;
    void OnDisable() override;

    // A pointer click delivered by the event system, with the mouse button that made it.
    void OnPointerClick(int button);
    void Press();

    ButtonClickedEvent& onClick() { return m_onClick; }

    bool interactable = true;
    engine::Ref<engine::Animator> animator;
    bool blockInput = false;

private:
    engine::Routine InvokeClickAfterDelay();
    engine::Routine UnblockAfterDelay();

    ButtonClickedEvent m_onClick;
};
