#pragma once

#include <typeindex>
#include <typeinfo>

// The marker of a UI event's payload.
class IEvent {
public:
    virtual ~IEvent() = default;
};

struct BoolEventData : IEvent {
    BoolEventData() = default;
    explicit BoolEventData(bool value) : mValue(value) {}
    bool mValue = false;
};

// Which window class closed.
struct UICloseData : IEvent {
    explicit UICloseData(std::type_index uiType) : mUIType(uiType) {}
    std::type_index mUIType;
};
