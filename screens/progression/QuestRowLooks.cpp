/*
 * Draws quest progress and the claim state onto parts passed in by the caller; it keeps no state,
 * and a part whose reference is empty is skipped.
 */
#include "screens/progression/QuestRowLooks.h"

#include "foundation/Text.h"

namespace QuestRowLooks {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
}  // namespace

void DrawProgress(const engine::Ref<engine::ui::Label>& text, const engine::Ref<engine::ui::ProgressBar>& bar,
                  std::int32_t value, std::int32_t require) {
    if (text)
        text->SetText(GameCore::Utils::Text::Format("{0}/{1}", value, require));
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. Nothing
    // is clamped here, so 12 of 10 passes 1.2.
    if (bar)
        bar->SetValue(require != 0 ? static_cast<float>(value) / static_cast<float>(require) : 0.0f);
}

void ShowClaimLook(ClaimLook look, const engine::Ref<engine::GameObject>& completePanel,
                   const engine::Ref<engine::GameObject>& buttonOn,
                   const engine::Ref<engine::GameObject>& buttonOff,
                   const engine::Ref<engine::GameObject>& buttonComplete) {
    // Each call sets all four objects, so a reused row loses its earlier look.
    Show(completePanel, look == ClaimLook::Claimed);
    Show(buttonComplete, look == ClaimLook::Claimed);
    Show(buttonOn, look == ClaimLook::Claimable);
    Show(buttonOff, look == ClaimLook::NotClaimable);
}

}  // namespace QuestRowLooks
