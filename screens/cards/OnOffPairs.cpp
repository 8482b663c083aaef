/*
 * Sets both looks of every pair from one answer, skipping looks that are absent.
 */
#include "screens/cards/OnOffPairs.h"

void DrawOnOffPairs(const std::vector<UIOnOff>& pairs, const std::function<bool(int index)>& isOn) {
    for (int i = 0; i < static_cast<int>(pairs.size()); ++i) {
        // Asked once per pair, so the two looks cannot disagree even if isOn changes its answer
        // between calls.
        const bool on = isOn(i);
        if (engine::GameObject* object = pairs[i].on.Get())
            object->SetActive(on);
        if (engine::GameObject* object = pairs[i].off.Get())
            object->SetActive(!on);
    }
}
