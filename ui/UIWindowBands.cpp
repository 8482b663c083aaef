/*
 * Keeps the shown windows in bands, one for each pair of sorting layer and order, and numbers
 * their panels by position within the band. Register appends a window and its panels, Unregister
 * takes them out and can close the gap, and HideLayers empties a range of layers. A band is found
 * through the window's current layer and order, so these must not change while the window is
 * registered. The lists hold references that may outlive their objects, so readers skip the dead
 * ones.
 */
#include "ui/UIWindowBands.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "ui/UIBaseWindow.h"

namespace {

void Number(engine::ui::Panel& panel, SortingLayerType layer, LayerInOrderType order, int position) {
    panel.SetSortingOrder(UIWindowBands::SortingOrderAt(order, position));
    panel.SetDepth(UIWindowBands::DepthAt(layer, order, position));
}

}  // namespace

int UIWindowBands::SortingOrderAt(LayerInOrderType order, int position) {
    return static_cast<int>(order) + position;
}

int UIWindowBands::DepthAt(SortingLayerType layer, LayerInOrderType order, int position) {
    // With layer value 2, order value 200 and position 3 the depth is 203 + 2000 = 2203. Depths of
    // neighbouring layers stay apart only while order plus position is below 1000.
    return SortingOrderAt(order, position) + static_cast<int>(layer) * 1000;
}

// A lookup never creates a band, unlike the indexing in Register.
UIWindowBands::Band* UIWindowBands::FindBand(SortingLayerType layer, LayerInOrderType order) {
    const auto foundLayer = mBands.find(layer);
    if (foundLayer == mBands.end())
        return nullptr;
    const auto foundBand = foundLayer->second.find(order);
    return foundBand == foundLayer->second.end() ? nullptr : &foundBand->second;
}

const UIWindowBands::Band* UIWindowBands::FindBand(SortingLayerType layer, LayerInOrderType order) const {
    return const_cast<UIWindowBands*>(this)->FindBand(layer, order);
}

void UIWindowBands::Register(UIBaseWindow& window) {
    const SortingLayerType layer = window.GetCurrentLayer();
    const LayerInOrderType order = window.GetCurrentOrder();
    Band& band = mBands[layer][order];
    band.windows.emplace_back(&window);
    const std::string layerName(LayerName(layer));
    for (engine::ui::Panel* panel : window.GetPanels()) {
        band.panels.emplace_back(panel);
        panel->SetSortingLayerName(layerName);
        // The panel was just appended, so its position is the size minus one and it sorts above
        // the panels before it in the band.
        Number(*panel, layer, order, static_cast<int>(band.panels.size()) - 1);
    }
}

bool UIWindowBands::Contains(const UIBaseWindow& window) const {
    const Band* band = FindBand(window.GetCurrentLayer(), window.GetCurrentOrder());
    return band && std::any_of(band->windows.begin(), band->windows.end(),
                               [&window](const auto& shown) { return shown.Get() == &window; });
}

void UIWindowBands::RemovePanels(Band& band, const UIBaseWindow& window) {
    const std::vector<engine::ui::Panel*> panels = window.GetPanels();
    std::erase_if(band.panels, [&panels](const engine::Ref<engine::ui::Panel>& panel) {
        return std::find(panels.begin(), panels.end(), panel.Get()) != panels.end();
    });
}

void UIWindowBands::Renumber(Band& band, SortingLayerType layer, LayerInOrderType order) {
    // Dead references go first: the loop dereferences each entry, and positions must run without
    // gaps.
    std::erase_if(band.panels, [](const engine::Ref<engine::ui::Panel>& panel) { return !panel; });
    for (std::size_t position = 0; position < band.panels.size(); ++position)
        Number(*band.panels[position], layer, order, static_cast<int>(position));
}

void UIWindowBands::Unregister(UIBaseWindow& window, bool renumber) {
    const SortingLayerType layer = window.GetCurrentLayer();
    const LayerInOrderType order = window.GetCurrentOrder();
    Band* band = FindBand(layer, order);
    if (!band)
        return;
    const auto found = std::find_if(band->windows.begin(), band->windows.end(),
                                    [&window](const auto& shown) { return shown.Get() == &window; });
    // A window that is not in its band changes nothing, so a repeated call does no harm.
    if (found == band->windows.end())
        return;
    // Must be read before the erase, which invalidates the iterator.
    const bool wasNewest = std::next(found) == band->windows.end();
    band->windows.erase(found);
    RemovePanels(*band, window);
    // The newest window's panels are last, so removing them leaves no gap. Otherwise the later
    // ones move down: of three single-panel windows at 0, 1 and 2, removing the first leaves 0 and
    // 1.
    if (renumber && !wasNewest)
        Renumber(*band, layer, order);
}

void UIWindowBands::HideLayers(SortingLayerType first, SortingLayerType last) {
    for (auto& [layer, bands] : mBands) {
        // Both ends of the range are included.
        if (layer < first || layer > last)
            continue;
        for (auto& [order, band] : bands) {
            // Walk a snapshot: deactivating a window runs its hooks, which may show or hide others.
            const std::vector<engine::Ref<UIBaseWindow>> shown = std::move(band.windows);
            // The band must be empty before any hook runs: Contains and Unregister then no longer
            // find the snapshot's windows, and a window that a hook registers goes into a fresh
            // list that this loop does not touch.
            band.windows.clear();
            for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
                UIBaseWindow* window = it->Get();
                if (!window)
                    continue;
                // The panels leave before the window is deactivated, so a window registered by its
                // hooks is numbered without them.
                RemovePanels(band, *window);
                window->ClearDepthSetting();
                window->GetGameObject().SetActive(false);
            }
        }
    }
}

// Runs from the highest layer and order down, newest window first within a band. The result holds
// references, so a caller that destroys windows while walking it can check each one before use.
std::vector<engine::Ref<UIBaseWindow>> UIWindowBands::TopDown() const {
    std::vector<engine::Ref<UIBaseWindow>> windows;
    for (auto layer = mBands.rbegin(); layer != mBands.rend(); ++layer) {
        for (auto band = layer->second.rbegin(); band != layer->second.rend(); ++band) {
            for (auto shown = band->second.windows.rbegin(); shown != band->second.windows.rend(); ++shown) {
                if (*shown)
                    windows.push_back(*shown);
            }
        }
    }
    return windows;
}

// Lists the band's living windows from oldest to newest, the reverse of TopDown; an unknown band
// gives an empty list.
std::vector<UIBaseWindow*> UIWindowBands::GetWindows(SortingLayerType layer, LayerInOrderType order) const {
    std::vector<UIBaseWindow*> windows;
    if (const Band* band = FindBand(layer, order)) {
        for (const auto& shown : band->windows) {
            if (UIBaseWindow* window = shown.Get())
                windows.push_back(window);
        }
    }
    return windows;
}

// Panels come in registration order, which is also the order of their numbering.
std::vector<engine::ui::Panel*> UIWindowBands::GetPanels(SortingLayerType layer,
                                                         LayerInOrderType order) const {
    std::vector<engine::ui::Panel*> panels;
    if (const Band* band = FindBand(layer, order)) {
        for (const auto& registered : band->panels) {
            if (engine::ui::Panel* panel = registered.Get())
                panels.push_back(panel);
        }
    }
    return panels;
}
