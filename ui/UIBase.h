#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "ui/IUIInfoData.h"

// The behaviour under every window: it keeps the record the window was last given.
class UIBase : public engine::Behaviour {
public:
    virtual void SetInfo(std::unique_ptr<IUIInfoData> record) { mData = std::move(record); }
    const IUIInfoData* GetInfoData() const { return mData.get(); }

private:
    std::unique_ptr<IUIInfoData> mData;
};
