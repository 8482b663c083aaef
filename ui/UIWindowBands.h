#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Panel.h"
#include "ui/UILayerTypes.h"

class UIBaseWindow;

// The shown windows per sorting layer and order band, oldest first, with their panels numbered by position:
// sorting order = band value + position, depth = sorting order + layer value x 1000.
class UIWindowBands {
public:
    // Appends the window and its panels to the band of its current layer and order.
    void Register(UIBaseWindow& window);
    // Takes the window and its panels out of their band; when renumber is set and the window was not the
    // band's newest, the band's remaining panels get the numbers of their new positions.
    void Unregister(UIBaseWindow& window, bool renumber);
    bool Contains(const UIBaseWindow& window) const;
    // Empties every band of the layers first..last, deactivating each live window without callbacks.
    void HideLayers(SortingLayerType first, SortingLayerType last);

    // The live shown windows from the topmost down: layers and bands by value descending, newest first.
    std::vector<engine::Ref<UIBaseWindow>> TopDown() const;
    // The live windows of one band, oldest first.
    std::vector<UIBaseWindow*> GetWindows(SortingLayerType layer, LayerInOrderType order) const;
    std::vector<engine::ui::Panel*> GetPanels(SortingLayerType layer, LayerInOrderType order) const;

    static int SortingOrderAt(LayerInOrderType order, int position);
    static int DepthAt(SortingLayerType layer, LayerInOrderType order, int position);

private:
    struct Band {
        std::vector<engine::Ref<UIBaseWindow>> windows;
        std::vector<engine::Ref<engine::ui::Panel>> panels;
    };

    Band* FindBand(SortingLayerType layer, LayerInOrderType order);
    const Band* FindBand(SortingLayerType layer, LayerInOrderType order) const;
    static void RemovePanels(Band& band, const UIBaseWindow& window);
    static void Renumber(Band& band, SortingLayerType layer, LayerInOrderType order);

    std::map<SortingLayerType, std::map<LayerInOrderType, Band>> mBands;
};
