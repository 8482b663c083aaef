#pragma once

#include "net/GameNetworkView.h"
#include "net/GamePlayState.h"
#include "net/NetworkBattleDriver.h"
#include "net/QuestCounterSource.h"

// One seam: the installed answer, or the silent base while none is installed.
template <class T>
class SeamSlot {
public:
    // Not owned; must outlive its installation. Null restores the silent base.
    void SetTarget(T* target) { mTarget = target; }
    T& operator*() const { return mTarget ? *mTarget : mSilent; }
    T* operator->() const { return &**this; }

private:
    T* mTarget = nullptr;
    mutable T mSilent;
};

// Everything a match reaches outside the network client.
struct GameSeams {
    SeamSlot<NetworkBattleDriver> driver;
    SeamSlot<GameNetworkView> view;
    SeamSlot<GamePlayState> play;
    SeamSlot<QuestCounterSource> quests;
};
