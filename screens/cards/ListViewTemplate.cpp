/*
 * Puts a clipping panel, a scroll view and a list component on one new object, then links them.
 * The list is given its scroll view and the path of its row template; no rows are created here.
 */
#include "screens/cards/ListViewTemplate.h"

#include <utility>

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "ui/UIWindowTemplate.h"

namespace ListViewTemplate {

UIListView& AddListView(engine::GameObject& parent, std::string name, engine::Vector2 clipSize,
                        std::string rowTemplate, engine::Vector2 position) {
    engine::GameObject& object = UIWindowTemplate::AddChild(parent, std::move(name), position);
    auto& panel = object.AddComponent<engine::ui::Panel>();
    panel.SetClipping(engine::ui::Panel::Clipping::Hard);
    // The region is centred on the object, so a clip size of 920 by 660 shows 460 to either side
    // and 330 above and below.
    panel.SetClipRegion({0, 0}, clipSize);
    // Numbered by its window's band once the window takes it among its panels.
    panel.SetUseSortingOrder(true);
    auto& scroll = object.AddComponent<engine::ui::ScrollView>();
    scroll.SetMovement(UIListView::Movement::Vertical);
    auto& list = object.AddComponent<UIListView>();
    list.SetScrollView(&scroll);
    list.SetItemTemplate(std::move(rowTemplate));
    return list;
}

}  // namespace ListViewTemplate
