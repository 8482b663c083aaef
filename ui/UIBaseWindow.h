#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "ui/IUIInfoData.h"
#include "ui/UILayerTypes.h"

// The base of every window: it opens with an optional data record and closes by deactivating itself,
// staying in the window pool for the next open.
class UIBaseWindow : public engine::Behaviour {
public:
    virtual SortingLayerType GetDefaultSortingLayer() const { return SortingLayerType::Default; }

    void Show(std::unique_ptr<IUIInfoData> data, bool modal);
    virtual void Close();

    bool IsModal() const { return mModal; }
    const IUIInfoData* GetInfoData() const { return mInfoData.get(); }

    // The layer the window manager last put the window on; None until then.
    SortingLayerType GetCurrentLayer() const { return mCurrentLayer; }
    void SetCurrentLayer(SortingLayerType layer) { mCurrentLayer = layer; }
    // Removed from its pool at a scene exit, a self-destroying window is destroyed as well.
    bool isSelfDestroy = true;

protected:
    virtual void OnOpen() {}

private:
    std::unique_ptr<IUIInfoData> mInfoData;
    bool mModal = false;
    SortingLayerType mCurrentLayer = SortingLayerType::None;
};
