#pragma once

// The small record a window receives when it opens.
class IUIInfoData {
public:
    virtual ~IUIInfoData() = default;
};
