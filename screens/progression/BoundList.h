#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

// How a window's list is filled: its empty text, whether the pool starts again from the top, and what runs
// once the shown rows are bound.
struct ListFill {
    engine::GameObject* emptyText = nullptr;
    bool isReset = false;
    std::function<void()> onFilled{};
};

// Binds each shown row of a window's recycling list to the element of its index and fills the list through
// the window's refresh. The elements are read again at every bind, so a row drawn after the window's data
// changed shows the new data; a row without the item, or an index past the elements, is left as it is.
// `bind` takes the row's item and its element, and the index when it asks for one.
template <class Item, class ElementsOf, class Bind>
void FillBoundList(engine::Behaviour& window, UIListRefresh& refresh, UIListView& list, ElementsOf elementsOf,
                   Bind bind, ListFill fill = {}) {
    list.OnUpdateItem = [elementsOf, bind](int index, engine::GameObject& row) {
        auto* item = row.GetComponent<Item>();
        const auto& elements = elementsOf();
        if (!item || index < 0 || index >= static_cast<int>(elements.size()))
            return;
        const auto& element = elements[static_cast<std::size_t>(index)];
        if constexpr (std::is_invocable_v<Bind&, Item&, decltype(element), int>)
            bind(*item, element, index);
        else
            bind(*item, element);
    };
    window.StartCoroutine(refresh.Run(list, static_cast<int>(elementsOf().size()), fill.emptyText,
                                      fill.isReset, std::move(fill.onFilled)));
}
