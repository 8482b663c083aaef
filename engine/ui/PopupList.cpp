/*
 * Offers a choice of texts through a drop-down that exists only while it is open. Show builds a
 * child object with its own panel and one clickable row per item; a row's click hands its text to
 * SetValue, which runs the change handlers, and then closes the list. Update closes it once the
 * selection lies elsewhere, and mDropDown is what tells open from closed.
 */
#include "engine/ui/PopupList.h"

#include "engine/core/BoxCollider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

void PopupList::Row::Bind(PopupList& list, std::string text) {
    mList = Ref<PopupList>(&list);
    mText = std::move(text);
}

void PopupList::Row::OnClick() {
    if (PopupList* list = mList.Get()) {
        // The handlers run while the drop-down is still up; Close then deactivates the object this
        // row belongs to, which lives on until the end of the frame.
        list->SetValue(mText);
        list->Close();
    }
}

void PopupList::SetValue(std::string value) {
    if (value == mValue) {
        return;
    }
    mValue = std::move(value);
    const CurrentScope<PopupList> current(sCurrent, this);
    RunHandlers(mOnChange, &GetGameObject());
}

Panel* PopupList::GetDropDownPanel() const {
    GameObject* dropDown = mDropDown.Get();
    return dropDown ? dropDown->GetComponent<Panel>() : nullptr;
}

void PopupList::Show() {
    // mDropDown holds a single object, so an open drop-down must go before another is built.
    Close();
    GameObject& dropDown = GameObject::Create("Drop-down List", &GetGameObject());
    dropDown.SetLayer(GetGameObject().GetLayer());
    Panel& panel = dropDown.AddComponent<Panel>();
    if (const Panel* owner = GetGameObject().GetComponentInParent<Panel>(); owner && owner != &panel) {
        panel.SetDepth(owner->GetDepth() + 1);
        panel.SetSortingLayerName(owner->GetSortingLayerName());
        panel.SetSortingOrder(owner->GetSortingOrder());
        panel.SetUseSortingOrder(owner->GetUseSortingOrder());
    }
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        GameObject& row = GameObject::Create(mItems[i], &dropDown);
        row.SetLayer(dropDown.GetLayer());
        // With the default row height of 40, rows 0, 1 and 2 sit at y -40, -80 and -120.
        row.GetTransform().SetLocalPosition({0, -mItemSize.y * static_cast<float>(i + 1), 0});
        Label& label = row.AddComponent<Label>();
        label.SetSize(mItemSize);
        label.SetText(mItems[i]);
        row.AddComponent<BoxCollider2D>().SetSize(mItemSize);
        row.AddComponent<Row>().Bind(*this, mItems[i]);
    }
    mDropDown = Ref<GameObject>(&dropDown);
}

void PopupList::Close() {
    if (GameObject* dropDown = mDropDown.Get()) {
        // Hidden at once: destruction waits for the end of the frame.
        dropDown->SetActive(false);
        Destroy(dropDown);
    }
    mDropDown.Reset();
}

void PopupList::OnClick() {
    if (IsOpen()) {
        Close();
    } else {
        Show();
    }
}

void PopupList::Update() {
    GameObject* dropDown = mDropDown.Get();
    if (!dropDown) {
        return;
    }
    const GameObject* selected = UICamera::GetSelectedObject();
    // The control itself counts as inside, so that a click on it while open can still act as a
    // toggle in OnClick; with nothing selected the list closes.
    const bool inside = selected && (selected == &GetGameObject() ||
                                     selected->GetTransform().IsChildOf(dropDown->GetTransform()));
    if (!inside) {
        Close();
    }
}

}  // namespace engine::ui
