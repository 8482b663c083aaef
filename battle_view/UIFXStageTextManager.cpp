/*
 * Shows short rising texts over the board, such as damage or healing, from a pool of reusable text
 * objects. The manager picks the first idle text, or makes another when none is idle, gives it a
 * draw order and starts it. The text then runs a coroutine that shows it for kBusySeconds, while
 * Update lifts it. IsBusy links the two: a text goes back to the pool when its coroutine has
 * hidden it and cleared mRunning.
 */
#include "battle_view/UIFXStageTextManager.h"

#include <algorithm>

#include "battle_view/BattleViewColors.h"
#include "battle_view/BoardShapes.h"
#include "battle_view/WorldText.h"
#include "engine/core/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Draw orders run from kHudOrder + 8 to kHudOrder + 57, then start over: text 49 gets + 57, text
// 50 gets + 8 again, counting from 0.
constexpr int kDrawBand = 50;

engine::Color ColorOf(UIFXAnimationType type) {
    switch (type) {
        case UIFXAnimationType::Heal:
        case UIFXAnimationType::Growth:
        case UIFXAnimationType::AddBuff:
        case UIFXAnimationType::TriggerBuff:
            return BattleViewColors::kPlayable;
        case UIFXAnimationType::Poison:
            return {0.6f, 0.3f, 0.9f, 1};
        // Damage, debuffs and both kinds of counter damage share this colour.
        default:
            return BattleViewColors::kHitPoints;
    }
}

}  // namespace

std::string_view UIFXStageText::TriggerOf(UIFXAnimationType type) {
    switch (type) {
        case UIFXAnimationType::Damage:
            return "_Damage";
        case UIFXAnimationType::Heal:
            return "_Heal";
        case UIFXAnimationType::Poison:
            return "_Poison";
        case UIFXAnimationType::Growth:
            return "_Growth";
        case UIFXAnimationType::AddBuff:
            return "_AddBuff";
        case UIFXAnimationType::AddDebuff:
            return "_AddDebuff";
        case UIFXAnimationType::TriggerBuff:
            return "_TriggerBuff";
        case UIFXAnimationType::MyTeam_CounterDamage:
            return "_MyTeam_CounterDamage";
        case UIFXAnimationType::OtherTeam_CounterDamage:
            return "_OtherTeam_CounterDamage";
    }
    // A value outside the enum gives an empty name, for which Play sets no trigger.
    return {};
}

// mRunning covers the frame a new text may wait before its object is shown; without it the text
// could be handed out twice.
bool UIFXStageText::IsBusy() const {
    const engine::GameObject* check = mCheckActiveStateObject.Get();
    return mRunning || (check && check->IsActiveSelf());
}

void UIFXStageText::PlayTextAnimation(UIFXAnimationType eAniType, const std::string& sDesc,
                                      engine::Vector3 position, bool bWaitFrame) {
    // An earlier Play still waiting would hide the new text when its time ran out.
    StopAllCoroutines();
    mRunning = true;
    mElapsed = 0;
    mPosition = position;
    StartCoroutine(Play(eAniType, sDesc, bWaitFrame));
}

// The text is taken by value because the coroutine outlives the call, and the caller's string may
// be gone after the first wait.
engine::Routine UIFXStageText::Play(UIFXAnimationType type, std::string text, bool waitFrame) {
    if (waitFrame) {
        co_await engine::NextFrame{};
    }
    if (WorldText* label = mText.Get()) {
        label->SetText(std::move(text));
        label->SetColor(ColorOf(type));
    }
    if (engine::Animator* animator = mTextAnimator.Get(); animator && !TriggerOf(type).empty()) {
        animator->SetTrigger(TriggerOf(type));
    }
    // Back to the starting point before it is shown, or it would appear where its last rise ended.
    GetTransform().SetPosition(mPosition);
    if (engine::GameObject* check = mCheckActiveStateObject.Get()) {
        check->SetActive(true);
    }
    co_await engine::WaitForSeconds{kBusySeconds};
    if (engine::GameObject* check = mCheckActiveStateObject.Get()) {
        check->SetActive(false);
    }
    mRunning = false;
}

void UIFXStageText::Update() {
    const engine::GameObject* check = mCheckActiveStateObject.Get();
    if (!check || !check->IsActiveSelf()) {
        return;
    }
    // The text rises over its point while it shows.
    mElapsed += engine::Time::DeltaTime();
    // Halfway through, t is 0.5 and the text stands half of kRise above mPosition. Working from
    // the fixed start, not the last position, avoids drift, and the cap at 1 stops it at the top.
    const float t = std::min(mElapsed / kBusySeconds, 1.0f);
    GetTransform().SetPosition(mPosition + engine::Vector3{0, kRise * t, 0});
}

void UIFXStageTextManager::Awake() {
    for (int k = 0; k < kInitialTexts; ++k) {
        MakeText();
    }
}

// The component sits on the outer object and only the child "Shown" is switched, so Update and the
// coroutine keep running while the label is hidden. The list holds references, so its growth does
// not move texts already handed out.
UIFXStageText& UIFXStageTextManager::MakeText() {
    const std::size_t number = lStageTextList.size() + 1;
    engine::GameObject& object =
        BoardShapes::AddObject("UIFXStageText_" + std::to_string(number), &GetGameObject());
    UIFXStageText& text = object.AddComponent<UIFXStageText>();
    engine::GameObject& check = BoardShapes::AddObject("Shown", &object);
    text.mCheckActiveStateObject = &check;
    text.mText = &BoardShapes::AddText(check, "Text", {}, 40, BattleViewColors::kText,
                                       BattleViewColors::kHudOrder + 8);
    text.mTextAnimator = &object.AddComponent<engine::Animator>();
    // A new text must start hidden, or IsBusy would report it busy before its first use.
    check.SetActive(false);
    lStageTextList.emplace_back(&text);
    return text;
}

void UIFXStageTextManager::PlayTextAnimation(UIFXAnimationType eAniType, const std::string& sDesc,
                                             engine::Vector3 position) {
    if (sDesc.empty()) {
        return;
    }
    const auto free =
        std::find_if(lStageTextList.begin(), lStageTextList.end(),
                     [](const engine::Ref<UIFXStageText>& text) { return text && !text->IsBusy(); });
    // Decided before MakeText, which grows the list and can invalidate the iterator.
    const bool made = free == lStageTextList.end();
    UIFXStageText& text = made ? MakeText() : **free;
    // Later texts draw over earlier ones, in a band under the tooltips.
    if (WorldText* label = text.mText.Get()) {
        label->SetSortingOrder(BattleViewColors::kHudOrder + 8 + mSiblingIndex % kDrawBand);
    }
    ++mSiblingIndex;
    // Only a text made just now waits a frame before it shows.
    text.PlayTextAnimation(eAniType, sDesc, position, made);
}
