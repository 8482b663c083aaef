/*
 * Finds which tab a clicked object belongs to, and lights one tab while dimming the rest.
 */
#include "screens/cards/TabButtons.h"

#include <cstddef>

#include "battle_view/TemplateParts.h"

namespace TabButtons {

int PositionOf(const std::vector<UIOnOff>& tabs, const engine::GameObject* clicked) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Without the null test, a null click would match the first tab that lacks a look.
        if (clicked && (tabs[i].on.Get() == clicked || tabs[i].off.Get() == clicked))
            return static_cast<int>(i);
    }
    return 0;
}

void Show(const std::vector<UIOnOff>& tabs, int chosen) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // A chosen value outside the row, such as -1, matches no tab and leaves them all off.
        const bool on = static_cast<int>(i) == chosen;
        TemplateParts::SetShown(tabs[i].on, on);
        TemplateParts::SetShown(tabs[i].off, !on);
    }
}

}  // namespace TabButtons
