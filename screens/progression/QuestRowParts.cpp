/*
 * Draws progress and claim state onto the struct's own references, skipping empty ones, and
 * reassigns none of its fields.
 */
#include "screens/progression/QuestRowParts.h"

#include "foundation/Text.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void QuestRowParts::DrawProgress(std::int32_t value, std::int32_t require) const {
    if (mProgressText)
        mProgressText->SetText(GameCore::Utils::Text::Format("{0}/{1}", value, require));
    // A target of 0 skips the division, while the text still shows both numbers, such as 0/0.
    if (mProgressBar)
        mProgressBar->SetValue(require != 0 ? static_cast<float>(value) / static_cast<float>(require) : 0.0f);
}

void QuestRowParts::ShowClaimLook(ClaimLook look) const {
    // The looks that do not apply are switched off too, so going from Claimable to Claimed takes
    // one call.
    Show(mCompletePanel, look == ClaimLook::Claimed);
    Show(mButtonComplete, look == ClaimLook::Claimed);
    Show(mButtonOn, look == ClaimLook::Claimable);
    Show(mButtonOff, look == ClaimLook::NotClaimable);
}
