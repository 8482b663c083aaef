#pragma once

#include "net/UIInfoDisconnectMessageData.h"

// The disconnect popup as the battle closes it: only while it shows that type.
class IBattleDisconnectPopup {
public:
    virtual ~IBattleDisconnectPopup() = default;
    virtual void CloseIfShowing(PVPDisconnectMessageType type) = 0;
};
