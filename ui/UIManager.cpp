/*
 * Opens, places, hides and destroys the game's windows. An open finds the template row, takes a
 * pooled instance or builds one, activates it, attaches it to its layer's parent, hands it the
 * data and runs the callback. The pool keeps hidden instances for reuse, while the bands hold the
 * shown ones and supply the top-down order used by the top bar and the back key. Initialize should
 * run before the first open, because it creates the layer parents and subscribes to the back key.
 */
#include "ui/UIManager.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/SortingLayers.h"
#include "engine/core/Transform.h"
#include "tables/GameTableManager.h"
#include "tables/UIPrefabTable.h"
#include "ui/UIHost.h"
#include "ui/UIResource.h"
#include "ui/UIRootDontDestory.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowFade.h"
#include "ui/UIWindowTemplate.h"
#include "ui/UIWindowTopWidget.h"

namespace {

constexpr int kUILayer = 5;

// The scale is set after the reparenting, so the object ends with a local scale of one whatever it
// carried before.
void AttachUnder(engine::GameObject& object, engine::GameObject& parent) {
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    object.GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace

void UIManager::Initialize() {
    UIRootDontDestory* root = UIRootDontDestory::GetRoot();
    // The renderer draws the window layers in this order, so a popup on the top layer covers the windows
    // below it; unnamed, they would all sort as the first.
    std::vector<std::string> layerNames;
    for (SortingLayerType layer : kSortingLayers)
        layerNames.emplace_back(LayerName(layer));
    engine::SortingLayers::SetLayers(std::move(layerNames));
    for (SortingLayerType layer : kSortingLayers) {
        // Looks in the map first, then for an object of that name, and creates one only when both
        // fail, so a repeated Initialize adds no second parent for a layer.
        engine::GameObject* parent = mParentList[layer].Get();
        if (!parent) {
            const std::string name(LayerName(layer));
            parent = engine::GameObject::Find(name);
            if (!parent) {
                parent = &engine::GameObject::Create(name);
                parent->SetLayer(kUILayer);
            }
            mParentList[layer] = parent;
        }
        if (root)
            AttachUnder(*parent, root->GetGameObject());
        engine::DontDestroyOnLoad(parent);
    }
    RegisterUIWindowTemplates();
    // Subscribed only once: a second subscription would handle one key press twice, closing two
    // windows or asking to quit after closing the last.
    if (!mEscape.IsActive())
        mEscape =
            UIEvent::AddEvent<EventEscape>([this](const IEvent* payload) { OnKeyEscapeExcute(payload); });
    // The optional marks "not registered" by being empty, so a listener id of 0 still counts as
    // registered here and in the destructor.
    if (!mScreenSizeListener)
        mScreenSizeListener =
            engine::Screen::AddSizeListener([](int, int) { UIEvent::Invoke<EventChangeScreenSize>(); });
}

UIManager::~UIManager() {
    if (mScreenSizeListener)
        engine::Screen::RemoveSizeListener(*mScreenSizeListener);
}

engine::GameObject* UIManager::GetLayerParent(SortingLayerType layer) const {
    const auto found = mParentList.find(layer);
    return found == mParentList.end() ? nullptr : found->second.Get();
}

UIBaseWindow* UIManager::FindUIWindow(std::string_view windowClass, bool active) const {
    return mPool.Find(windowClass, active);
}

UIBaseWindow* UIManager::OpenModalWindow(std::string_view windowClass, std::unique_ptr<IUIInfoData> param,
                                         int layerType, int orderType,
                                         const std::function<void()>& successCallback) {
    return Open(windowClass, std::move(param), layerType, orderType, successCallback, true);
}

UIBaseWindow* UIManager::CreateWindow(std::string_view windowClass, const iUIPrefab& row) {
    engine::GameObject* instance = UIHost::Get().LoadTemplate(row.GetPath(), row.GetBundle());
    if (!instance) {
        engine::Debug::LogError("UIManager: the template " + row.GetPath() + " of " +
                                std::string(windowClass) + " does not load");
        return nullptr;
    }
    auto* window = instance->GetComponent<UIBaseWindow>();
    if (!window) {
        engine::Debug::LogError("UIManager: the template " + row.GetPath() + " has no window");
        // The instance already exists at this point, so it is destroyed instead of being left
        // behind with nobody holding it.
        engine::Destroy(instance);
        return nullptr;
    }
    // Named here because OnCreateUIStart falls back to the object's name when the class is empty,
    // and that name need not match the class.
    window->SetWindowClass(std::string(windowClass));
    return window;
}

UIBaseWindow* UIManager::Open(std::string_view windowClass, std::unique_ptr<IUIInfoData> param, int layerType,
                              int orderType, const std::function<void()>& successCallback, bool modal) {
    const std::shared_ptr<const iUIPrefab> row = UIResource::GetPrefabData(windowClass);
    if (!row || row->GetPath().empty()) {
        engine::Debug::LogWarning("UIManager: no template row for " + std::string(windowClass));
        return nullptr;
    }
    // The second argument limits the search to inactive instances. With a single instance that is
    // already shown, a modal open gets that one back, while a modeless open gets null and builds
    // another below.
    UIBaseWindow* window = mPool.TakeForOpen(windowClass, !modal);
    if (!window) {
        window = CreateWindow(windowClass, *row);
        if (!window)
            return nullptr;
    }
    // Activating the window, filling it and the success callback all run code that may destroy it.
    // The reference is therefore tested after the first two steps before the raw pointer is used
    // again, and the return value is read from it, giving null if the callback removed the window.
    const engine::Ref<UIBaseWindow> opened(window);
    if (modal && window->GetGameObject().IsActiveSelf()) {
        // Registered afresh below, so it moves to the top of its band; the others close the gap.
        InActiveWindow(window, true);
    }
    window->GetGameObject().SetActive(true);
    if (!opened)
        return nullptr;
    SetWindowParent(*window, layerType, orderType);
    window->SetInfo(std::move(param));
    if (!opened)
        return nullptr;
    window->OnTopUI();
    if (successCallback)
        successCallback();
    return opened.Get();
}

// A negative layer or order selects the window's own awake value, each independently: (-1, 2)
// keeps the awake layer but uses order 2. Without a parent for the layer the window itself is kept
// across scene loads, as it would have been under a layer parent.
void UIManager::SetWindowParent(UIBaseWindow& window, int layerType, int orderType) {
    const SortingLayerType layer =
        layerType < 0 ? window.GetAwakeLayer() : static_cast<SortingLayerType>(layerType);
    const LayerInOrderType order =
        orderType < 0 ? window.GetAwakeOrder() : static_cast<LayerInOrderType>(orderType);
    window.SetCurrent(layer, order);
    if (engine::GameObject* parent = GetLayerParent(layer))
        AttachUnder(window.GetGameObject(), *parent);
    else
        engine::DontDestroyOnLoad(&window.GetGameObject());
}

// Fills in only what is missing, so the layer, order and class set by Open survive, while a window
// that was not opened through it gets its awake values and its object's name. The top bar is
// updated last because GetTopUI reads the bands, which must already contain this window.
void UIManager::OnCreateUIStart(UIBaseWindow* window) {
    if (!window)
        return;
    if (window->GetCurrentLayer() == SortingLayerType::None)
        window->SetCurrent(window->GetAwakeLayer(), window->GetAwakeOrder());
    if (window->GetWindowClass().empty())
        window->SetWindowClass(window->GetGameObject().GetName());
    mPool.Add(*window);
    mBands.Register(*window);
    SendTopWidgetSendEvent();
}

// With `renumber` set, the windows left in the band close the gap. The pool is not touched, so a
// later open can take the instance again.
void UIManager::InActiveWindow(UIBaseWindow* window, bool renumber) {
    if (!window)
        return;
    mBands.Unregister(*window, renumber);
    window->ClearDepthSetting();
    window->GetGameObject().SetActive(false);
}

void UIManager::InActiveWindow(SortingLayerType first, SortingLayerType last) {
    mBands.HideLayers(first, last);
}

void UIManager::RemoveUI(UIBaseWindow* window) {
    if (!window)
        return;
    mPool.Remove(*window);
    engine::Destroy(&window->GetGameObject());
}

void UIManager::RemoveUI(SortingLayerType first, SortingLayerType last) {
    // Both ends of the range are included, and the comparison relies on the declared order of the
    // layer values. A window without isSelfDestroy only leaves the pool here: it is neither hidden
    // nor destroyed.
    mPool.RemoveIf(
        [first, last](const UIBaseWindow& window) {
            return window.GetCurrentLayer() >= first && window.GetCurrentLayer() <= last;
        },
        [this](UIBaseWindow& window) {
            if (!window.isSelfDestroy)
                return;
            InActiveWindow(&window, false);
            engine::Destroy(&window.GetGameObject());
        });
}

void UIManager::RemoveUISubTopLayer() {
    RemoveUI(SortingLayerType::Default, SortingLayerType::Middle);
}

UIBaseWindow* UIManager::GetTopUI() const {
    for (const engine::Ref<UIBaseWindow>& shown : mBands.TopDown()) {
        UIBaseWindow* window = shown.Get();
        if (window && !dynamic_cast<const UIWindowFade*>(window) && window->IsKeyEscapeExcute())
            return window;
    }
    return nullptr;
}

// With no qualifying window, or no table row for it, the top bar stays as it was. The row is
// looked up by the object's name, not by the window class.
void UIManager::SendTopWidgetSendEvent() {
    UIBaseWindow* top = GetTopUI();
    if (!top)
        return;
    mTopUI = top;
    if (!GameTableManager::IsInstance())
        return;
    if (const auto row = GameTableManager::Instance().GetWidgetSwitchTable(top->GetGameObject().GetName()))
        UIWindowTopWidget::CreateTopWidgetUI(row->widgetList);
}

void UIManager::PreLoading(const iUIPrefab& row) {
    const std::optional<std::string_view> windowClass = UIResource::GetResourceType(row.GetIndex());
    // A live instance of the class makes this a no-op, so preloading the same row repeatedly does
    // not pile up copies.
    if (!windowClass || mPool.HasLive(*windowClass))
        return;
    UIBaseWindow* window = CreateWindow(*windowClass, row);
    if (!window)
        return;
    mPool.Add(*window);
    window->GetGameObject().SetActive(false);
    // The window is already inactive when it is placed, and -1, -1 gives it its own awake layer
    // and order.
    SetWindowParent(*window, -1, -1);
}

UIWindowDialogCommon* UIManager::CallApplicationQuitDialog(std::function<void()> cancel) {
    return UIWindowDialogCommon::Open(
        DialogButtonOptionType::EdgeAndButtonTwo, GameTableManager::GetText(kQuitDialogText),
        [cancel = std::move(cancel)](DialogButtonClickType answer) {
            // Any answer other than confirm or cancel does nothing, and an empty cancel callback
            // is allowed, as the back key passes one.
            if (answer == DialogButtonClickType::Confirm)
                UIHost::Get().QuitGame();
            else if (answer == DialogButtonClickType::Cancel && cancel)
                cancel();
        },
        static_cast<int>(SortingLayerType::Top), static_cast<int>(LayerInOrderType::Front));
}

// Offers one key press to a chain of takers and stops at the first. Ignored input swallows it
// silently, a playing movie is stopped without the key sound, then the shown windows are asked
// from the top down until one returns true.
void UIManager::OnKeyEscapeExcute(const IEvent* /*payload*/) {
    UIHost& host = UIHost::Get();
    if (host.IsInputIgnored())
        return;
    if (host.IsMoviePlaying()) {
        host.StopMovie();
        return;
    }
    host.PlaySound(kBackKeySound);
    // A window's back action may open or close others: walk a snapshot and skip the ones gone meanwhile.
    for (const engine::Ref<UIBaseWindow>& shown : mBands.TopDown()) {
        UIBaseWindow* window = shown.Get();
        if (window && window->IsDepthSetting() && window->OnKeyEscapeExcute())
            return;
    }
    // Reached only when no window took the press: a stage scene handles it itself, and elsewhere
    // the player is asked whether to quit.
    if (host.IsStageScene())
        host.OnStageBackKey();
    else
        CallApplicationQuitDialog(nullptr);
}
